/*
 * Computes stages from chain generators, and reads those generators from JSON. Config_Stages::Get
 * finds a generator through the id index, and Generate combines its curves with an environment's
 * visual set, the best stage and a random source. The short Generate takes the visuals from the
 * configuration root and the best stage from a reader shared by the whole process, so both should
 * be in place before stages are asked for. Read checks the curves against the formulas that will
 * use them; generators filled in by hand skip those checks.
 */
#include "game/core/configs/config_stages.h"

#include <fmt/format.h>

#include "game/core/bigdouble/big_double.h"
#include "game/core/configs/config_math.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Id = Constants::Item::Id;

// The one reader slot, shared by SetBestStageReader and BestStage. As a local static it is
// constructed on first use, so installing a reader does not depend on the initialization order of
// other files.
std::function<std::int32_t()>& BestStageReader() {
  static std::function<std::int32_t()> reader;
  return reader;
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal: "RA"
// does not start with "RAID_".
bool StartsWith(std::string_view a_text, std::string_view a_prefix) { return a_text.substr(0, a_prefix.size()) == a_prefix; }

// int(b^n) through the decimal big numbers, as the stage and cost formulas take it.
mpz_class PowerToInteger(float a_base, std::int32_t a_power) {
  // The fraction is cut off after the power is taken, not before: 1.5^3 = 3.375 gives 3.
  return BigDouble::Pow(BigDouble(static_cast<double>(a_base)), a_power).ToBigInteger();
}

// One big-number kill reward of a chain (see GetEnemyKillRewards).
mpz_class KillRewardAmount(std::string_view a_stageId, const Ferrule::QuadraticFunction& a_f, std::int32_t a_n,
                           std::int32_t a_bestStage) {
  const float n = static_cast<float>(a_n);
  // Both factors are truncated before they are multiplied, so the reward rises in steps: a = 2.5,
  // b = 4, n = 10 gives 2 × trunc(3.5) = 6.
  if (a_stageId == Id::COMMON) return TruncateToBigInteger(a_f.a) * TruncateToBigInteger(n / a_f.b + 1.0f);
  // The curve plays no part here, which is why ReadKillReward leaves it unchecked for this chain.
  // The product is a big integer, so a high stage cannot overflow.
  if (a_stageId == Id::RAID_PARTNER) return mpz_class(2) * a_n + 1;
  if (a_stageId == Id::RAID_XP || a_stageId == Id::RAID_SOFT) {
    mpz_class amount = TruncateToBigInteger(a_f.a);
    // At stage 0 the power is 1, so leaving it out changes nothing.
    if (a_n >= 1) {
      const BigDouble power = BigDouble::Pow(BigDouble(static_cast<double>(a_f.b)), a_n);
      // Cutting a factor such as 1.5 to a whole number would give 1 and hide the growth of the
      // early stages. From 2 on only the whole part counts: with a = 5 and b = 1.5, stage 2 has
      // 2.25 and gives 5 × 2 = 10.
      if (power < BigDouble(2.0, 0)) {
        // A factor below 2 counts to three decimals.
        amount *= (power * BigDouble(1000.0, 0)).ToBigInteger();
        // The division comes after the multiplication; dividing the scaled factor first would lose
        // its decimals.
        mpz_tdiv_q_ui(amount.get_mpz_t(), amount.get_mpz_t(), 1000);
      } else {
        amount *= power.ToBigInteger();
      }
    }
    // A c of 0 or less switches the best-stage factor off and avoids the division. With c = 10,
    // best stages 0 to 9 multiply by 1 and 10 to 19 by 2.
    if (a_f.c > 0.0f) amount *= TruncateToBigInteger(static_cast<float>(a_bestStage) / a_f.c + 1.0f);
    return amount;
  }
  // The rule for every other raid id. Here the sum is truncated once: a = 2.5, b = 4, n = 2 gives
  // trunc(3.0) = 3, where truncating each part would give 2.
  return TruncateToBigInteger(a_f.a + n / a_f.b);
}

}  // namespace

// The amount written in the configuration is replaced, not added to; the item's other fields are
// kept.
Ferrule::Item ItemFunctionPair::At(std::int32_t a_stage) const {
  Ferrule::Item copy = item;
  copy.amount = RoundToInt32(function.Value(static_cast<float>(a_stage)));
  return copy;
}

mpz_class StageDataGenerator::GetStageHPPerUnit(const Ferrule::QuadraticFunction& a_coefficients, std::int32_t a_stageNum) {
  // The stage number is itself a factor, so stage 0 has only trunc(c), whatever a and b are. With
  // a = 2, b = 1.5, c = 10, stage 3 has 2 × 3 × 3 + 10 = 28.
  return TruncateToBigInteger(a_coefficients.a) * a_stageNum * PowerToInteger(a_coefficients.b, a_stageNum) +
         TruncateToBigInteger(a_coefficients.c);
}

void StageDataGenerator::GetEnemyKillRewards(std::string_view a_stageId, std::int32_t a_stageNum, std::int32_t a_maxStage,
                                             std::vector<Ferrule::BigNum>& o_bigReward,
                                             std::vector<Ferrule::Item>& o_reward) const {
  o_bigReward.clear();
  o_reward.clear();
  // Each pair goes to exactly one list: BIGNUM items follow the truncating rules of their chain,
  // other items the rounded curve. Order within each list follows the configuration.
  for (const ItemFunctionPair& pair : enemyKilLReward) {
    if (pair.item.type != Constants::Item::Type::BIGNUM) {
      o_reward.push_back(pair.At(a_stageNum));
      continue;
    }
    o_bigReward.emplace_back(pair.item.id, KillRewardAmount(a_stageId, pair.function, a_stageNum, a_maxStage));
  }
}

std::optional<StageData> StageDataGenerator::Generate(std::int32_t a_number) const {
  const OrvaneConfigs* root = OrvaneConfigs::I();
  if (!root) return std::nullopt;
  return Generate(a_number, &root->stageVisuals, Config_Stages::BestStage(), Ferrule::RandomSource::Default());
}

std::optional<StageData> StageDataGenerator::Generate(std::int32_t a_number, const Config_StageVisuals* a_visuals,
                                                      std::int32_t a_bestStage, Ferrule::RandomSource& a_random) const {
  // These two cases return quietly, while the configuration problems below are logged. Refusing
  // negative numbers here also keeps the environment index below valid.
  if (!a_visuals || a_number < 0) return std::nullopt;
  if (environments.empty()) {
    engine::Log::Error(fmt::format("Stage chain \"{}\" has no environment; stage {} cannot be made.", id, a_number));
    return std::nullopt;
  }
  // Cycles below 2 change the environment at every stage, which also avoids dividing by 0. With
  // cycle 5 and three environments, stage 12 is in block 2 and takes the third, and stage 17 is in
  // block 3 and takes the first again.
  const std::int32_t block = bossCycle >= 2 ? a_number / bossCycle : a_number;
  const std::string& envName = environments[static_cast<std::size_t>(block) % environments.size()];
  const StageVisualData* visual = a_visuals->Get(envName);
  if (!visual) {
    engine::Log::Error(fmt::format("Stage chain \"{}\" names the environment \"{}\", which has no visual set.", id, envName));
    return std::nullopt;
  }

  StageData stage;
  stage.id = id;
  stage.num = a_number;
  stage.envId = visual->id;
  stage.hpPerUnit = GetStageHPPerUnit(hpFunction, a_number);
  stage.unitsAmount = RoundToInt32(enemiesAmountFunction.Value(static_cast<float>(a_number)));
  stage.unitsVisuals = visual->unitsVisuals;
  // Bosses close each environment block; the first two stages never have one.
  if (a_number >= 2 && bossCycle >= 1 && (static_cast<std::int64_t>(a_number) + 1) % bossCycle == 0) {
    // The boss has the health of all the stage's units together: 28 each for 3 units gives 84. The
    // cycle test adds 1 in 64 bits so that the highest stage number cannot overflow.
    stage.bossHp = stage.hpPerUnit * stage.unitsAmount;
    // A set without boss visuals still gives a boss with health, so bossHp and not bossVisual
    // tells whether a stage has one. The random source is used only when there is a visual to
    // choose.
    if (!visual->bossIds.empty()) {
      const int pick = a_random.RangeInt(0, static_cast<int>(visual->bossIds.size()));
      // Should the source return the size itself, entry 0 is taken instead of reading past the
      // end.
      stage.bossVisual = visual->bossIds[static_cast<std::size_t>(pick) < visual->bossIds.size() ? pick : 0];
    }
  }
  for (const ItemFunctionPair& pair : stageCompleteReward) stage.stageCompleteReward.push_back(pair.At(a_number));
  GetEnemyKillRewards(id, a_number, a_bestStage, stage.enemyUnitKillBigReward, stage.enemyUnitKillReward);
  if (enterCost) stage.enterCost = enterCost->At(a_number);
  return stage;
}

void Config_Stages::Build() {
  if (!data) return;
  m_generatorsTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::string& id = (*data)[index].id;
    if (!m_generatorsTable->emplace(id, index).second) engine::Log::Error("Duplicated entry with id " + id + "! Skipping...");
  }
}

const StageDataGenerator* Config_Stages::Find(std::string_view a_id) const {
  if (!m_generatorsTable || !data) return nullptr;
  const auto it = m_generatorsTable->find(std::string(a_id));
  if (it == m_generatorsTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

std::optional<StageData> Config_Stages::Get(std::string_view a_id, std::int32_t a_stageNum) const {
  const StageDataGenerator* generator = Find(a_id);
  if (!generator) return std::nullopt;
  return generator->Generate(a_stageNum);
}

// Walks the list and not the index, so it works before Build and includes repeated ids. An empty
// result means data without raids. The pointers are valid only until data changes.
std::optional<std::vector<const StageDataGenerator*>> Config_Stages::GetRaidGenerators() const {
  if (!data) return std::nullopt;
  std::vector<const StageDataGenerator*> raids;
  for (const StageDataGenerator& generator : *data) {
    if (StartsWith(generator.id, Constants::Prefix::RAID)) raids.push_back(&generator);
  }
  return raids;
}

void Config_Stages::SetBestStageReader(std::function<std::int32_t()> a_reader) { BestStageReader() = std::move(a_reader); }

std::int32_t Config_Stages::BestStage() {
  const std::function<std::int32_t()>& reader = BestStageReader();
  // Calling an empty std::function would throw, hence the test. Installing an empty reader brings
  // back the 0.
  return reader ? reader() : 0;
}

namespace {

// A curve that never gives a negative amount at a stage of 0 or more.
void RequireNotNegative(const ConfigNode& a_node, const Ferrule::QuadraticFunction& a_f, std::string_view a_what) {
  // Looking at the signs is enough because stage numbers start at 0. It is stricter than checking
  // early stages: 5 − 0.1n is refused, since it turns negative after stage 50.
  if (a_f.a < 0.0f || a_f.b < 0.0f || a_f.c < 0.0f) {
    a_node.Fail(fmt::format("a negative {} curve (a, b and c must be 0 or more)", a_what));
  }
}

// The pair and the node of its curve, for the checks that follow.
std::pair<ItemFunctionPair, ConfigNode> ReadPair(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  ItemFunctionPair pair;
  pair.item = ReadItem(object.Get("item"));
  const ConfigNode function = object.Get("function");
  pair.function = ReadQuadratic(function);
  object.Finish();
  return {std::move(pair), function};
}

// The branches mirror KillRewardAmount, so a change to a chain's formula needs the matching check
// here. The c of RAID_XP and RAID_SOFT is left free because 0 or less merely turns the best-stage
// factor off.
void ReadKillReward(const ConfigNode& a_node, const std::string& a_chain, StageDataGenerator& o_generator) {
  auto [pair, function] = ReadPair(a_node);
  const Ferrule::QuadraticFunction& f = pair.function;
  if (pair.item.type != Constants::Item::Type::BIGNUM) {
    RequireNotNegative(function, f, "reward");
  } else if (a_chain == Id::RAID_XP || a_chain == Id::RAID_SOFT) {
    if (f.a < 0.0f) function.Fail("a negative reward curve (a must be 0 or more)");
    if (f.b <= 0.0f) function.Fail(fmt::format("the power base b must be above 0, found {}", f.b));
  } else if (a_chain != Id::RAID_PARTNER) {
    if (f.a < 0.0f) function.Fail("a negative reward curve (a must be 0 or more)");
    if (f.b <= 0.0f) function.Fail(fmt::format("the reward divides the stage by b, which must be above 0, found {}", f.b));
  }
  o_generator.enemyKilLReward.push_back(std::move(pair));
}

StageDataGenerator ReadGenerator(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  StageDataGenerator generator;
  const ConfigNode id = object.Get("id");
  generator.id = id.AsId();
  const bool raid = StartsWith(generator.id, Constants::Prefix::RAID);
  // Any id with the raid prefix is accepted; one without a formula of its own gets the general
  // kill-reward rule.
  if (generator.id != Id::COMMON && !raid) id.Fail(fmt::format("\"{}\" is neither COMMON nor a RAID_ chain", generator.id));

  const ConfigNode hp = object.Get("hpFunction");
  generator.hpFunction = ReadQuadratic(hp);
  if (generator.hpFunction.a < 0.0f) hp.Fail("a negative health curve (a must be 0 or more)");
  if (generator.hpFunction.b <= 0.0f) hp.Fail(fmt::format("the power base b must be above 0, found {}", generator.hpFunction.b));
  // Stage 0 has exactly trunc(c) health, so 0.9 would give enemies with none.
  if (generator.hpFunction.c < 1.0f) hp.Fail("the first stage's enemies need health: c must be 1 or more");

  const ConfigNode amount = object.Get("enemiesAmountFunction");
  generator.enemiesAmountFunction = ReadQuadratic(amount);
  // The start must survive rounding half to even: c = 0.5 rounds to 0 and is refused, 0.6 rounds
  // to 1. As a and b are not negative, later stages cannot fall below it.
  const Ferrule::QuadraticFunction& count = generator.enemiesAmountFunction;
  // A stage without enemies would never complete.
  if (count.a < 0.0f || count.b < 0.0f || RoundToInt32(count.c) < 1) {
    amount.Fail("every stage needs an enemy: c must round to 1 or more, a and b must not be negative");
  }

  for (const ConfigNode& element : object.Get("enemyKilLReward").AsArray()) ReadKillReward(element, generator.id, generator);

  const ConfigNode complete = object.Get("stageCompleteReward");
  bool advances = false;
  for (const ConfigNode& element : complete.AsArray()) {
    auto [pair, function] = ReadPair(element);
    RequireNotNegative(function, pair.function, "reward");
    // Testing stage 0 is enough: the line above has refused negative coefficients, so the curve
    // never falls later.
    if (pair.item.type == Constants::Item::Type::STAGE && pair.item.id == generator.id && pair.At(0).amount >= 1) advances = true;
    generator.stageCompleteReward.push_back(std::move(pair));
  }
  // Completion rewards are the only thing that moves a chain on.
  if (!advances) complete.Fail(fmt::format("needs the item STAGE / {} of at least 1, or the chain never advances", generator.id));

  const ConfigNode cycle = object.Get("bossCycle");
  generator.bossCycle = cycle.AsInt();
  // 0 is valid and means a chain without bosses.
  if (generator.bossCycle < 0) cycle.Fail(fmt::format("a boss cycle must be 0 or more, found {}", generator.bossCycle));

  const ConfigNode environments = object.Get("environments");
  for (const ConfigNode& element : environments.AsArray()) generator.environments.push_back(element.AsId());
  if (generator.environments.empty()) environments.Fail("a chain needs at least one environment");

  // Find reports null as absent, so a raid with "enterCost": null is refused as well. For COMMON
  // the cost is optional.
  if (const std::optional<ConfigNode> cost = object.Find("enterCost")) {
    auto [pair, function] = ReadPair(*cost);
    RequireNotNegative(function, pair.function, "cost");
    generator.enterCost = std::move(pair);
  } else if (raid) {
    // An absent member has no node to fail on, so its path is put together by hand.
    FailAt(FieldPath(a_node.Path(), "enterCost"), "a raid is entered with a key and needs an enter cost");
  }
  object.Finish();
  return generator;
}

}  // namespace

Config_Stages Config_Stages::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Stages table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    StageDataGenerator generator = ReadGenerator(element);
    for (const StageDataGenerator& earlier : *table.data) {
      if (earlier.id == generator.id) FailAt(FieldPath(element.Path(), "id"), fmt::format("\"{}\" is listed twice", generator.id));
    }
    table.data->push_back(std::move(generator));
  }
  root.Finish();
  // Has to come before the check for COMMON, because Find gives null without an index.
  table.Build();
  if (!table.Find(Id::COMMON)) list.Fail("the COMMON chain is missing");
  return table;
}

}  // namespace game
