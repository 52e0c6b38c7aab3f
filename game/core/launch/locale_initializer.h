#pragma once
// LocaleInitializer: makes sure the locale is ready in the main scene before the main game
// mode loads anything. When a locale instance already exists (kept from the loading scene)
// it is done at once; otherwise it initialises the scene's own Locale and waits for it.
//
// Rules: run InitializeLocale as a routine of this component and wait for it; it always
// ends, whatever the locale reports (texts then fall back to their ids).

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {
class Locale;
}

namespace game {

class LocaleInitializer : public engine::Component {
 public:
  engine::Ref<Ferrule::Locale> m_locale;

  engine::Routine InitializeLocale();
  void OnLocaleInitCallback(bool a_result);
  bool IsLocaleInitialized() const { return m_initialized; }

 private:
  bool m_initialized = false;
};

}  // namespace game
