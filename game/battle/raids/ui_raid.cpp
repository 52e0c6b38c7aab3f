/*
 * Runs the raids panel: it fills the list, takes the key, starts and leaves raid stages, and swaps
 * the list for the exit view while a raid runs. Showing the panel activates its object, and
 * OnEnable then hooks the buttons, refreshes the entries and subscribes to the hub; hiding it
 * drops the subscriptions again. An entry's cost button comes back here through the callback given
 * in GetEntry. Stage changes finish later than the click that asks for them, so the view is
 * redrawn from the stage that is current at each event and not from a flag.
 */
#include "game/battle/raids/ui_raid.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/locale/locale.h"
#include "game/battle/raids/raid_texts.h"
#include "game/battle/raids/ui_raid_entry.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

// This text carries a "{0}" mark that OnEnable fills with kHintArgument.
constexpr char kHintSid[] = "SID_RAIDS_HINT";
constexpr char kStageStillLoadingSid[] = "SID_RAID_STAGE_STILL_LOADING";

}  // namespace

// Switching the object is enough: OnEnable and OnDisable do the rest of the work.
void UIRaid::Toggle(bool a_on) { Owner().SetActive(a_on); }

void UIRaid::HookButtons() {
  // OnEnable comes here at each showing; without this flag a second showing would add the handlers
  // again and one click would act twice.
  if (m_buttonsHooked) return;
  m_buttonsHooked = true;
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIRaid::OnCloseClick);
  if (engine::Button* exit = m_raidExitButton.Get()) exit->e_onClick.Add(this, &UIRaid::OnExitClick);
}

void UIRaid::OnDestroy() {
  // Does nothing if OnDisable has already unsubscribed.
  ToggleSubsToEvents(false);
  if (!m_buttonsHooked) return;
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIRaid::OnCloseClick);
  if (engine::Button* exit = m_raidExitButton.Get()) exit->e_onClick.Remove(this, &UIRaid::OnExitClick);
}

void UIRaid::OnEnable() {
  // Hooked here and not on creation, because the panel builder adds the component before it sets
  // the button references.
  HookButtons();
  RefreshEntries();
  ToggleSubsToEvents(true);
  if (engine::Label* hint = m_hint.Get()) {
    hint->SetText(RaidTexts::Fill(Ferrule::Locale::GetText(kHintSid), {std::to_string(kHintArgument)}));
  }
  RefreshInRaidState();
  if (UIShopEntryBundle* bundle = m_shopEntryBundle.Get()) {
    // A shop entry is begun once (each begin adds its reward rows again); later showings
    // only redraw it.
    if (m_bundleBegun) {
      bundle->Refresh();
    } else {
      m_bundleBegun = true;
      const OrvaneConfigs* configs = OrvaneConfigs::I();
      const std::shared_ptr<ShopEntryData> row = configs ? configs->shop.Get(Constants::InApps::RAID_BUNDLE) : nullptr;
      bundle->BeginPlay(row.get());
    }
  }
}

void UIRaid::OnDisable() { ToggleSubsToEvents(false); }

void UIRaid::ToggleSubsToEvents(bool a_on) {
  // Keeps adding and removing in pairs, however often the panel is enabled, disabled or destroyed.
  if (a_on == m_subscribed) return;
  m_subscribed = a_on;
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &UIRaid::OnItemChangeEvent);
    GameWideEvents::e_onStagePreBegin.Add(this, &UIRaid::OnStagePreBeginEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &UIRaid::OnItemChangeEvent);
    GameWideEvents::e_onStagePreBegin.Remove(this, &UIRaid::OnStagePreBeginEvent);
  }
}

// Makes the entries that are still missing and redraws those that exist. The stored stage level
// decides only the level a new entry starts with; an existing one is found by id and keeps the
// level the player selected.
void UIRaid::RefreshEntries() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return;
  // No list of raid generators leaves the panel without new entries, and a generator that gives no
  // stage is passed over below.
  const std::optional<std::vector<const StageDataGenerator*>> raids = configs->stages.GetRaidGenerators();
  if (!raids) return;
  for (const StageDataGenerator* generator : *raids) {
    if (!generator) continue;
    const std::int32_t level = MainGameMode::GetItemAmount(Constants::Item::Type::STAGE, generator->id);
    const std::optional<StageData> stage = generator->Generate(level);
    if (!stage) continue;
    if (UIRaidEntry* entry = GetEntry(*stage, true)) entry->Refresh();
  }
}

UIRaidEntry* UIRaid::FindEntry(const std::string& a_id) const {
  for (const engine::Ref<UIRaidEntry>& entry : m_entries) {
    // A reference whose entry has been destroyed gives null and is skipped.
    if (UIRaidEntry* live = entry.Get(); live && live->Id() == a_id) return live;
  }
  return nullptr;
}

// Looks the entry up by the stage's id and, with a_create, instantiates it under the list. Returns
// null when it is missing and not wanted, or when the template fails.
UIRaidEntry* UIRaid::GetEntry(const StageData& a_stage, bool a_create) {
  if (UIRaidEntry* entry = FindEntry(a_stage.id)) return entry;
  if (!a_create) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entryParent.Get());
  UIRaidEntry* entry = object ? object->GetComponent<UIRaidEntry>() : nullptr;
  if (!entry) {
    engine::Log::Error("The raid entry template gives no raid entry: " + m_entryPrefab, this);
    // An object without the component would otherwise stay in the list as an empty row.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  m_entries.emplace_back(entry);
  // The callback holds a weak reference to the panel, so a click that outlives the panel does
  // nothing.
  entry->BeginPlay(a_stage, [self = engine::Ref<UIRaid>(this)](const StageData& a_data) {
    if (UIRaid* raid = self.Get()) raid->OnEnterClick(a_data);
  });
  return entry;
}

// A raid is a current stage whose id is not the common one; with the mode, controller, stage or
// its data absent the answer is false.
bool UIRaid::RaidInProgress() {
  if (!MainGameMode::Initialized()) return false;
  const MainGameMode* mode = MainGameMode::Live();
  const auto* stages = mode ? dynamic_cast<const StageController*>(mode->SController()) : nullptr;
  const Stage* current = stages ? stages->CurrentStage() : nullptr;
  const StageData* data = current ? current->Data() : nullptr;
  return data && data->id != Constants::Item::Id::COMMON;
}

void UIRaid::RefreshInRaidState() {
  const bool inRaid = RaidInProgress();
  if (engine::SceneObject* progress = m_raidInProgressObject.Get()) progress->SetActive(inRaid);
  if (engine::SceneObject* inner = m_innerPanel.Get()) inner->SetActive(!inRaid);
}

// Enters a raid in a fixed order: check the controller, check for a running restart, take the key,
// ask for the stage. Each refusal before the payment returns with the key untouched and the panel
// open.
void UIRaid::OnEnterClick(const StageData& a_stage) {
  MainGameMode* mode = MainGameMode::Live();
  IStageController* stages = mode ? mode->SController() : nullptr;
  if (!stages || a_stage.id.empty()) {
    engine::Log::Error("Something went wrong! Please fix it!", this);
    return;
  }
  // A restart still running would refuse the raid after the key was paid; ask first.
  const auto* controller = dynamic_cast<const StageController*>(stages);
  // Only a StageController can tell this; with another controller the question is skipped and
  // ResetStage's own answer decides.
  if (controller && controller->ResetStageTaskInProgress()) {
    UIMain::ShowMessagePopup(kStageStillLoadingSid, kMessageSeconds);
    return;
  }
  // Remove both tests and takes the cost, so nothing is taken when it fails. A stage without a
  // cost is entered free.
  if (a_stage.enterCost && !MainGameMode::Remove(*a_stage.enterCost)) {
    UIMain::ShowMessagePopup(Constants::SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return;
  }
  if (!stages->ResetStage(a_stage) && a_stage.enterCost) {
    MainGameMode::Add(*a_stage.enterCost, true);  // refused: the key goes back
  }
  // The key count has changed, so the entries' cost and ad buttons are redrawn before the panel
  // closes.
  RefreshEntries();
  RefreshInRaidState();
  UIMain::ToggleRaid(false);
}

// Goes back to the common stage at the player's stored level: with 7 stored, common stage number 7
// is started again.
void UIRaid::OnExitClick() {
  MainGameMode* mode = MainGameMode::Live();
  IStageController* stages = mode ? mode->SController() : nullptr;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (stages && configs) {
    const std::int32_t common = MainGameMode::GetItemAmount(Constants::Item::Type::STAGE, Constants::Item::Id::COMMON);
    if (const std::optional<StageData> stage = configs->stages.Get(Constants::Item::Id::COMMON, common)) stages->ResetStage(*stage);
  }
  // The raid may still be current at this point; the pre-begin event of the next stage redraws the
  // view again.
  RefreshInRaidState();
}

void UIRaid::OnCloseClick() { UIMain::ToggleRaid(false); }

// Only "STAGE" items matter here. An item without an entry, such as the common stage, still
// refreshes the in-raid view.
void UIRaid::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t /*a_delta*/, bool /*a_new*/) {
  if (a_item.type != Constants::Item::Type::STAGE || !OrvaneConfigs::I()) return;
  if (UIRaidEntry* entry = FindEntry(a_item.id)) entry->Refresh();
  RefreshInRaidState();
}

void UIRaid::OnStagePreBeginEvent(IStage& /*a_stage*/) { RefreshInRaidState(); }

}  // namespace game
