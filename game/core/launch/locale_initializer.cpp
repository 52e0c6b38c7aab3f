/*
 * Finishes at once when a locale is ready or none is assigned; otherwise it starts the assigned
 * one and checks a flag every frame until the callback sets it.
 */
#include "game/core/launch/locale_initializer.h"

#include "framework/locale/locale.h"
#include "platform/engine/log/log.h"

namespace game {

engine::Routine LocaleInitializer::InitializeLocale() {
  if (Ferrule::Locale::Get()) {
    m_initialized = true;
    co_return;
  }
  Ferrule::Locale* locale = m_locale.Get();
  if (!locale) {
    // Waiting for a locale that does not exist would hold the game forever.
    engine::Log::Error("LocaleInitializer has no Locale to initialise; texts show their ids.", this);
    m_initialized = true;
    co_return;
  }
  const engine::Ref<LocaleInitializer> self(this);
  locale->Init([self](bool a_result) {
    if (LocaleInitializer* initializer = self.Get()) initializer->OnLocaleInitCallback(a_result);
  }, Ferrule::Locale::ELang::NONE);
  while (!m_initialized) co_await engine::NextFrame();
}

// A failed result counts as done too; otherwise the routine would wait forever.
void LocaleInitializer::OnLocaleInitCallback(bool /*a_result*/) { m_initialized = true; }

}  // namespace game
