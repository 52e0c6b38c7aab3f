// The flying resource icons of UIMain.

#include <limits>

#include "framework/vfx/ui_res_vfx_bunch_async.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/camera.h"

namespace game {
namespace {

constexpr std::int32_t kMaxBigNumIcons = 10;

// The landing target for an item's icons. It is null when there is no UIMain, no upper panel or no
// counter under the item's key, and the callers then send nothing.
engine::SceneObject* AimOf(const Ferrule::Item& a_item) {
  if (!UIMain::Exist()) return nullptr;
  const UIMainUpperPanel* upper = UIMain::I()->m_upperPanel.Get();
  return upper ? upper->GetItemCountersTransform(a_item) : nullptr;
}

}  // namespace

Ferrule::Item UIMain::BigNumIconsItem(const Ferrule::BigNum& a_bigNum) {
  std::int32_t amount = kMaxBigNumIcons;
  // The comparison is made on the big number itself, before any narrowing: 1000000 keeps the cap
  // of 10, while 3 passes and becomes 3.
  if (a_bigNum.amount <= kMaxBigNumIcons) {
    // Below the cap only a negative number can leave the 32-bit range; it sends no icons.
    amount = a_bigNum.amount.fits_sint_p() ? static_cast<std::int32_t>(a_bigNum.amount.get_si())
                                           : std::numeric_limits<std::int32_t>::min();
  }
  return Ferrule::Item(Constants::Item::Type::BIGNUM, a_bigNum.id, amount, 0);
}

void UIMain::ShowResVFXWorld(const Ferrule::Item* a_item, const engine::Vec3& a_startWorldPos) {
  if (!a_item) return;
  engine::SceneObject* aim = AimOf(*a_item);
  if (!aim) return;
  ShowResVFX(*a_item, a_startWorldPos, aim, 1.0f, true);
}

void UIMain::ShowResVFXWorld(const Ferrule::BigNum& a_bigNum, const engine::Vec3& a_startWorldPos) {
  // This local item may end with the call, because ResVFXTask takes its item by value and moves it
  // into the load's callback.
  const Ferrule::Item item = BigNumIconsItem(a_bigNum);
  ShowResVFXWorld(&item, a_startWorldPos);
}

void UIMain::ShowResVFXUI(const Ferrule::Item* a_item, const engine::Vec3& a_startUIPos, float a_scale) {
  if (!a_item) return;
  engine::SceneObject* aim = AimOf(*a_item);
  if (!aim) return;
  ShowResVFX(*a_item, a_startUIPos, aim, a_scale, false);
}

void UIMain::ShowResVFXUI(const Ferrule::BigNum& a_bigNum, const engine::Vec3& a_startUIPos, float a_scale) {
  const Ferrule::Item item = BigNumIconsItem(a_bigNum);
  ShowResVFXUI(&item, a_startUIPos, a_scale);
}

void UIMain::ShowResVFX(const Ferrule::Item& a_item, engine::Vec3 a_startPos, const engine::Ref<engine::SceneObject>& a_aim,
                        float a_scale, bool a_fromWorldToScreenSpace) {
  UIMain* ui = Live();
  if (!ui) {
    engine::Log::Error("UIGeneral doesn't exists! Please fix it!");
    return;
  }
  // A world point becomes a screen point here, while UI starts skip the step as they are in pixels
  // already. Without a main camera the point is used unconverted.
  if (a_fromWorldToScreenSpace) {
    if (const engine::Camera* camera = engine::Camera::Main()) a_startPos = camera->ToScreen(a_startPos);
  }
  // The icon is addressed as a sprite inside the atlas, with the item's key in brackets: a SOFT
  // gain ends in "[BIGNUM_SOFT]".
  const std::string icon = std::string(Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[" + a_item.TypeIDPair() + "]";
  ui->ResVFXTask(a_item, icon, a_aim, a_startPos, a_scale);
}

void UIMain::ResVFXTask(Ferrule::Item a_item, std::string a_iconPath, engine::Ref<engine::SceneObject> a_aim,
                        engine::Vec3 a_startPos, float a_scale) {
  // Each call makes its own group at the top level of the scene; nobody waits for it.
  engine::Templates::InstantiateAsync(Constants::Path::VFX_RES_BUNCH_PREFAB, nullptr, std::nullopt,
                                      engine::CancellationToken::ForLifetimeOf(&Owner()))
      .OnCompleted([item = std::move(a_item), icon = std::move(a_iconPath), aim = std::move(a_aim), a_startPos,
                    a_scale](const engine::Task<engine::Ref<engine::SceneObject>>& a_load) {
        // A load that did not succeed ends here without a log entry, which keeps the dropping of
        // icons along with UIMain quiet.
        if (!a_load.IsSucceeded()) return;
        engine::SceneObject* group = a_load.Result().Get();
        if (!group) return;
        Ferrule::UIResVFXBunchAsync* bunch = group->GetComponent<Ferrule::UIResVFXBunchAsync>();
        if (!bunch) {
          engine::Log::Error("The flying icons template has no icon group.", group);
          // The group was made without a parent, so it has to be removed here or it would stay in
          // the scene.
          engine::Destroy(group);
          return;
        }
        bunch->Init(item, icon, aim, a_startPos, a_scale);
      });
}

}  // namespace game
