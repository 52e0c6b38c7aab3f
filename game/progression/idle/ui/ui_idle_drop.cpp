/*
 * Runs the idle-drop window between the controller, which knows the rewards, and the widgets that
 * show them. Toggle activates the object, OnEnable looks up the controller and subscribes to the
 * buttons, and each tick rewrites the title and refreshes the rows. A collect click and a granted
 * ad both end in CollectRoutine, which asks the controller once more, starts the icon flight, pays
 * and closes. The controller reference is the state they share; while it is empty, ticks,
 * refreshes and collections return early.
 */
#include "game/progression/idle/ui/ui_idle_drop.h"

#include <memory>

#include "framework/locale/locale.h"
#include "framework/utils/timer_format.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/progression/idle/idle_drop_controller.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// a_format with every "{0}" replaced by a_value; a text without it is kept as it is.
std::string FillFirstArgument(std::string a_format, const std::string& a_value) {
  // The search resumes behind the inserted value, so a value that itself holds "{0}" is not
  // expanded again and the loop ends. With "+{0} / {0}" and "12" the first hit at 1 gives "+12 /
  // {0}", the search goes on from 3, and the hit at 6 gives "+12 / 12".
  constexpr std::string_view kArgument = "{0}";
  for (std::size_t at = a_format.find(kArgument); at != std::string::npos; at = a_format.find(kArgument, at + a_value.size())) {
    a_format.replace(at, kArgument.size(), a_value);
  }
  return a_format;
}

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_on) {
  if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_on);
}

}  // namespace

void UIIdleDrop::Toggle(bool a_on) {
  // Activation comes first, so the offer below is begun on a window that is already active.
  // Closing needs nothing beyond the deactivation.
  Owner().SetActive(a_on);
  if (!a_on) return;
  IShopEntryBundleView* bundle = m_shopEntryBundle.Get();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!bundle || !configs) return;
  // Without a shop entry for the bundle the view is simply not begun.
  if (const std::shared_ptr<ShopEntryData> entry = configs->shop.Get(Constants::InApps::AFK_BUNDLE, true)) bundle->BeginPlay(*entry);
}

void UIIdleDrop::OnEnable() {
  ToggleTickCoroutine(true);
  if (MainGameMode::Initialized()) {
    const MainGameMode* mode = MainGameMode::Live();
    IIdleDropController* controller = mode ? mode->IdleDrop() : nullptr;
    // The mode hands out the interface, while the window needs the concrete class. The cast gives
    // null for no controller or for another implementation, and the window then stays idle.
    m_controller = dynamic_cast<IdleDropController*>(controller);
    m_titlePrefix = Ferrule::Locale::GetText(Constants::SID::IDLE_DROP_TITLE);
  }
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIIdleDrop::OnCloseClick);
  if (engine::Button* collect = m_collectButton.Get()) collect->e_onClick.Add(this, &UIIdleDrop::OnCollectClick);
  if (UIAdButton* doubling = m_doubleButton.Get()) {
    // Set anew at each opening. The ad's outcome arrives through this callback, possibly long
    // after the click, which is why OnAdReward decides nothing about payment itself.
    doubling->SetRewardResultCallback([this](bool a_result) { OnAdReward(a_result); }, Constants::AdPlacement::DROP_DOUBLE);
  }
  // Read once per opening; a bundle gained while the window is open shows at the next one.
  SetShown(m_inAppBonusObject, MainGameMode::GetItemAmount(Type::INAPP, Id::AFK) > 0);
  // Fills the rows and picks the buttons or the wait text without waiting for a tick.
  RefreshEntries();
}

// Undoes the subscriptions of OnEnable. Without the removal each reopening would add another
// handler, and one click would be handled several times.
void UIIdleDrop::OnDisable() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIIdleDrop::OnCloseClick);
  if (engine::Button* collect = m_collectButton.Get()) collect->e_onClick.Remove(this, &UIIdleDrop::OnCollectClick);
  ToggleTickCoroutine(false);
}

void UIIdleDrop::TickRoutine() {
  const IdleDropController* controller = m_controller.Get();
  if (!controller) return;
  if (engine::Label* title = m_title.Get()) {
    // The comparison is strict, so exactly the maximum still reads as a time: in the test 28800 s
    // gives "08h 00m 00s" and 36000 s gives the full-storage text.
    const std::string time = controller->ElapsedSeconds() > controller->MaxIdleTime()
                                 ? Ferrule::Locale::GetText(Constants::SID::IDLE_DROP_MAX_TIME)
                                 : Ferrule::TimerFormat::LongTime(controller->ElapsedSeconds());
    title->SetText(m_titlePrefix + " " + time);
  }
  RefreshEntries();
}

void UIIdleDrop::RefreshEntries() {
  const IdleDropController* controller = m_controller.Get();
  if (!controller) return;
  // A reward of amount zero gets a row too. The item made here serves as a key of type and id, so
  // its amount of 0 does not matter; Refresh brings in the real one.
  for (const Ferrule::BigNum& reward : controller->GetCurrentDropRewards()) {
    if (UIItemCount* row = GetUIEntry(Ferrule::Item(Type::BIGNUM, reward.id, 0), true)) row->Refresh(reward);
  }
  if (engine::Label* stage = m_stageReward.Get()) {
    // No stage reward is shown as 0 stages.
    const std::int32_t stages = controller->CurrentStageReward() ? controller->CurrentStageReward()->amount : 0;
    stage->SetText(FillFirstArgument(Ferrule::Locale::GetText(Constants::SID::IDLE_STAGE_PROGRESS_TITLE), std::to_string(stages)));
  }
  const bool canCollect = controller->CanCollectReward();
  if (engine::Button* collect = m_collectButton.Get()) collect->Owner().SetActive(canCollect);
  if (UIAdButton* doubling = m_doubleButton.Get()) doubling->Owner().SetActive(canCollect);
  SetShown(m_waitText, !canCollect);
}

// A linear search over the few rows by their type and id key. Entries whose row no longer exists
// are passed over by the null check.
UIItemCount* UIIdleDrop::GetUIEntry(const Ferrule::Item& a_item, bool a_createFlag) {
  const std::string key = a_item.TypeIDPair();
  for (const engine::Ref<UIItemCount>& entry : m_entries) {
    if (UIItemCount* row = entry.Get(); row && row->TypeIdPair() == key) return row;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
  UIItemCount* row = object ? object->GetComponent<UIItemCount>() : nullptr;
  if (!row) return nullptr;
  // The row answers to its key from now on, also before its first refresh.
  row->m_item = a_item;
  m_entries.emplace_back(row);
  return row;
}

void UIIdleDrop::OnCloseClick() { UIMain::ToggleIdleDrop(false); }

void UIIdleDrop::OnCollectClick() {
  CollectRoutine(1.0f);
  OrvaneStatics::DefaultHapticPlay();
}

void UIIdleDrop::OnAdReward(bool a_result) {
  if (UIAdButton* doubling = m_doubleButton.Get()) {
    // Done for either result, so that after a failed ad the player can press again.
    if (engine::Button* button = doubling->MyButton.Get()) button->SetInteractable(true);
  }
  if (a_result) CollectRoutine(2.0f);
}

void UIIdleDrop::CollectRoutine(float a_coef) {
  IdleDropController* controller = m_controller.Get();
  // Checked here because the ad path can arrive when the drop was already collected.
  if (!controller || !controller->CanCollectReward()) return;
  // Must come before CollectDrop, which starts the count again and so changes the current rewards.
  // The flight uses the plain amounts; a_coef affects only the payment.
  PlayResVFX(controller->GetCurrentDropRewards());
  controller->CollectDrop(a_coef);
  UIMain::ToggleIdleDrop(false);
}

void UIIdleDrop::PlayResVFX(const std::vector<Ferrule::BigNum>& a_rewards) {
  const engine::UiRect* rect = GetComponent<engine::UiRect>();
  // The icons start from the middle of the window's root, or from the origin if it has no rect.
  const engine::Vec2 centre = rect ? engine::Bounds(rect->WorldCorners()).Center() : engine::Vec2{};
  for (const Ferrule::BigNum& reward : a_rewards) {
    if (reward.amount > 0) UIMain::ShowResVFXUI(reward, {centre.x, centre.y, 0.0f}, 1.0f);
  }
}

}  // namespace game
