/*
 * Draws one upgrade row and carries out its purchase. Refresh stores the item and looks up its
 * requirements in m_upData, which the drawing helpers and the click then rely on, so a row has to
 * be refreshed before it can be bought. A click takes the payment, rolls the chance, adds a level
 * and refreshes the row from the store.
 */
#include "game/progression/upgrades/ui_upgrade_entry.h"

#include <limits>

#include "framework/audio/audio.h"
#include "framework/bignum/big_num.h"
#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_enable_disable_colors.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/upgrades/upgrade_texts.h"
#include "platform/engine/tween/tween.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace SID = Constants::SID;

constexpr float kMessageSeconds = 1.2f;
constexpr float kPunchScale = 0.1f;
constexpr float kPunchSeconds = 0.25f;

// The preview of the next level: 2 becomes 3, while the largest 32-bit amount stays as it is,
// since adding one would overflow.
Ferrule::Item OneLevelUp(const Ferrule::Item& a_item) {
  Ferrule::Item next = a_item;
  if (next.amount < std::numeric_limits<std::int32_t>::max()) ++next.amount;
  return next;
}

}  // namespace

void UIUpgradeEntry::OnEnableRoutine() {
  if (engine::Button* button = m_upgradeButton.Get()) button->e_onClick.Add(this, &UIUpgradeEntry::OnUpgradeClick);
}

void UIUpgradeEntry::OnDisableRoutine() {
  if (engine::Button* button = m_upgradeButton.Get()) button->e_onClick.Remove(this, &UIUpgradeEntry::OnUpgradeClick);
}

void UIUpgradeEntry::Refresh() {
  if (const Ferrule::Item* stored = MainGameMode::Get(m_itemToUpgrade.type, m_itemToUpgrade.id)) {
    // Copied so that the drawing works on a fixed item and not on the store's own entry.
    const Ferrule::Item item = *stored;
    // This overload is virtual, so a derived row such as UISlotUpgrade also gets its own title
    // redrawn from here.
    Refresh(item);
    return;
  }
  Ferrule::Item unowned = m_itemToUpgrade;
  // The amount is cleared because the row may have been begun from a table entry, whose amount is
  // not a level the player owns.
  unowned.amount = 0;
  Refresh(unowned);
}

void UIUpgradeEntry::Refresh(const Ferrule::Item& a_itemToUpgrade) {
  m_itemToUpgrade = a_itemToUpgrade;
  // The table key can differ from the item itself, as with gun cells that share one row of
  // requirements. Without a separate key, the item is its own.
  const Ferrule::Item keyItem = OrvaneStatics::GetConfigUpgradeItem(&m_itemToUpgrade).value_or(m_itemToUpgrade);
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Without a table row this becomes empty, even if an earlier refresh had data. The level and
  // title are still drawn, and a click then reports an error instead of charging.
  m_upData = configs ? configs->upgrades.Get(keyItem) : std::nullopt;

  if (m_upData) {
    DrawCost(*m_upData);
    if (engine::Label* chance = m_upgradeChance.Get()) chance->SetText(UpgradeTexts::ChanceLine(m_upData->chance, m_chanceColor));
    DrawValues(m_itemToUpgrade, keyItem);
    if (m_itemToUpgrade.type == Type::ARTIFACT) {
      // Written after DrawValues, which is handed the same icon label, so for artifacts this text
      // is the one that stays.
      if (engine::Label* icon = m_icon.Get()) icon->SetText(UpgradeTexts::ArtifactIcon(keyItem, m_upData->payload));
    }
  }
  if (engine::Label* level = m_level.Get()) level->SetText(UpgradeTexts::LevelText(m_itemToUpgrade.amount, m_addLevelPrefix));
  if (engine::Label* title = m_title.Get()) {
    title->SetText(Ferrule::Locale::GetText(std::string(SID::PREFIX) + m_itemToUpgrade.TypeIDPair()));
  }
}

void UIUpgradeEntry::DrawCost(const UpgradeRequirementsData& a_requirements) {
  const Ferrule::Item& cost = a_requirements.cost;
  if (UICheckItemCost* label = m_checkItemCost.Get()) {
    // Big-number prices are paid in the generated big amount, other items in their amount.
    label->Refresh(cost, cost.type == Type::BIGNUM ? a_requirements.bigNum : mpz_class(cost.amount));
  }
  const bool affordable = MainGameMode::Has(Ferrule::BigNum(cost.id, a_requirements.bigNum));
  for (const engine::Ref<UIEnableDisableColors>& element : m_coloredElements) {
    if (UIEnableDisableColors* live = element.Get()) live->Refresh(affordable);
  }
}

void UIUpgradeEntry::DrawValues(const Ferrule::Item& a_item, const Ferrule::Item& a_keyItem) {
  const Ferrule::Item nextKey = OneLevelUp(a_keyItem);
  // The return value picks the path: true means the item was drawn as an attribute, and only the
  // next level's value is left to draw. Otherwise both values come from the requirements.
  if (OrvaneStatics::SetAttributeValue(m_currentMF.Get(), m_icon.Get(), &a_keyItem)) {
    // No icon is passed for the next level, since the current value's call already handled it.
    OrvaneStatics::SetAttributeValue(m_nextMF.Get(), nullptr, &nextKey);
    return;
  }
  // The item and its table key are raised separately, as the two can be different items with
  // different amounts.
  const Ferrule::Item next = OneLevelUp(a_item);
  const UpgradeRequirementsData* requirements = m_upData ? &*m_upData : nullptr;
  OrvaneStatics::SetNotAttributeValue(m_currentMF.Get(), m_icon.Get(), &a_item, requirements, &a_keyItem);
  OrvaneStatics::SetNotAttributeValue(m_nextMF.Get(), nullptr, &next, requirements, &nextKey);
}

void UIUpgradeEntry::OnUpgradeClick() {
  if (!m_upData) {
    UIMain::ShowMessagePopup(SID::UNKNOWN_ERROR, kMessageSeconds);
    return;
  }
  // Paying raises store events that redraw this row and replace m_upData: work on a copy.
  const UpgradeRequirementsData requirements = *m_upData;
  const Ferrule::Item& cost = requirements.cost;
  // The removal is also the test of whether the player can pay, so no separate check can disagree
  // with it; the colours drawn earlier play no part.
  const bool paid = cost.type == Type::BIGNUM ? MainGameMode::Remove(Ferrule::BigNum(cost.id, requirements.bigNum))
                                              : MainGameMode::Remove(cost, false);
  if (!paid) {
    UIMain::ShowMessagePopup(SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return;
  }
  // A source set in m_random replaces the default one, which lets a caller decide the rolls.
  Ferrule::RandomSource& random = m_random ? *m_random : Ferrule::RandomSource::Default();
  const float roll = random.RangeFloat(0.0f, 1.0f);
  // With a chance of 0.25 a roll of 0.2 succeeds and 0.6 fails; with a chance of 1 every roll from
  // 0 to 1 succeeds. The negated comparison also makes a chance that is not a number fail.
  if (!(roll <= requirements.chance)) {
    UIMain::ShowMessagePopup(SID::UPGRADE_FAILED, kMessageSeconds);
    // The cost was taken before the roll and is not returned, so a failed attempt still uses it
    // up.
    return;
  }
  // Adds a single level to whatever is stored, so the row's own copy of the amount is not relied
  // on.
  MainGameMode::Add(Ferrule::Item(m_itemToUpgrade.type, m_itemToUpgrade.id, 1, 0));
  Refresh();
  Ferrule::Audio::PlaySound(Constants::Sounds::UPGRADE, -1, Ferrule::Audio::ESFXType::IN_GAME);
  // One punch at a time: a purchase during the animation still counts but does not start a second
  // scaling on top of the first.
  if (!m_punchScalePlaying) {
    engine::Tween punch = Ferrule::ExtensionMethods::DODefaultPunchScale(engine::Ref<engine::SceneObject>(&Owner()), kPunchScale,
                                                                         kPunchSeconds);
    if (punch) {
      // Set only when a tween was really made; otherwise no completion would clear it and the row
      // would not punch again.
      m_punchScalePlaying = true;
      // The callback holds a handle and checks it, because the row may be gone when the tween
      // completes.
      punch.OnComplete([self = engine::Ref<UIUpgradeEntry>(this)] {
        if (UIUpgradeEntry* entry = self.Get()) entry->m_punchScalePlaying = false;
      });
    }
  }
  OrvaneStatics::DefaultHapticPlay();
}

}  // namespace game
