/*
 * Checks how the configuration root is loaded from a template, both at once and through a routine.
 * The fixture registers one template that carries a root and one that does not, and counts how
 * often the first is built. The tests then look at the registered instance, the logged errors and
 * that count.
 */
#include "framework/core/configs.h"

#include <string>
#include <vector>

#include "platform/engine/assets/templates.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

constexpr const char* kRootAddress = "Assets/Tests/GameConfigs.prefab";
constexpr const char* kEmptyAddress = "Assets/Tests/NoRoot.prefab";

class GameConfigs : public Configs {
 public:
  int tables = 0;

 protected:
  void Init() override { tables = 3; }
};

class ConfigsTest : public engine::testing::RuntimeTest {
 protected:
  ConfigsTest() {
    // The builder captures the fixture, so this template may be instantiated only while the
    // fixture lives.
    engine::Templates::Register(kRootAddress, [this](engine::SceneObject& a_root) {
      ++m_builds;
      a_root.AddComponent<GameConfigs>();
      engine::SceneObject::Create("tables", &a_root);
    });
    // This template instantiates without trouble but has no root component, so nothing registers
    // itself.
    engine::Templates::Register(kEmptyAddress, [](engine::SceneObject& a_root) { engine::SceneObject::Create("x", &a_root); });
  }

  int m_builds = 0;
};

TEST_F(ConfigsTest, LoadBuildsTheRootOnceAndItOutlivesSceneLoads) {
  ASSERT_TRUE(Configs::LoadNow(kRootAddress));
  // I() would make a plain Configs if none were registered, and this cast would then give null; a
  // match shows that the template's own root was registered.
  auto* root = dynamic_cast<GameConfigs*>(Configs::I());
  ASSERT_NE(root, nullptr) << "the game's root is reached through Configs";
  EXPECT_EQ(root->tables, 3) << "set up before it was registered";
  EXPECT_EQ(root->Owner().Name(), "GameConfigs");
  EXPECT_NE(root->Owner().FindChild("tables"), nullptr) << "the whole template was built";

  EXPECT_TRUE(Configs::LoadNow(kRootAddress));
  EXPECT_EQ(m_builds, 1) << "a second load instantiates nothing";

  runtime().Scenes().Register(1, "main", nullptr);
  // The root stays because SurvivesSceneLoads returns true for Configs.
  ASSERT_TRUE(runtime().Scenes().Load(1));
  EXPECT_EQ(Configs::I(), root);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ConfigsTest, FailedLoadLeavesNoRootAndSaysWhy) {
  for (const char* address : {"Assets/Tests/Missing.prefab", kEmptyAddress}) {
    SCOPED_TRACE(address);
    m_log.Clear();
    EXPECT_FALSE(Configs::LoadNow(address));
    // Asks Exist and not I(), which would create a root and hide the failed load.
    EXPECT_FALSE(Configs::Exist());
    ASSERT_FALSE(m_log.Errors().empty());
    // Only the last error is compared, since instantiation may log its own before the missing root
    // is reported.
    EXPECT_EQ(m_log.Errors().back(), "Unable to load the configuration root from \"" + std::string(address) + "\".");
  }
  EXPECT_TRUE(Configs::LoadNow(kRootAddress)) << "a later load with a good address still works";
}

// The loading screen awaits the load inside its own routine; the root appears on a later frame.
TEST_F(ConfigsTest, LoadRoutineEndsOnceTheRootExists) {
  struct Loader : engine::Component {
    bool done = false;
    engine::Routine Run() {
      // The flag below is set only after the awaited load has ended.
      co_await Configs::Load(kRootAddress);
      done = true;
    }
  };
  Loader* loader = engine::SceneObject::Create("loader")->AddComponent<Loader>();
  loader->StartRoutine(loader->Run());
  EXPECT_FALSE(loader->done);
  EXPECT_FALSE(Configs::Exist()) << "instantiation completes on a later frame";
  // The limit of five frames makes a load that never ends fail the test instead of hanging it.
  for (int i = 0; i < 5 && !loader->done; ++i) Frame();
  EXPECT_TRUE(loader->done);
  EXPECT_TRUE(Configs::Exist());

  loader->done = false;
  // Load returns before its first wait when a root exists, so the routine finishes inside
  // StartRoutine without a frame.
  loader->StartRoutine(loader->Run());
  EXPECT_TRUE(loader->done) << "with a root present the load ends at once";
  EXPECT_EQ(m_builds, 1);
}

}  // namespace
}  // namespace Ferrule
