/*
 * Checks what reaches the analytics service when items and stages change. The fixture starts play
 * with fake controllers, with or without the analytics controller. EventsAfter makes a change,
 * lets time run and returns just the game events recorded since, in order. Names and parameters
 * are compared as text, so the order of the parameters counts too.
 */
#include "game/core/analytics/analytics_controller.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/configs.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"
#include "platform/services/services.h"
#include "publisher/testing/publisher_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ferrule::Item;

namespace Type = Constants::Item::Type;

// The game's own events as the first analytics service received them: "name parameters".
std::vector<std::string> GameEvents() {
  std::vector<std::string> events;
  // The recorded lines also hold events the publisher sends on its own, so only names the game
  // uses are kept.
  for (const auto& line : services::Services::Primary().Records().LinesOf("event")) {
    const std::string name = line["name"];
    static const std::set<std::string> kOurs = {"stage_complete", "stage_reset", "skill", "skills_reset", "max_equip_level",
                                                "partner"};
    // Artifact events carry the id in their name, such as "artifactA4", so they are matched by
    // prefix and not by the set.
    if (kOurs.contains(name) || name.rfind("artifact", 0) == 0) events.push_back(name + " " + line["parameters"].dump());
  }
  return events;
}

// The publisher's objects ready and consent settled, the configuration root, and the main
// game mode with fake controllers (and, when asked, the analytics controller) playing.
class AnalyticsControllerTest : public publisher::testing::PublisherTest {
 protected:
  void StartPlaying(bool a_withController) {
    // The templates must be registered before the configuration prefab is loaded, and the
    // configuration must be there before the mode starts.
    RegisterConfigTemplates();
    RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB));
    BuildReady();
    engine::SceneObject* modeObject = engine::SceneObject::Create("MainGameMode");
    modeObject->AddComponent<MainGameMode>();
    m_fakes = testing::AddFakeControllers(*modeObject);
    if (a_withController) engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsController>();
    // Play begins over several frames; the tests may change items only once the mode reports that
    // it is initialized.
    ASSERT_TRUE(RunUntil([] { return MainGameMode::Initialized(); }, 5.0));
    Run(0.5);  // whatever the publisher sends on its own goes first
  }
  std::vector<std::string> EventsAfter(const std::function<void()>& a_changes) {
    // Records are only added, so the count before the change marks where the new events start:
    // with 4 before and 6 after, the last 2 are returned.
    const std::size_t before = GameEvents().size();
    a_changes();
    // Gives the events time to reach the service before they are read.
    Run(0.3);
    std::vector<std::string> events = GameEvents();
    return {events.begin() + static_cast<std::ptrdiff_t>(before), events.end()};
  }

  testing::FakeControllers m_fakes;
};

struct ItemChangeCase {
  const char* name;
  std::vector<Item> added;  // each through the facade
  std::vector<std::string> expected;
};

TEST_F(AnalyticsControllerTest, ItemChangesSendTheirEventsWithTheAmountStoredAfterTheChange) {
  StartPlaying(true);
  const PartnerData* partner = OrvaneConfigs::I()->partners.GetData("7");
  ASSERT_NE(partner, nullptr);
  // The rarity is read from the table, so rebalancing the partner does not break the expected key.
  const std::string partnerKey = "partner." + std::to_string(partner->rarity) + ".7";
  // The cases share one running game and build on each other: DAMAGE rises to 3 and then falls to
  // 0, and A4 at 4 loses 1 and sends 3. Reordering them changes the expected amounts.
  const ItemChangeCase cases[] = {
      {"an upgrade", {Item(Type::UPGRADE, "DAMAGE", 3)}, {R"(skill {"value":"DAMAGE","level":3})"}},
      {"an upgrade back to 0 sends nothing", {Item(Type::UPGRADE, "DAMAGE", -3)}, {}},
      {"an artifact is named with its id", {Item(Type::ARTIFACT, "A4", 4)}, {R"(artifactA4 {"value":"A4","level":4})"}},
      {"an artifact falling still sends what is left", {Item(Type::ARTIFACT, "A4", -1)}, {R"(artifactA4 {"value":"A4","level":3})"}},
      {"an equipment maximum sends its id as the key, 0 too",
       {Item(Type::EQUIPMENT_MAX_LEVEL, "FORGE_2", 0), Item(Type::EQUIPMENT_MAX_LEVEL, "FORGE_2", 6)},
       {R"(max_equip_level {"FORGE_2":0})", R"(max_equip_level {"FORGE_2":6})"}},
      {"a configured partner: rarity and id in the key, the level as value",
       {Item(Type::PARTNER, "7", 3)},
       {"partner {\"" + partnerKey + "\":3}"}},
      {"an unknown partner sends nothing", {Item(Type::PARTNER, "no-such-partner", 1)}, {}},
      {"other types send nothing", {Item(Type::STAGE, "COMMON", 1), Item(Type::BIGNUM, "SOFT", 5)}, {}},
  };
  for (const ItemChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EventsAfter([&c] {
                for (const Item& item : c.added) MainGameMode::Add(item, true);
              }),
              c.expected);
  }
}

TEST_F(AnalyticsControllerTest, AStageCompletionSendsTheCompletedStagesNumber) {
  StartPlaying(true);
  testing::FakeStage stage(12);
  // Raised on the fake stage controller and not on the hub, so the test also covers the forwarding
  // from one to the other.
  EXPECT_THAT(EventsAfter([&] { m_fakes.stages->e_onStageComplete.Raise(stage, 33.0); }),
              ElementsAre(R"(stage_complete {"stage":12})"));
}

TEST_F(AnalyticsControllerTest, WithoutTheControllerOnlyTheStaticEventsAreSent) {
  StartPlaying(false);
  testing::FakeStage stage(12);
  const std::vector<std::string> events = EventsAfter([&] {
    // This completion and the upgrade below would each send an event if a controller were
    // listening; their absence from the result is what is tested.
    m_fakes.stages->e_onStageComplete.Raise(stage, 33.0);
    MainGameMode::Add(Item(Type::UPGRADE, "DAMAGE", 3));
    MainGameMode::Add(Item(Type::STAGE, "COMMON", 61));
    std::optional<Ferrule::BigNum> reward;
    // The reset reports through the static StageReset, with the 61 stored just before it.
    MainGameMode::ResetStage(reward);
    AnalyticsController::SkillsReset();
  });
  EXPECT_THAT(events, ElementsAre(R"(stage_reset {"stage":61})", "skills_reset {}"))
      << "the reset sends the stage it was made from";
}

}  // namespace
}  // namespace game
