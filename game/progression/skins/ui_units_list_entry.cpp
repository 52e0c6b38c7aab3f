/*
 * Draws one skin of the list and turns its button clicks and ad results into actions for the
 * callback. BeginPlay fixes the item, binds the buttons, starts the icon load and does the first
 * Refresh. Later Refresh calls work out the state again from ownership, the squad slot and the
 * skin's cost, without reloading the picture. SET, BUY and AD_WATCH all leave through Raise, so
 * the entry itself changes neither the squad nor the inventory.
 */
#include "game/progression/skins/ui_units_list_entry.h"

#include "game/core/art/art_paths.h"
#include "game/core/configs/config_units.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/progression/skins/skins_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

// Takes a raw object because a scene object is switched directly, while the template below
// switches the owner of a component. Both ignore null, so a template may leave parts out.
void SetShown(engine::SceneObject* a_object, bool a_on) {
  if (a_object) a_object->SetActive(a_on);
}

template <class T>
void SetShown(const engine::Ref<T>& a_component, bool a_on) {
  if (T* component = a_component.Get()) component->Owner().SetActive(a_on);
}

}  // namespace

void UIUnitsListEntry::OnEnable() { Bind(); }

void UIUnitsListEntry::Bind() {
  OnDisable();  // never twice
  // Adding follows a removal of the same listeners, so one click raises one action even when
  // OnEnable and BeginPlay both bind.
  if (engine::Button* set = m_setButton.Get()) set->e_onClick.Add(this, &UIUnitsListEntry::OnSetClick);
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Add(this, &UIUnitsListEntry::OnBuyClick);
}

void UIUnitsListEntry::OnDisable() {
  if (engine::Button* set = m_setButton.Get()) set->e_onClick.Remove(this, &UIUnitsListEntry::OnSetClick);
  if (engine::Button* buy = m_buyButton.Get()) buy->e_onClick.Remove(this, &UIUnitsListEntry::OnBuyClick);
}

engine::Transform* UIUnitsListEntry::GetButtonTransform() const {
  engine::Button* set = m_setButton.Get();
  return set ? &set->GetTransform() : nullptr;
}

void UIUnitsListEntry::BeginPlay(const SkinData& a_skin, ClickCallback a_callback) {
  m_clickCallback = std::move(a_callback);
  // The item comes first because both LoadIcon and Refresh read its id.
  MyItem = Ferrule::Item(Constants::Item::Type::UNIT, a_skin.id, 1);
  Bind();
  LoadIcon();
  Refresh(m_clickCallback);
}

void UIUnitsListEntry::LoadIcon() {
  if (!m_icon) return;
  engine::SpriteCache::Shared()
      .LoadAsync(ArtPaths::UnitSkinSheet(MyItem.id), engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([target = m_icon](const engine::Task<engine::SpritePtr>& a_load) {
        engine::Image* image = target.Get();
        // On a failed load the icon keeps the sprite the template gave it.
        if (!image || !a_load.IsSucceeded() || !a_load.Result() || !a_load.Result()->texture) return;
        image->SetSprite(OrvaneStatics::CreateSubSprite(a_load.Result()->texture, kIconX, kIconY, kIconWidth, kIconHeight));
      });
}

void UIUnitsListEntry::Tint(std::int32_t a_rarity) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  const auto [primary, secondary] = configs->GetRarityColors(a_rarity);
  if (engine::Image* background = m_coloredBackground.Get()) background->SetColor(primary);
  if (engine::Image* border = m_coloredBorder.Get()) border->SetColor(secondary);
}

void UIUnitsListEntry::Refresh(ClickCallback a_callback) {
  m_clickCallback = std::move(a_callback);
  const SkinData* skin = FindSkin(MyItem.id);
  // A skin missing from the table is tinted as rarity 0.
  Tint(skin ? skin->rarity : 0);

  // All four states are switched off first, so the branches below turn on at most one and nothing
  // remains from the previous refresh.
  SetShown(m_inSquadIndication.Get(), false);
  SetShown(m_buyButton, false);
  SetShown(m_setButton, false);
  SetShown(m_adButton, false);

  const IPlayerSquad* squad = LiveSquad();
  // Slots count from 0, and -1 stands for not in the squad, also when there is no live squad.
  const std::int32_t slot = squad ? squad->GetUnitIndex(MyItem.id) : -1;
  if (MainGameMode::Has(MyItem)) {
    if (slot >= 0) {
      SetShown(m_inSquadIndication.Get(), true);
      // Players see slots counted from 1, so slot 0 reads "#1".
      if (engine::Label* cell = m_cellText.Get()) cell->SetText("#" + std::to_string(slot + 1));
    } else {
      SetShown(m_setButton, true);
    }
    return;
  }
  if (!skin) return;  // a skin outside the table has no price to show
  // The cost's id decides the button: the ad id leads to the ad button, any other id is a price to
  // pay.
  if (skin->cost.id != Constants::Item::Id::AD_WATCH) {
    SetShown(m_buyButton, true);
    // The cost's own sprite tag, then its short amount ("<sprite name=KEY> 1.5K").
    OrvaneStatics::SetItemTextBigNum(m_cost.Get(), &skin->cost, "", "");
    return;
  }
  if (UIAdButton* ad = m_adButton.Get()) {
    // The callback is set before the button is shown, so it can't be pressed without a receiver.
    // It holds a Ref because the entry may be gone when the ad ends.
    ad->SetRewardResultCallback([self = engine::Ref<UIUnitsListEntry>(this)](bool a_success) {
      if (UIUnitsListEntry* entry = self.Get()) entry->OnAdResult(a_success);
    }, Constants::AdPlacement::UNIT_SKIN);
    ad->Owner().SetActive(true);
  }
}

void UIUnitsListEntry::OnAdResult(bool a_success) {
  // An unsuccessful ad raises nothing, and the entry stays as it is.
  if (a_success) Raise(EButtonActionType::AD_WATCH);
}

void UIUnitsListEntry::Raise(EButtonActionType a_type) {
  if (m_clickCallback) m_clickCallback(a_type, MyItem);
}

}  // namespace game
