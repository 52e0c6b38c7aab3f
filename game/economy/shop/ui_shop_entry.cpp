/*
 * Runs one shop entry: it shows the icon, rewards and cost, and on a press it pays the cost and
 * grants the rewards. BeginPlay stores the data, and the cost's id then decides both what Refresh
 * shows and what OnButtonClick does, so a new kind of cost needs a branch in each. Free, advert
 * and currency entries grant through RewardRoutine. Real purchases go through OfferPurchase, and
 * their result comes back as an event that plays the effects here.
 */
#include "game/economy/shop/ui_shop_entry.h"

#include "framework/audio/audio.h"
#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/offer_purchase.h"
#include "game/economy/shop/ui_shop_reward.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SID = Constants::SID;

constexpr float kMessageSeconds = 1.2f;
// CostId returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoCost;

}  // namespace

const std::string& UIShopEntry::CostId() const { return m_data ? m_data->cost.id : kNoCost; }

// The purchase result is listened to from awake until destruction, not just while enabled, so a
// result that arrives while another tab is open still reaches the entry.
void UIShopEntry::OnAwakeRoutine() {
  UIButtonClick::OnAwakeRoutine();
  GameWideEvents::e_onPurchaseResult.Add(this, &UIShopEntry::OnPurchaseResultEvent);
}

void UIShopEntry::OnDestroy() { GameWideEvents::e_onPurchaseResult.Remove(this, &UIShopEntry::OnPurchaseResultEvent); }

// Store changes are not heard while the entry is disabled, so the Refresh here catches up with
// what was missed.
void UIShopEntry::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  Refresh();
  ToggleSubsToStores(true);
}

void UIShopEntry::OnDisableRoutine() {
  UIButtonClick::OnDisableRoutine();
  ToggleSubsToStores(false);
}

void UIShopEntry::ToggleSubsToStores(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &UIShopEntry::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Add(this, &UIShopEntry::OnBigNumChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &UIShopEntry::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Remove(this, &UIShopEntry::OnBigNumChangeEvent);
  }
}

// Null data clears the entry and returns, after which Refresh and the button do nothing. Otherwise
// the data is copied, so the caller's object need not stay alive.
void UIShopEntry::BeginPlay(const ShopEntryData* a_data) {
  if (a_data) {
    m_data = *a_data;
  } else {
    m_data.reset();
    return;
  }
  if (!m_data->sprite.empty()) Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon, m_data->sprite);
  // Before the first purchase the reward rows receive the entry's own sale factor, and afterwards
  // 1.
  const float sale = GameInstance::HasAnyPurchases() ? 1.0f : m_data->sale;
  for (const Ferrule::Item& reward : m_data->reward) {
    if (m_rewardPrefab.empty()) break;
    engine::SceneObject* row = engine::Templates::Instantiate(m_rewardPrefab, m_rewardParent.Get());
    if (UIShopReward* view = row ? row->GetComponent<UIShopReward>() : nullptr) view->Refresh(&reward, sale);
  }
  Refresh();
}

// Returns whether a watch limit applies. The outputs are preset to 1 and empty text, so an entry
// that doesn't cost an advert reads as available.
bool UIShopEntry::IsAdCapped(std::int32_t& o_remained, std::string& o_remainedText) const {
  o_remained = 1;
  o_remainedText.clear();
  if (!m_data || m_data->cost.id != Id::AD_WATCH) return false;
  return OrvaneStatics::GetRemainedWatchCount(m_data->id, o_remained, o_remainedText);
}

// A limited entry with 0 watches left gives true. One without a limit gives false whatever the
// count says.
bool UIShopEntry::AdCapUsedUp() const {
  std::int32_t remained = 0;
  std::string text;
  return IsAdCapped(remained, text) && remained <= 0;
}

bool UIShopEntry::CanRunRoutines() const { return Enabled() && Owner().ActiveInHierarchy(); }

void UIShopEntry::SetCostBackground(int a_index) {
  if (engine::Image* background = m_costBackground.Get()) {
    background->SetSprite(Ferrule::ExtensionMethods::GetSafe(m_costBackgrounds, a_index));
  }
}

void UIShopEntry::Refresh() {
  if (!m_data) return;
  const Ferrule::Item& cost = m_data->cost;
  engine::Label* label = m_cost.Get();
  if (cost.id == Id::REAL) {
    SetCostBackground(COST_OFFER);
    if (label) label->SetText(OfferPurchase::PriceText(m_data->id));
  } else if (cost.id == Id::FREE) {
    if (label) label->SetText(Ferrule::Locale::GetText(SID::FREE));
    SetCostBackground(COST_FREE);
  } else if (cost.id == Id::AD_WATCH) {
    const bool adsFree = MainGameMode::HasAdsFree();
    // The used-up limit is tested first, so it also greys out the entry for a player without
    // adverts. With watches left, that player sees the free background and others the advert one.
    SetCostBackground(AdCapUsedUp() ? COST_NOT_AVAILABLE : adsFree ? COST_FREE : COST_AD);
    if (label) {
      // Players who still watch adverts get a sprite tag before the word, built from the cost's
      // type and id pair; the others see the word alone.
      const std::string icon = adsFree ? std::string() : "<sprite name=" + cost.TypeIDPair() + ">";
      label->SetText(icon + Ferrule::Locale::GetText(SID::FREE));
    }
  } else {
    OrvaneStatics::SetItemText(label, &cost, "", "");
    SetCostBackground(COST_CURRENCY);
  }
}

// Each kind of cost has its own path to the reward. The limit is checked before anything is shown,
// so a used-up entry gives a message and no advert.
void UIShopEntry::OnButtonClick() {
  if (!m_data) return;
  const Ferrule::Item& cost = m_data->cost;
  if (cost.id == Id::REAL) {
    OfferPurchase::Take(m_data->id);
  } else if (cost.id == Id::AD_WATCH) {
    if (AdCapUsedUp()) {
      UIMain::ShowMessagePopup(SID::WILL_BE_AVAILABLE_TOMORROW, kMessageSeconds);
      return;
    }
    if (MainGameMode::HasAdsFree()) {
      // Skipping the advert still goes through OnAdResult, so the watch is counted and the daily
      // limit holds for these players too.
      OnAdResult(true);
      return;
    }
    GameInstance::ShowAdRewardPlease(
        engine::Ref<engine::SceneObject>(&Owner()),
        [self = engine::Ref<UIShopEntry>(this)](bool a_success) {
          if (UIShopEntry* entry = self.Get()) entry->OnAdResult(a_success);
        },
        std::string(Constants::AdPlacement::SHOP_) + m_data->id);
  } else if (cost.id == Id::FREE) {
    RewardRoutine();
  } else if (MainGameMode::Remove(cost)) {
    RewardRoutine();
  }
}

void UIShopEntry::OnAdResult(bool a_success) {
  if (!a_success) return;
  AdWatchCount();
  RewardRoutine();
}

// Counts a watch by adding one AD_WATCH item under the entry's id. Entries without a limit are not
// counted.
void UIShopEntry::AdWatchCount() {
  std::int32_t remained = 0;
  std::string text;
  if (!IsAdCapped(remained, text)) return;
  MainGameMode::Add(Ferrule::Item(Type::AD_WATCH, m_data->id, 1));
}

void UIShopEntry::RewardRoutine() {
  if (!m_data) return;
  // The list is copied: a grant may reach a listener that begins this entry anew.
  const std::vector<Ferrule::Item> rewards = m_data->reward;
  for (const Ferrule::Item& reward : rewards) MainGameMode::Add(reward);
  RewardRoutineUIOnly();
}

// Plays the flying rewards and the sound without adding any item. The purchase event calls it
// directly, so granting here would pay out twice on the RewardRoutine path.
void UIShopEntry::RewardRoutineUIOnly() {
  if (!m_data) return;
  const engine::Vec3 start = Owner().GetTransform().Position();
  for (const Ferrule::Item& reward : m_data->reward) UIMain::ShowResVFXUI(&reward, start, 1.0f);
  Ferrule::Audio::PlaySound(Constants::Sounds::CURRENCY_ADD, -1, Ferrule::Audio::ESFXType::UI);
}

void UIShopEntry::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  // The product id of a purchase is the entry's id, so other entries ignore the event.
  if (a_success && m_data && !a_sku.empty() && a_sku == m_data->id) RewardRoutineUIOnly();
}

void UIShopEntry::OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t, bool) {
  if (!m_data) return;
  const Ferrule::Item& cost = m_data->cost;
  // Compares types and not ids, so a change to another item of the cost's type also refreshes.
  // AD_WATCH items are tested separately because a counted watch changes what is left of the
  // limit.
  if (a_item.type == cost.type || (cost.id == Id::AD_WATCH && a_item.type == Type::AD_WATCH)) Refresh();
}

void UIShopEntry::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum&) {
  // Big numbers are matched by id as well, so a change in one currency leaves entries priced in
  // another alone.
  if (m_data && m_data->cost.type == Type::BIGNUM && a_current.id == m_data->cost.id) Refresh();
}

}  // namespace game
