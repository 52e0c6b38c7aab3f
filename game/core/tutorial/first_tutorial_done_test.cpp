#include "game/core/tutorial/first_tutorial_done.h"

#include <gmock/gmock.h>

#include <string>

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/core/tutorial/hints_0.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
using ::testing::IsEmpty;

class FirstTutorialDoneTest : public testing::GameCoreTest {
 protected:
  const std::string m_key{Constants::SaveKey::MAIN_ITEM_STORE};
  const std::string m_scrambledKey = m_key + "_cr";
};

TEST_F(FirstTutorialDoneTest, ANewGameIsStoredWithItsInitialItemsAndTheFirstTutorialDone) {
  StoreFirstTutorialDone();
  m_stored.Restart();  // it is committed

  Ferrule::ItemStore stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(m_key, stored), Ferrule::StoredRead::Loaded);
  const Ferrule::Item* hint = stored.Get(Type::HINT, "0");
  ASSERT_NE(hint, nullptr) << "the hint entry stays, at 0, as the tutorial's end leaves it";
  EXPECT_EQ(hint->amount, 0);
  for (const Ferrule::Item& item : Configs().general.initialItems) {
    if (item.type == Type::HINT) continue;
    const bool elsewhere = item.type == Type::BIGNUM || item.type == Type::EQUIPMENT;
    // Big numbers and the board's equipment have stores of their own, built as in a new game.
    EXPECT_EQ(stored.Get(item.type, item.id) != nullptr, !elsewhere) << item.type << "/" << item.id;
    if (!elsewhere) {
      EXPECT_EQ(stored.GetCopy(item.type, item.id).amount, item.amount) << item.type << "/" << item.id;
    }
  }

  ASSERT_TRUE(StartPlaying());
  EXPECT_FALSE(Hints_0::InProgress());
  EXPECT_TRUE(MainGameMode::SaveFlag()) << "the game saves from its first frame";
}

// A stored record, whatever state it is in, is the player's: it is neither replaced nor read
// here, so a damaged one is named and kept aside by the game's own read, once.
TEST_F(FirstTutorialDoneTest, AnythingStoredUnderTheItemRecordIsLeftAsItIs) {
  Ferrule::ItemStore played;
  played.Add(Ferrule::Item(Type::HINT, "0", 1), false);
  played.Add(Ferrule::Item(Type::STAGE, Constants::Item::Id::COMMON, 40), false);
  ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(m_key, played));
  const std::string savedGame = m_stored.DiskString(m_scrambledKey);
  engine::Prefs::DeleteKey(m_scrambledKey);

  const struct {
    const char* label;
    std::string key;
    std::string text;
  } cases[] = {
      {"a saved game still in its tutorial", m_scrambledKey, savedGame},
      {"damaged text", m_scrambledKey, "%%not base64%%"},
      {"another install's record", m_scrambledKey, Ferrule::XOREncryption::Encrypt("{\"Data\":[]}", "another install's key")},
      {"the older plain form", m_key, R"({"Data":[{"type":"HINT","id":"0","amount":1}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Prefs::SetString(c.key, c.text);
    ASSERT_TRUE(engine::Prefs::Save());
    m_stored.Restart();
    engine::LogCapture log;

    StoreFirstTutorialDone();
    m_stored.Restart();

    EXPECT_EQ(m_stored.DiskString(c.key), c.text);
    EXPECT_EQ(engine::Prefs::HasKey(m_scrambledKey), c.key == m_scrambledKey) << "no second record beside it";
    EXPECT_FALSE(engine::Prefs::HasKey(m_key + "_unreadable"));
    EXPECT_THAT(log.Entries(), IsEmpty());
    engine::Prefs::DeleteKey(c.key);
    ASSERT_TRUE(engine::Prefs::Save());
  }
}

}  // namespace
}  // namespace game
