/*
 * Shows one raid at a selected level and turns its buttons into level changes, an enter request or
 * an ad refill. The selected level lives in the held stage data: plus and minus replace that data
 * with the neighbouring stage, and Refresh redraws the whole entry from it. BeginPlay has to come
 * first, as it supplies the stage and the enter callback. Paying the key is left to the callback,
 * while the ad's reward is granted here.
 */
#include "game/battle/raids/ui_raid_entry.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/battle/raids/raid_texts.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Button>& a_button, bool a_on) {
  if (engine::Button* button = a_button.Get()) button->Owner().SetActive(a_on);
}

}  // namespace

// For "RAID_SOFT" the result is the atlas path followed by "[T_Icon_RAID_SOFT]".
std::string UIRaidEntry::IconAddress(const std::string& a_raidId) {
  if (a_raidId.empty()) return {};
  return std::string(Constants::Path::RAID_ICONS_ATLAS) + "[T_Icon_" + a_raidId + "]";
}

void UIRaidEntry::ToggleButtonListeners(bool a_on) {
  // Repeated calls with the same value change nothing, so a handler is neither added twice nor
  // removed without having been added.
  if (a_on == m_listening) return;
  m_listening = a_on;
  // One table serves both directions, so the handler removed from a button is the one that was
  // added.
  const std::pair<engine::Button*, void (UIRaidEntry::*)()> buttons[] = {
      {m_costButton.Get(), &UIRaidEntry::OnCostClick},
      {m_minusButton.Get(), &UIRaidEntry::OnMinusClick},
      {m_plusButton.Get(), &UIRaidEntry::OnPlusClick},
      {m_adButton.Get(), &UIRaidEntry::OnAdClick},
  };
  for (const auto& [button, handler] : buttons) {
    if (!button) continue;
    if (a_on) {
      button->e_onClick.Add(this, handler);
    } else {
      button->e_onClick.Remove(this, handler);
    }
  }
}

// The stage is stored before Refresh and the icon lookup, which both read it. An empty callback is
// allowed; OnCostClick checks for it.
void UIRaidEntry::BeginPlay(const StageData& a_data, ClickCallback a_clickCallback) {
  m_data = a_data;
  m_clickCallback = std::move(a_clickCallback);
  ToggleButtonListeners(true);
  const std::string icon = IconAddress(m_data.id);
  if (!icon.empty()) Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon, icon);
  Refresh();
}

void UIRaidEntry::Refresh() {
  if (engine::Label* title = m_title.Get()) title->SetText(Ferrule::Locale::GetText("SID_" + m_data.id));
  if (engine::Label* description = m_description.Get()) description->SetText(RaidTexts::Description(&m_data));
  // A stage without a cost leaves the cost checker as it was.
  if (UICheckItemCost* cost = m_checkCostButton.Get(); cost && m_data.enterCost) {
    cost->Refresh(*m_data.enterCost, mpz_class(m_data.enterCost->amount), "");
  }
  if (engine::Label* level = m_raidLevel.Get()) {
    // Levels count from 0 inside and from 1 on screen, so number 0 reads as level 1.
    level->SetText(fmt::format("{0} {1}", Ferrule::Locale::GetText(Constants::SID::LEVEL), m_data.num + 1));
  }
  // With a best level of 3, plus shows at 0, 1 and 2, and minus at 1, 2 and 3. With no best level
  // stored, plus stays hidden.
  const std::int32_t max = MainGameMode::GetItemAmount(Constants::Item::Type::STAGE_MAX, m_data.id);
  Show(m_plusButton, max > 0 && m_data.num < max);
  Show(m_minusButton, m_data.num > 0);
  RefreshAdButton();
}

void UIRaidEntry::RefreshAdButton() {
  // Hidden first, so each early return below leaves it hidden.
  Show(m_adButton, false);
  if (!m_data.enterCost) return;
  const Ferrule::Item& key = *m_data.enterCost;
  if (engine::Label* reward = m_adReward.Get()) {
    // One soft key gives "+1 <sprite name=BIGNUM_KEY_SOFT>". It is written even if the button
    // stays hidden.
    reward->SetText(fmt::format("+{0} <sprite name={1}>", key.amount, key.TypeIDPair()));
  }
  if (MainGameMode::Has(key)) return;
  const std::string entryId = RaidTexts::RefillEntryId(key.id);
  if (entryId.empty()) return;
  std::int32_t remained = 0;
  std::string remainedText;
  const bool capped = OrvaneStatics::GetRemainedWatchCount(entryId, remained, remainedText);
  // An entry without a cap can be refilled at any time; a capped one needs a watch left.
  if (!capped || remained > 0) Show(m_adButton, true);
}

// The limit at the best level is kept by hiding the plus button, not here. When the configuration
// has no stage of that number, as below 0, the selection stays.
void UIRaidEntry::ChangeLevel(std::int32_t a_delta) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (configs) {
    if (std::optional<StageData> stage = configs->stages.Get(m_data.id, m_data.num + a_delta)) m_data = std::move(*stage);
  }
  Refresh();
}

void UIRaidEntry::OnPlusClick() { ChangeLevel(1); }

void UIRaidEntry::OnMinusClick() { ChangeLevel(-1); }

void UIRaidEntry::OnCostClick() {
  if (m_clickCallback) m_clickCallback(m_data);
}

void UIRaidEntry::OnAdClick() {
  // The ad ends some time later, so the callback holds a weak reference and does nothing if the
  // entry is gone by then.
  GameInstance::ShowAdRewardPlease(
      engine::Ref<engine::SceneObject>(&Owner()),
      [self = engine::Ref<UIRaidEntry>(this)](bool a_success) {
        if (UIRaidEntry* entry = self.Get()) entry->OnAdResult(a_success);
      },
      std::string(Constants::AdPlacement::SHOP_) + m_data.id);
}

// Grants the refill's shop rewards after a completed ad; a failed one changes nothing.
void UIRaidEntry::OnAdResult(bool a_success) {
  if (!a_success || m_data.id.empty() || !m_data.enterCost) return;
  const std::string entryId = RaidTexts::RefillEntryId(m_data.enterCost->id);
  std::int32_t remained = 0;
  std::string remainedText;
  // The watch is counted only for an entry under a cap, and before the rewards are added.
  if (!entryId.empty() && OrvaneStatics::GetRemainedWatchCount(entryId, remained, remainedText)) {
    MainGameMode::Add(Ferrule::Item(Constants::Item::Type::AD_WATCH, entryId, 1));
  }
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::shared_ptr<ShopEntryData> row = configs && !entryId.empty() ? configs->shop.Get(entryId) : nullptr;
  if (row) {
    const std::vector<Ferrule::Item> rewards = row->reward;
    // The reward effect starts at the ad button, or at the entry itself when it has no such
    // button.
    const engine::Vec3 from = m_adButton ? m_adButton->Owner().GetTransform().Position() : GetTransform().Position();
    for (const Ferrule::Item& reward : rewards) {
      MainGameMode::Add(reward);
      UIMain::ShowResVFXUI(&reward, from, 1.0f);
    }
  }
  // The key is held now, so this redraw takes the ad button away.
  Refresh();
}

}  // namespace game
