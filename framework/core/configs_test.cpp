#include "framework/core/configs.h"

#include <string>
#include <vector>

#include "framework/core/template_registry.h"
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
    TemplateRegistry::Register(kRootAddress, [this](engine::SceneObject& a_root) {
      ++m_builds;
      a_root.AddComponent<GameConfigs>();
      engine::SceneObject::Create("tables", &a_root);
    });
    TemplateRegistry::Register(kEmptyAddress, [](engine::SceneObject& a_root) { engine::SceneObject::Create("x", &a_root); });
  }
  ~ConfigsTest() override {
    TemplateRegistry::Unregister(kRootAddress);
    TemplateRegistry::Unregister(kEmptyAddress);
  }

  int m_builds = 0;
};

TEST_F(ConfigsTest, LoadBuildsTheRootOnceAndItOutlivesSceneLoads) {
  ASSERT_TRUE(Configs::Load(kRootAddress));
  auto* root = dynamic_cast<GameConfigs*>(Configs::I());
  ASSERT_NE(root, nullptr) << "the game's root is reached through Configs";
  EXPECT_EQ(root->tables, 3) << "set up before it was registered";
  EXPECT_EQ(root->Owner().Name(), "GameConfigs");
  EXPECT_NE(root->Owner().FindChild("tables"), nullptr) << "the whole template was built";

  EXPECT_TRUE(Configs::Load(kRootAddress));
  EXPECT_EQ(m_builds, 1) << "a second load instantiates nothing";

  runtime().Scenes().Register(1, "main", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(1));
  EXPECT_EQ(Configs::I(), root);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ConfigsTest, FailedLoadLeavesNoRootAndSaysWhy) {
  for (const char* address : {"Assets/Tests/Missing.prefab", kEmptyAddress}) {
    SCOPED_TRACE(address);
    m_log.Clear();
    EXPECT_FALSE(Configs::Load(address));
    EXPECT_FALSE(Configs::Exist());
    EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unable to load the configuration root from \"" + std::string(address) + "\"."});
  }
  EXPECT_TRUE(Configs::Load(kRootAddress)) << "a later load with a good address still works";
}

}  // namespace
}  // namespace Ferrule
