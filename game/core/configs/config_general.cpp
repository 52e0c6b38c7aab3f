/*
 * Loads the general settings and computes what depends on them: experience bounds, the rewards of
 * a paid offer and the outcome of a stage reset. Read goes through the fields in turn, keeps the
 * member defaults for optional ones left out, and stops at the first bad value, reporting it at
 * its place in the JSON. The lookups work on the public fields, which can also be filled by hand,
 * so they repeat some checks that Read has already made.
 */
#include "game/core/configs/config_general.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "game/core/configs/config_math.h"
#include "game/core/constants/constants.h"

namespace game {
namespace {

bool IsBlank(std::string_view a_text) {
  // isspace is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast.
  return std::all_of(a_text.begin(), a_text.end(), [](char a_char) { return std::isspace(static_cast<unsigned char>(a_char)); });
}

std::vector<Ferrule::Item> ReadAmounts(const ConfigNode& a_node) {
  std::vector<Ferrule::Item> items;
  for (const ConfigNode& element : a_node.AsArray()) {
    items.push_back(ReadItem(element));
    if (items.back().amount < 0) element.Fail("an amount cannot be negative");
  }
  return items;
}

// A missing key returns a_default unchecked; the callers pass the field's own initial value, so
// the defaults are written in one place.
std::int32_t ReadStage(ConfigObject& a_object, std::string_view a_key, std::int32_t a_default) {
  const std::optional<ConfigNode> node = a_object.Find(a_key);
  if (!node) return a_default;
  const std::int32_t stage = node->AsInt();
  if (stage < 0) node->Fail("an unlock stage is 0 or more");
  return stage;
}

}  // namespace

std::pair<std::int32_t, std::int32_t> Config_General::GetLevelBounds(std::int32_t a_level) const {
  // The sum is made in 64 bits because adding 1 to the largest 32-bit level would overflow.
  const float upper = playerXPLevelsFunction.Value(static_cast<float>(static_cast<std::int64_t>(a_level) + 1));
  return {0, RoundToInt32(upper)};
}

std::optional<std::vector<Ferrule::Item>> Config_General::GetInAppPurchasesRewards(std::string_view a_sku) const {
  if (a_sku.empty() || IsBlank(a_sku) || !m_inAppPurchasesRewards) return std::nullopt;
  for (const std::optional<Ferrule::ItemsList>& list : *m_inAppPurchasesRewards) {
    // The size test comes before front(), which needs a non-empty list, and also skips lists that
    // hold a key but no reward.
    if (!list || list->items.size() < 2) continue;
    if (list->items.front().type != a_sku) continue;
    return std::vector<Ferrule::Item>(list->items.begin() + 1, list->items.end());
  }
  return std::nullopt;
}

bool Config_General::GetResetRewardAndLevel(std::int32_t a_stage, Ferrule::BigNum& o_reward, std::int32_t& o_newStage) const {
  // Both outputs are set before the first return, so the caller gets defined values on refusal
  // too. a_stage is a copy, so o_newStage may be the same variable the caller passed as the stage.
  o_newStage = a_stage;
  o_reward = Ferrule::BigNum(Constants::Item::Id::SPHERE, 0);
  if (a_stage < resetStageUnlockAtStage) return false;
  // From stage 120 with an unlock stage of 50 the target is max(50, 60) = 60 and the reward 60² ×
  // 120 = 432000. From stage 60 the target is 50 and the reward 10² × 60 = 6000.
  const std::int32_t target = std::max(resetStageUnlockAtStage, a_stage / 2);
  o_newStage = target;
  const mpz_class gained = mpz_class(a_stage) - target;
  // At exactly the unlock stage nothing is gained, so the reset succeeds with a reward of 0. The
  // test also keeps a hand-set negative stage, whose half is larger than itself, from yielding a
  // negative reward.
  if (gained > 0) o_reward.amount = gained * gained * a_stage;
  return true;
}

Config_General Config_General::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_General general;
  general.initialItems = ReadAmounts(root.Get("initialItems"));

  const ConfigNode curve = root.Get("playerXPLevelsFunction");
  // The curve must be stored before the check, because GetLevelBounds reads the member. Testing
  // level 0 is enough: with a and b not negative, later bounds cannot be lower. A negative c is
  // fine while a + b + c still rounds to 1 or more.
  general.playerXPLevelsFunction = ReadQuadratic(curve);
  const Ferrule::QuadraticFunction& xp = general.playerXPLevelsFunction;
  // Each level needs more than nothing, and never less than the one before.
  if (xp.a < 0.0f || xp.b < 0.0f || general.GetLevelBounds(0).second < 1) {
    curve.Fail("the first level needs a bound of 1 or more and the bounds must not fall (a, b not negative)");
  }

  general.dalyRewards = ReadAmounts(root.Get("dalyRewards"));
  for (const ConfigNode& element : root.Get("initialMissions").AsArray()) {
    general.initialMissions.push_back(OrvaneConfig_Missions::ReadMission(element));
  }
  general.boostsUnlockAtStage = ReadStage(root, "boostsUnlockAtStage", general.boostsUnlockAtStage);
  general.idleDropUnlockAtStage = ReadStage(root, "idleDropUnlockAtStage", general.idleDropUnlockAtStage);
  general.resetStageUnlockAtStage = ReadStage(root, "resetStageUnlockAtStage", general.resetStageUnlockAtStage);
  general.raidUnlockAtStage = ReadStage(root, "raidUnlockAtStage", general.raidUnlockAtStage);
  general.partnersUnlockAtStage = ReadStage(root, "partnersUnlockAtStage", general.partnersUnlockAtStage);
  if (const std::optional<ConfigNode> duration = root.Find("autoBuyMergeDurationInSeconds")) {
    general.autoBuyMergeDurationInSeconds = duration->AsInt();
    if (general.autoBuyMergeDurationInSeconds < 1) duration->Fail("a timed feature lasts 1 second or more");
  }

  general.m_inAppPurchasesRewards.emplace();
  for (const ConfigNode& element : root.Get("m_inAppPurchasesRewards").AsArray()) {
    Ferrule::ItemsList list = ReadItemsList(element);
    if (list.items.size() < 2) element.Fail("a reward list needs its product-id item and at least one reward");
    // Counting starts at 1 because item 0 is the key, whose amount is not a reward and may be 0.
    for (std::size_t index = 1; index < list.items.size(); ++index) {
      if (list.items[index].amount < 1) FailAt(FieldPath(IndexPath(FieldPath(element.Path(), "items"), index), "amount"),
                                               "a reward amount must be 1 or more");
    }
    // The lookup stops at the first match, so a second list for the same product could never be
    // reached. Lists stored here hold a value and at least two items, which is why earlier is read
    // without a test.
    for (const std::optional<Ferrule::ItemsList>& earlier : *general.m_inAppPurchasesRewards) {
      if (earlier->items.front().type == list.items.front().type) {
        FailAt(FieldPath(IndexPath(FieldPath(element.Path(), "items"), 0), "type"),
               fmt::format("the product id \"{}\" has a reward list already", list.items.front().type));
      }
    }
    general.m_inAppPurchasesRewards->push_back(std::move(list));
  }
  root.Finish();
  return general;
}

}  // namespace game
