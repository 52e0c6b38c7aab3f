/*
 * Checks the popup column from event to animation: which gains produce a popup and with what text,
 * how popups are reused, and how one fades and scales. Gains are made through the real item store
 * or raised on the forge's event, or Show is called directly. Shown then runs the frames a spawn
 * needs and reads the popups back, oldest first, so the newest is last.
 */
#include "game/progression/upgrades/ui_upgrade_popups.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/progression/upgrades/ui_upgrade_popup_message.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ferrule::Item;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The popups column with play begun; the forge is the fake one, whose events the hub relays.
class UpgradePopupsTest : public testing::TimedPlayTest {
 protected:
  UpgradePopupsTest() {
    RegisterUpgradeScreenTemplates();
    LoadEnglish();
    BuildMode();
    EXPECT_TRUE(RunUntilPlaying());
    engine::SceneObject* object = engine::Templates::Instantiate(kUpgradePopupsAddress);
    m_popups = object ? object->GetComponent<UIUpgradePopups>() : nullptr;
  }
  // "message | name" of each popup, oldest first, once the spawned ones have arrived.
  std::vector<std::string> Shown() {
    // Spawned popups arrive on a later frame; read at once, the list would miss them.
    Frames(2);
    std::vector<std::string> shown;
    for (const engine::Ref<UIUpgradePopupMessage>& panel : m_popups->Panels()) {
      const std::string name = panel->m_nameText->Owner().ActiveSelf() ? panel->m_nameText->Text() : "(no name)";
      // Attribute messages end in a space of their own and plain ones do not, hence "+10.0% |
      // Damage" but "+10%| (no name)" in the expectations.
      shown.push_back(panel->Description->Text() + "| " + name);
    }
    return shown;
  }
  static std::string Attribute(std::string_view a_id) { return Ferrule::Locale::GetText("SID_ATTRIBUTE_" + std::string(a_id)); }

  engine::Ref<UIUpgradePopups> m_popups;
};

TEST_F(UpgradePopupsTest, GainsOfTheTypesOfInterestShowWhatTheGainedLevelsAdd) {
  ASSERT_TRUE(m_popups);
  // Lets the in-app case past the type filter, so that it is the missing attribute text that stops
  // it.
  m_popups->m_typesOfInterest.push_back(Type::INAPP);
  struct Case {
    const char* name;
    Item before;  // stored first, unseen (the column is disabled meanwhile)
    Item added;
    std::vector<std::string> shown;
  };
  // The cases share one store, so levels pile up: DAMAGE is at 4 after the first case and at 9
  // once the removal case has stored its 5. This does no harm, as upgrades show only the change.
  // The gun cell shows its total, so its case builds up the level itself, 3 + 1 = 4.
  const Case cases[] = {
      {"an upgrade from 3 to 4 shows one level's worth", Item(Type::UPGRADE, "DAMAGE", 3), Item(Type::UPGRADE, "DAMAGE", 1),
       {"<sprite name=ATTRIBUTE_DAMAGE> +10.0% | " + Attribute("DAMAGE")}},
      {"a gun cell reaching level 4 shows the shared cell item at 4", Item(Type::CELL_UPGRADE_MERGE_OBJECT, "2", 3),
       Item(Type::CELL_UPGRADE_MERGE_OBJECT, "2", 1), {"<sprite name=ATTRIBUTE_DAMAGE> +60.0% | " + Attribute("DAMAGE")}},
      {"an income upgrade without attributes shows its plain value", Item(), Item(Type::UPGRADE, "INCOME_MF_SOFT", 2),
       {"<sprite name=BIGNUM_SOFT>+10%| (no name)"}},
      {"an artifact level", Item(), Item(Type::ARTIFACT, "MERGE_OBJECT_LEVEL", 1),
       {"<sprite name=EQUIPMENT_MERGE_OBJECT>Lv.+1| (no name)"}},
      {"a removal shows nothing", Item(Type::UPGRADE, "DAMAGE", 5), Item(Type::UPGRADE, "DAMAGE", -1), {}},
      {"a zero change shows nothing", Item(), Item(Type::UPGRADE, "DAMAGE", 0), {}},
      {"a type outside the list shows nothing", Item(), Item(Type::BOOST, "DAMAGE", 1), {}},
      {"an in-app item without attributes shows nothing", Item(), Item(Type::INAPP, Id::ADS_FREE, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A disabled column is unsubscribed, so storing the starting level makes no popup.
    m_popups->Owner().SetActive(false);
    if (!c.before.type.empty()) MainGameMode::Add(c.before, true);
    m_popups->Owner().SetActive(true);
    const std::vector<std::string> before = Shown();
    if (c.added.amount < 0) {
      // Remove takes a positive amount, so the case's -1 is turned into 1.
      MainGameMode::Remove(Item(c.added.type, c.added.id, -c.added.amount), false);
    } else {
      MainGameMode::Add(c.added, true);
    }
    const std::vector<std::string> shown = Shown();
    // Three panels at most, so a case's popup is the newest one.
    if (c.shown.empty()) {
      // Finished popups stay in the list, so it must be unchanged rather than empty; a reused
      // popup would also move to the end.
      EXPECT_EQ(shown, before) << "no popup spawned or reused";
    } else {
      ASSERT_FALSE(shown.empty());
      EXPECT_THAT(std::vector<std::string>{shown.back()}, ::testing::ElementsAreArray(c.shown));
    }
    // Let every popup finish so the next case starts from a quiet column.
    Frames(120);
  }
}

TEST_F(UpgradePopupsTest, EquippingABetterForgedPieceShowsTheLevelsGained) {
  ASSERT_TRUE(m_popups);
  IForgeController* forge = MainGameMode::Live()->FController();
  ASSERT_TRUE(forge);
  const Item worn(Type::EQUIPMENT, "FORGE_1", 5);
  const Item better(Type::EQUIPMENT, "FORGE_1", 7);
  forge->e_onForgeEquipItem.Raise(better, &worn);
  std::string name;
  const Item twoLevelsGain(Type::EQUIPMENT, "FORGE_1", 2);
  const std::string twoLevels = OrvaneStatics::GetAttributeString(&twoLevelsGain, name, true);
  const std::string sevenLevels = OrvaneStatics::GetAttributeString(&better, name, true);
  // Without this difference the test could not tell the gain of 2 levels from the new level 7.
  ASSERT_NE(twoLevels, sevenLevels);
  EXPECT_THAT(Shown(), ElementsAre(twoLevels + "| " + name));

  // Gains of -2 and 0: neither may add a popup.
  forge->e_onForgeEquipItem.Raise(worn, &better);
  forge->e_onForgeEquipItem.Raise(worn, &worn);
  EXPECT_EQ(Shown().size(), 1u) << "a lower or equal piece shows nothing";
  forge->e_onForgeEquipItem.Raise(Item(Type::EQUIPMENT, "FORGE_1", 1), nullptr);
  EXPECT_EQ(Shown().size(), 2u) << "with nothing worn before, the whole level is the gain";
}

TEST_F(UpgradePopupsTest, TheFourthPopupReusesTheOldestOnceThreeHaveArrived) {
  ASSERT_TRUE(m_popups);
  for (const char* text : {"one", "two", "three"}) {
    m_popups->Show(text, "", 1.2f);
    // Each popup must arrive before the next is asked for, since only arrived ones count towards
    // reuse.
    Frames(2);
  }
  ASSERT_EQ(m_popups->Panels().size(), 3u);
  // Kept to prove that the fourth message uses this same object and not a new one.
  UIUpgradePopupMessage* oldest = m_popups->Panels().front().Get();
  m_popups->Show("four", "Damage", 1.2f);
  EXPECT_THAT(Shown(), ElementsAre("two| (no name)", "three| (no name)", "four| Damage"));
  EXPECT_EQ(m_popups->Panels().back().Get(), oldest);
  EXPECT_EQ(&oldest->Owner(), m_popups->Owner().Children().back()) << "drawn last among its siblings";
  EXPECT_TRUE(oldest->Animating());

  // Requests made before the spawns arrive each spawn a popup.
  engine::SceneObject* object = engine::Templates::Instantiate(kUpgradePopupsAddress);
  UIUpgradePopups* fresh = object->GetComponent<UIUpgradePopups>();
  for (int i = 0; i < 4; ++i) fresh->Show("burst", "", 1.2f);
  Frames(2);
  // Each of the four requests found no arrived popup and spawned its own. Nothing trims the extra
  // one: later messages reuse the front, so this column stays at four.
  EXPECT_EQ(fresh->Panels().size(), 4u);
}

TEST_F(UpgradePopupsTest, APopupFadesInGrowsHoldsAndFadesBackToRest) {
  ASSERT_TRUE(m_popups);
  m_popups->Show("<sprite name=ATTRIBUTE_DAMAGE> +10.0% ", "Damage", 1.2f);
  Frames(2);
  UIUpgradePopupMessage* panel = m_popups->Panels().front().Get();
  ASSERT_TRUE(panel);
  const float d = panel->m_duration;
  // With the default duration of 1.2 this is 36 frames, or 0.6 seconds, inside the pause that runs
  // from 0.48 to 0.72.
  Frames(static_cast<int>(0.5f * d * 60.0f));
  EXPECT_NEAR(panel->m_canvasGroup->Alpha(), 1.0f, 1e-3) << "shown through the pause";
  EXPECT_NEAR(panel->GetTransform().LocalScale().x, panel->m_scale.y, 1e-3);
  // Another 43 + 2 frames bring the total to about 1.35 seconds, past the end at 1.2, so the
  // sequence is finished and no longer active.
  Frames(static_cast<int>(0.6f * d * 60.0f) + 2);
  EXPECT_NEAR(panel->m_canvasGroup->Alpha(), 0.0f, 1e-3);
  EXPECT_NEAR(panel->GetTransform().LocalScale().x, panel->m_scale.x, 1e-3);
  EXPECT_FALSE(panel->Animating());
}

}  // namespace
}  // namespace game
