/*
 * Draws the pet window from the stored pet item and sells it upgrades. Refresh looks up the
 * requirement row of the current level and keeps it in m_upData; a click then pays and rolls
 * against that same row, so what was shown is what is charged. A won roll just adds to the stored
 * item, and the item change event brings Refresh round again with the new level and row.
 */
#include "game/progression/pet/ui/ui_pet.h"

#include <string>

#include "framework/audio/audio.h"
#include "framework/core/random_source.h"
#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "framework/utils/float_to_int.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/log/log.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SID = Constants::SID;

constexpr float kPunchScale = 0.25f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kMessageSeconds = 1.2f;

// A player without a stored pet gets one of amount 0, so the window shows level 0 and offers level
// 1.
Ferrule::Item StoredPetItem() {
  const Ferrule::Item* stored = MainGameMode::Get(Type::PET, Id::MAIN);
  return stored ? *stored : Ferrule::Item(Type::PET, Id::MAIN, 0);
}

void SetText(const engine::Ref<engine::Label>& a_label, const std::string& a_text) {
  if (engine::Label* label = a_label.Get()) label->SetText(a_text);
}

}  // namespace

// Rounds instead of cutting off, so a float product just below a whole number still shows that
// number: 0.35 reads 35%.
std::string UIPet::ChanceText(const UpgradeRequirementsData* a_requirement) {
  if (!a_requirement) return {};
  const std::int32_t percent = Ferrule::RoundToInt32(a_requirement->chance * 100.0f);
  return Ferrule::Locale::GetText(SID::UPGRADE_CHANCE) + std::to_string(percent) + "%";
}

// Hooked once at creation, so a button assigned later would get no click handler.
void UIPet::OnCreate() {
  if (engine::Button* up = m_upButton.Get()) up->e_onClick.Add(this, &UIPet::OnUpClick);
}

// Changes made while the window was disabled were not heard, so it redraws before it listens
// again.
void UIPet::OnEnable() {
  Refresh();
  GameWideEvents::e_onItemChange.Add(this, &UIPet::OnItemChangeEvent);
}

void UIPet::OnDisable() { GameWideEvents::e_onItemChange.Remove(this, &UIPet::OnItemChangeEvent); }

void UIPet::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::PET && a_current.id == Id::MAIN) Refresh();
}

void UIPet::Refresh() {
  const Ferrule::Item pet = StoredPetItem();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Replaced on each redraw, and emptied without configs or a row, which turns clicks into no-ops.
  m_upData = configs ? configs->upgrades.Get(pet) : std::nullopt;
  const UpgradeRequirementsData* requirement = m_upData ? &*m_upData : nullptr;
  if (UICheckItemCost* cost = m_costButton.Get(); cost && requirement) {
    const Ferrule::Item& price = requirement->cost;
    // Big-number prices are paid in the generated big amount, other items in their amount.
    cost->Refresh(price, price.type == Type::BIGNUM ? requirement->bigNum : mpz_class(price.amount));
  }
  if (UIPartnerModifiers* modifiers = m_modifiers.Get()) modifiers->Refresh(pet, true);
  SetText(m_upgradeChance, ChanceText(requirement));
  SetText(m_currentLevel, std::to_string(pet.amount));
  // Widened before the addition, so that a level of 2147483647 shows 2147483648 as the next one
  // instead of overflowing.
  SetText(m_nextLevel, std::to_string(static_cast<std::int64_t>(pet.amount) + 1));
  if (engine::SkeletonGraphic* skeleton = m_skeletonGraphic.Get(); skeleton && skeleton->IsValid()) {
    skeleton->SetSkin(PetController::GetSkinName(pet.amount));
    // A new skin does not replace attachments already set on the slots; resetting them to the
    // setup pose makes the new skin's parts appear.
    skeleton->SetSlotsToSetupPose();
  } else {
    engine::Log::Error("skeleton not found", this);
  }
  PlayPunchVFX();
}

void UIPet::PlayPunchVFX() {
  engine::SkeletonGraphic* skeleton = m_skeletonGraphic.Get();
  // A running punch is left to finish. The flag alone is not enough: a tween that ends without its
  // completion callback leaves it true, and IsActive then still lets a new punch start.
  if (!skeleton || (m_punchVFXIsInProgress && m_punch.IsActive())) return;
  engine::Tweens::Kill(skeleton->GetTransform());
  m_punchVFXIsInProgress = true;
  m_punch = Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&skeleton->Owner()), kPunchScale,
                                                           kPunchSeconds);
  m_punch.OnComplete([this] { m_punchVFXIsInProgress = false; });
}

bool UIPet::UpgradeDiceRoll() {
  if (!m_upData) return false;
  Ferrule::RandomSource& random = m_random ? *m_random : Ferrule::RandomSource::Default();
  // The comparison includes equality, so a chance of 1 succeeds even on a roll of exactly 1.
  return random.RangeFloat(0.0f, 1.0f) <= m_upData->chance;
}

void UIPet::OnUpClick() {
  if (!m_upData) return;
  // Remove both checks and pays: when it fails, the click ends here with a message and no roll.
  if (!MainGameMode::Remove(Ferrule::BigNum(m_upData->cost.id, m_upData->bigNum))) {
    UIMain::ShowMessagePopup(SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return;
  }
  if (!UpgradeDiceRoll()) {
    UIMain::ShowMessagePopup(SID::UPGRADE_FAILED, kMessageSeconds);
    return;
  }
  // The amount is an increase of one level, not the new level.
  MainGameMode::Add(Ferrule::Item(Type::PET, Id::MAIN, 1), false);
  Ferrule::Audio::PlaySound(Constants::Sounds::UPGRADE, -1, Ferrule::Audio::ESFXType::IN_GAME);
}

}  // namespace game
