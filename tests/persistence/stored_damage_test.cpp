// A start of the game over a save in which one stored record was damaged: the record is
// named in one error, its damaged text is kept aside, and the game plays on from the rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/items/items_list.h"
#include "framework/persistence/cipher_key_settings.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "game/core/constants/constants.h"
#include "framework/missions/missions_controller.h"
#include "game/battle/squad/squad_data.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/launch/game_instance.h"
#include "game/core/offers/offer_completion.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/offers/ui/offer_templates.h"
#include "game/progression/rewards/local_dates.h"
#include "game/progression/upgrades/ui_reset_upgrades.h"
#include "game/progression/rewards/daily_reward_controller.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "tests/persistence/game_runs.h"

namespace {

using Ferrule::Item;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;
namespace Key = game::Constants::SaveKey;

using orvane_e2e::GameRuns;
constexpr int kStageReached = 23;
const mpz_class kSoftGained("700000000000000000000000");

std::string CipherKey() {
  return std::string(Ferrule::testing::StoredValuesScope::kInstallId) + std::string(Ferrule::kCipherKeyPiece);
}

struct PlayedGame {
  engine::PrefsTable save;           // everything it had committed
  std::vector<std::string> errors;  // what a start over that save logs when nothing is damaged
};

// A game played for a while, made once for all cases.
const PlayedGame& Played() {
  static const PlayedGame played = [] {
    PlayedGame made;
    GameRuns runs;
    {
      engine::LogCapture quiet;
      if (!runs.Launch()) return made;
      game::MainGameMode::Add(Item(Type::STAGE, Id::COMMON, kStageReached), true);
      game::MainGameMode::Add(Ferrule::BigNum(Id::SOFT, kSoftGained), true);
      game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 2), true);
      if (game::ForgeController* forge = game::ForgeController::Live()) forge->Forge();
      // A bought 30-day bundle and the purchase records.
      game::MainGameMode::Add(Item(Type::INAPP, Id::VIP, 1), true);
      game::DailyRewardController::ExtendInAppTimer(Id::VIP);
      game::GameInstance::SetHasAnyPurchases(true);
      game::GameInstance::SetCurrentInAppPartnerPurchaseProgress("PARTNER_1");
      // The forge offer as its buy button stores it, and a reset of the upgrades today.
      if (game::ForgeController* forge = game::ForgeController::Live()) {
        Ferrule::ItemsList offer;
        offer.items = forge->GenerateOffer(2, 1);
        Ferrule::Persistence::SaveEncrypted(Key::CURRENT_FORGE_OFFER, offer);
      }
      game::LocalDates::Save(Key::RESET_UPGRADES_TIMER, engine::DateTime::Now());
      runs.RunFor(8.0);
      // The squad and the missions are first stored when they change; store them as they are.
      if (const std::optional<game::SquadData> squad = game::SquadData::Load()) game::SquadData::Save(*squad);
      if (Ferrule::MissionsController* missions = game::MainGameMode::Live()->MissionsBase()) missions->Save();
      game::MainGameMode::Save();
      runs.Quit();
    }
    made.save = runs.Stored().Disk();
    engine::LogCapture log;
    if (runs.Launch()) runs.RunFor(5.0);
    made.errors = log.Errors();
    return made;
  }();
  return played;
}

// Number tokens of JSON text, outside strings, each replaced by what a_change makes of it.
std::string MapNumbers(const std::string& a_json, const std::function<std::string(const std::string&)>& a_change) {
  std::string out;
  bool inString = false;
  for (std::size_t i = 0; i < a_json.size();) {
    const char c = a_json[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < a_json.size()) out += a_json[++i];
      else if (c == '"') inString = false;
      ++i;
    } else if (c == '"') {
      inString = true;
      out += c;
      ++i;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i + 1;
      while (end < a_json.size() && std::string_view("0123456789.eE+-").find(a_json[end]) != std::string_view::npos) ++end;
      out += a_change(a_json.substr(i, end - i));
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string Scramble(const std::string& a_json) { return Ferrule::XOREncryption::Encrypt(a_json, CipherKey()); }

// A damage makes the damaged stored text from the stored text and its JSON; none when it
// changes nothing in this record.
struct Damage {
  const char* name;
  std::function<std::optional<std::string>(const std::string& a_stored, const std::string& a_json)> apply;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"BitFlipInTheStoredText",
       [](const std::string& a_stored, const std::string&) -> std::optional<std::string> {
         std::string text = a_stored;
         text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x80);
         return text;
       }},
      {"BitFlipInTheRecordsFirstByte",
       [](const std::string&, const std::string& a_json) -> std::optional<std::string> {
         std::string json = a_json;
         json[0] = static_cast<char>(json[0] ^ 0x40);
         return Scramble(json);
       }},
      {"TruncatedStoredText",
       [](const std::string& a_stored, const std::string&) -> std::optional<std::string> {
         return a_stored.substr(0, a_stored.size() / 2);
       }},
      {"TruncatedRecord",
       [](const std::string&, const std::string& a_json) -> std::optional<std::string> {
         return Scramble(a_json.substr(0, std::max<std::size_t>(1, a_json.size() / 2)) + (a_json.size() < 3 ? "," : ""));
       }},
      {"EmptyText", [](const std::string&, const std::string&) -> std::optional<std::string> { return std::string(); }},
      {"Base64OfInvalidJson",
       [](const std::string&, const std::string&) -> std::optional<std::string> { return Scramble("{\"Data\": [1, 2,"); }},
      {"JsonOfTheWrongShape",
       [](const std::string&, const std::string& a_json) -> std::optional<std::string> {
         return Scramble(a_json[0] == '[' ? "{\"items\": 3}" : "[\"wrong\", {\"shape\": true}]");
       }},
      {"ATenThousandDigitNumber",
       [](const std::string&, const std::string& a_json) -> std::optional<std::string> {
         const std::string huge(10000, '9');
         const std::string json = MapNumbers(a_json, [&](const std::string&) { return huge; });
         return Scramble(json == a_json ? huge : json);
       }},
      {"NegativeAmounts",
       [](const std::string&, const std::string& a_json) -> std::optional<std::string> {
         const std::string json = MapNumbers(a_json, [](const std::string& a_number) {
           return a_number[0] == '-' || a_number.find_first_not_of("0.") == std::string::npos ? a_number : "-" + a_number;
         });
         if (json == a_json) return std::nullopt;
         return Scramble(json);
       }},
  };
  return damages;
}

// The stored records of a played game. The first ones hold the progress checked below.
const std::vector<std::string>& Records() {
  static const std::vector<std::string> records = {
      Key::MAIN_ITEM_STORE,
      Key::MAIN_BIGNUM_STORE,
      Key::CELLS,
      Key::SQUAD_DATA,
      Key::BOOSTS,
      Key::MISSIONS,
      game::ForgeController::kSaveKey,
      Key::IDLE_DROP_LAST_REWARD_TIME,
      Key::DAILY_RAID_REWARD_LAST_TIME,
      Key::AD_CAPS_RESET_LAST_TIME,
      Key::WEEKLY_REWARD_RESET_TIME,
      Key::LEADERBOARD_UPLOADED_ONCE,
      game::DailyRewardController::InAppEndTimeKey(Id::VIP),
      Key::PURCHASE_FLAG,
      Key::CURRENT_PARTNER_PURCHASE_PROGRESS,
      Key::CURRENT_FORGE_OFFER,
      Key::RESET_UPGRADES_TIMER,
  };
  return records;
}

std::string RecordOf(const std::string& a_storedKey) { return a_storedKey.substr(0, a_storedKey.size() - 3); }

bool IsRecordKey(const std::string& a_key) { return a_key.size() > 3 && a_key.ends_with("_cr"); }

TEST(StoredDamage, APlayedGameStoresEveryRecordTheDamageCasesCover) {
  std::vector<std::string> stored;
  for (const auto& [key, value] : Played().save) {
    if (IsRecordKey(key)) stored.push_back(RecordOf(key));
  }
  std::vector<std::string> covered = Records();
  std::sort(stored.begin(), stored.end());
  std::sort(covered.begin(), covered.end());
  EXPECT_EQ(stored, covered) << "a record a played game stores needs its damage cases";
}

struct DamageCase {
  std::string record;
  const Damage* damage;
};

void PrintTo(const DamageCase& a_case, std::ostream* o_out) { *o_out << a_case.record << " " << a_case.damage->name; }

class StoredDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StoredDamageTest, TheRecordIsNamedKeptAsideAndTheGamePlaysOnFromTheRest) {
  const engine::PrefsTable& save = Played().save;
  const std::string& record = GetParam().record;
  const std::string storedKey = record + "_cr";
  ASSERT_TRUE(save.contains(storedKey)) << "the played game stored " << record;
  const std::string stored = std::get<std::string>(save.find(storedKey)->second);
  const std::optional<std::string> json = Ferrule::XOREncryption::Decrypt(stored, CipherKey());
  ASSERT_TRUE(json && !json->empty());
  const std::optional<std::string> damaged = GetParam().damage->apply(stored, *json);
  if (!damaged) GTEST_SKIP() << "this damage changes nothing in " << record;

  GameRuns runs;
  for (const auto& [key, value] : save) {
    std::visit([&key](const auto& a_value) {
      using V = std::decay_t<decltype(a_value)>;
      if constexpr (std::is_same_v<V, int>) engine::Prefs::SetInt(key, a_value);
      else if constexpr (std::is_same_v<V, float>) engine::Prefs::SetFloat(key, a_value);
      else engine::Prefs::SetString(key, a_value);
    }, value);
  }
  engine::Prefs::SetString(storedKey, *damaged);
  ASSERT_TRUE(engine::Prefs::Save());
  runs.Stored().Restart();

  engine::LogCapture log;
  ASSERT_TRUE(runs.Launch()) << "the game starts";
  runs.RunFor(5.0);
  // The purchase records are read when shop entries are built, which a start need not do:
  // read them as the entries do.
  game::GameInstance::HasAnyPurchases();
  game::GameInstance::CurrentInAppPartnerPurchaseProgress();
  // So are the bought forge offer, when its purchase answers, and the reset day of the upgrades.
  if (record == Key::CURRENT_FORGE_OFFER) game::OfferCompletion::Complete(game::OfferTemplates::FORGE_OFFER_SKU, true);
  game::UIResetUpgrades::IsResetTimerElapsed();

  std::vector<std::string> aboutRecord;
  std::vector<std::string> others;
  for (const std::string& error : log.Errors()) {
    (error.find('"' + record + '"') != std::string::npos ? aboutRecord : others).push_back(error);
  }
  // Without a readable offer record the purchase is still granted, from a new offer, and says so.
  std::erase(others, "FORGE OFFER -> Unable to load reward! Generate the new one!");
  std::erase_if(others, [](const std::string& a_error) {
    return std::find(Played().errors.begin(), Played().errors.end(), a_error) != Played().errors.end();
  });
  EXPECT_EQ(others, std::vector<std::string>{}) << "no error but the damaged record's and those of any start";
  const std::string kept = engine::Prefs::GetString(record + "_unreadable", "(nothing)");
  // A ten-thousand-digit amount is a valid big number; a record that holds one loads it.
  const bool valid = GetParam().damage->name == std::string("ATenThousandDigitNumber") && aboutRecord.empty() &&
                     !engine::Prefs::HasKey(record + "_unreadable");
  if (!valid) {
    ASSERT_EQ(aboutRecord.size(), 1u) << "one error names " << record;
    EXPECT_NE(aboutRecord[0].find("kept"), std::string::npos) << aboutRecord[0];
    // A reader that read the record but refused parts of it may keep the text it read.
    EXPECT_TRUE(kept == *damaged || kept == Ferrule::XOREncryption::Decrypt(*damaged, CipherKey()))
        << "the damaged text is kept aside";
  }

  if (record != Key::MAIN_ITEM_STORE) {
    EXPECT_GE(game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), kStageReached) << "the stage reached";
  }
  if (record != Key::MAIN_BIGNUM_STORE) {
    EXPECT_GE(game::MainGameMode::GetBigNumAmount(Id::SOFT), kSoftGained) << "the coins earned";
  }
  for (const std::string& other : Records()) {
    if (other == record) continue;
    EXPECT_FALSE(engine::Prefs::HasKey(other + "_unreadable")) << other << " was read";
  }
  runs.Quit();
  if (!valid) {
    EXPECT_EQ(runs.Stored().DiskString(record + "_unreadable"), kept) << "what was kept aside is on disk";
  }
}

std::vector<DamageCase> AllCases() {
  std::vector<DamageCase> cases;
  for (const std::string& record : Records()) {
    for (const Damage& damage : Damages()) cases.push_back({record, &damage});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, StoredDamageTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& a_info) {
                           std::string name = a_info.param.record + "_" + a_info.param.damage->name;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
