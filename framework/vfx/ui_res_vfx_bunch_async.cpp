/*
 * Loads the icons one at a time in a coroutine and settles which of them removes the group. Since
 * the group may be destroyed during any load, its own reference is checked after every wait before
 * a member is used.
 */
#include "framework/vfx/ui_res_vfx_bunch_async.h"

#include <algorithm>

#include "framework/extensions/extension_methods.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/image.h"

namespace Ferrule {

// Amounts of 20, 3 and -5 give 12, 3 and 0 icons.
int UIResVFXBunchAsync::IconCount(const std::optional<Item>& a_item) {
  const int count = a_item ? a_item->amount : kDefaultIcons;
  return std::clamp(count, 0, kMaxIcons);
}

void UIResVFXBunchAsync::RemoveGroup() { ExtensionMethods::CustomDestroy(&Owner()); }

// The parameters are taken by value because the coroutine outlives the caller's arguments.
engine::Task<> UIResVFXBunchAsync::Init(std::optional<Item> a_item, std::string a_iconPath,
                                        engine::Ref<engine::SceneObject> a_destination, engine::Vec3 a_startPosition,
                                        float a_scale) {
  const engine::Ref<UIResVFXBunchAsync> self(this);
  const int count = IconCount(a_item);
  engine::Ref<UIResVFXAsync> lastMade;
  // Stays false when the icon at count - 1 is skipped, since each earlier icon sets it to false.
  bool lastTakesGroup = false;
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::SceneObject> loaded;
    try {
      loaded = co_await engine::Templates::InstantiateAsync(ResVFXAsyncAddressablePath, nullptr, std::nullopt,
                                                            engine::CancellationToken::ForLifetimeOf(&Owner()));
    } catch (const engine::TaskCancelled&) {
      if (!self) throw;  // the group is gone: nothing is left to do
    } catch (...) {
      if (!self) throw;
      // A template that fails to load yields nothing: that icon is skipped.
    }
    if (!self) co_return;
    engine::SceneObject* object = loaded.Get();
    if (!object) continue;
    UIResVFXAsync* icon = object->GetComponent<UIResVFXAsync>();
    if (!icon) {
      engine::Destroy(object);
      continue;
    }
    object->SetParent(&Owner(), false);
    object->GetTransform().SetPosition(a_startPosition);
    // Must come before SetDistort, which derives the swell from this scale.
    object->GetTransform().SetLocalScale({a_scale, a_scale, a_scale});
    if (!a_iconPath.empty()) ExtensionMethods::LoadSpriteAsync(object->GetComponent<engine::Image>(), a_iconPath);
    const bool last = i == count - 1;
    icon->SetDistort(i, a_destination, last ? engine::Ref<engine::SceneObject>(&Owner()) : nullptr, {});
    lastMade = icon;
    lastTakesGroup = last;
  }
  if (lastTakesGroup) co_return;
  // No icon carries the group away: hand it to the last icon still flying, or leave now.
  UIResVFXAsync* flying = lastMade.Get();
  // An icon pending destruction has already landed and would not look at its group again.
  if (flying && !flying->Owner().IsDestroyPending()) {
    flying->SetBunch(&Owner());
  } else {
    RemoveGroup();
  }
}

}  // namespace Ferrule
