/*
 * Pins down the results of the Utils helpers, edge cases included. The first tests are plain calls
 * on values; those built on UtilsRuntimeTest work on live scene objects, the display, the log and
 * links. Some of these helpers change settings shared by the whole process, so the fixture's
 * destructor puts them back after each test. Where a helper draws a random number, opens a link or
 * loads a template, the test first installs its own source, launcher or template and then checks
 * what came of it.
 */
#include "framework/utils/utils.h"

#include "platform/engine/desktop/display.h"
#include "platform/engine/desktop/url_opener.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/templates.h"
#include "framework/testing/scripted_random.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

// Both bounds belong to the range, so 5 lies in 5 to 5. Bounds given in reverse are not swapped: 5
// between 6 and 4 is outside.
TEST(UtilsTest, InRange) {
  struct Case {
    int value, min, max;
    bool inside;
  };
  const Case cases[] = {
      {5, 5, 5, true}, {5, 6, 4, false}, {4, 5, 6, false}, {6, 5, 6, true}, {7, 5, 6, false}, {INT_MIN, INT_MIN, INT_MAX, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::InRange(c.value, c.min, c.max), c.inside) << c.value << " " << c.min << " " << c.max;
}

TEST(UtilsTest, Remap) {
  EXPECT_FLOAT_EQ(Utils::Remap(5, 0, 10, 0, 100), 50);
  // Values outside the old range are extrapolated, not clamped: -5 is half a range below 0, so the
  // result is half of 100 below 100, which is 50.
  EXPECT_FLOAT_EQ(Utils::Remap(-5, 0, 10, 100, 200), 50);
  // With no width to divide by, the result is the start of the new range, 7, whatever the value.
  EXPECT_FLOAT_EQ(Utils::Remap(3, 2, 2, 7, 9), 7) << "an empty old range does not divide by zero";
  EXPECT_FLOAT_EQ(Utils::Remap(3, {2, 2}, {7, 9}), 7);

  struct Case {
    float value;
    engine::Vec2 to;
    bool clamped;
    float result;
  };
  // The clamp compares with to.x first and to.y second without sorting them. For the range 10 to
  // 0, the value 0.25 maps to 7.5, which is below to.x and becomes 10; the value 0 maps to 10,
  // which is not below to.x but is above to.y, and becomes 0.
  const Case cases[] = {
      {2.0f, {0, 10}, false, 20},   {2.0f, {0, 10}, true, 10},  {-1.0f, {0, 10}, true, 0},
      {0.25f, {10, 0}, true, 10},   // reversed range: below to.x gives to.x ...
      {0.0f, {10, 0}, true, 0},     // ... and everything else gives to.y
      {-1.0f, {10, 0}, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Utils::Remap(c.value, {0, 1}, c.to, c.clamped), c.result) << c.value << " to (" << c.to.x << ", " << c.to.y << ")";
  }
}

TEST(UtilsTest, RemoveAllWhitespacesAndNewLinesKeepsTabs) {
  // Spaces, carriage returns and line feeds go, while the tab stays.
  EXPECT_EQ(Utils::RemoveAllWhitespacesAndNewLines(" a\tb c\r\n"), "a\tbc");
  EXPECT_EQ(Utils::RemoveAllWhitespacesAndNewLines(""), "");
}

TEST(UtilsTest, XorEncryptionUsesTheLowSixteenBitsAndUndoesItself) {
  // The emoji takes two UTF-16 units, so the text has five units and covers a surrogate pair as
  // well as single units.
  const std::u16string text = u"Hé€\U0001F600";
  const std::u16string scrambled = Utils::XorEncryption(text, 0x12345);
  ASSERT_EQ(scrambled.size(), text.size());
  EXPECT_NE(scrambled, text);
  // The key 0x12345 is cut to 0x2345, so 'H' (0x48) becomes 0x230D.
  EXPECT_EQ(scrambled[0], static_cast<char16_t>(u'H' ^ 0x2345));
  EXPECT_EQ(Utils::XorEncryption(scrambled, 0x12345), text);
  EXPECT_EQ(Utils::XorEncryption(text, 0x10000), text) << "only the low 16 bits count";
  // The low 16 bits of -1 are all ones, which makes it the same key as 0xFFFF.
  EXPECT_EQ(Utils::XorEncryption(text, -1), Utils::XorEncryption(text, 0xFFFF));
  EXPECT_TRUE(Utils::XorEncryption(u"", 7).empty());
}

TEST(UtilsTest, ListToString) {
  // Each element is followed by a tab, the last one too, and the brackets carry their own inner
  // spaces.
  EXPECT_EQ(Utils::ListToString(std::vector<int>{1, 2, 3}), "( 1\t2\t3\t )");
  EXPECT_EQ(Utils::ListToString(std::vector<int>{}), "");
  // Null elements are left out together with their tab. The brackets depend on the list having
  // elements, not on any being printed, so this differs from the empty list above.
  EXPECT_EQ(Utils::ListToString(std::vector<const int*>{nullptr, nullptr}), "(  )") << "only nulls";
  EXPECT_EQ(Utils::ListToString(std::vector<std::optional<float>>{1.5f, std::nullopt, 0.1f}), "( 1.5\t0.1\t )");
  EXPECT_EQ(Utils::ListToString(std::vector<const char*>{"ab", nullptr, "c"}), "( ab\tc\t )");
  EXPECT_EQ(Utils::ListToString(std::vector<std::string>{"x y"}), "( x y\t )");
}

TEST(UtilsTest, GetRandomFromList) {
  testing::ScriptedRandom random{0.99f};
  EXPECT_EQ(Utils::GetRandomFromList(random, std::vector<std::string>{"a", "b", "c"}), "c");
  ASSERT_EQ(random.Draws().size(), 1u);
  EXPECT_EQ(random.Draws()[0].min, 0);
  // The list's size is passed as the upper bound and is itself never an index: a draw near the top
  // of 0 to 3 gives index 2, the last element.
  EXPECT_EQ(random.Draws()[0].max, 3);
  // An empty list gives the element type's default value, here 0.
  EXPECT_EQ(Utils::GetRandomFromList(random, std::vector<int>{}), 0);
  EXPECT_EQ(random.Draws().size(), 1u) << "an empty list draws nothing";
}

// A component that carries only a name, so the order of a search can be compared as a list of
// strings.
class Marker : public engine::Component {
 public:
  explicit Marker(std::string a_tag) : tag(std::move(a_tag)) {}
  std::string tag;
};

class UtilsRuntimeTest : public engine::testing::RuntimeTest {
 protected:
  // Runs after a test that stopped at a failed ASSERT too, so no test inherits a silenced log, a
  // display kept awake or another test's links.
  ~UtilsRuntimeTest() override {
    engine::Display::SetNeverSleep(false);
    Utils::SetLinkSettings({});
    engine::Log::SetEnabled(true);
  }
};

std::vector<std::string> Tags(const std::vector<engine::Ref<Marker>>& a_found) {
  std::vector<std::string> tags;
  // A reference whose component is gone still takes its place in the list, which keeps the other
  // positions comparable.
  for (const auto& ref : a_found) tags.push_back(ref ? ref->tag : "(gone)");
  return tags;
}

TEST_F(UtilsRuntimeTest, FindAllComponentsWalksDepthFirstIncludingInactive) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  root->AddComponent<Marker>("root");
  engine::SceneObject* a = engine::SceneObject::Create("a", root);
  a->AddComponent<Marker>("a");
  // Set inactive before a1 is added below it, so the search has to pass through an inactive object
  // to reach a1.
  a->SetActive(false);
  engine::SceneObject::Create("a1", a)->AddComponent<Marker>("a1");
  // Has no Marker of its own: the search must still go on to its child b1.
  engine::SceneObject* b = engine::SceneObject::Create("b", root);
  engine::SceneObject* b1 = engine::SceneObject::Create("b1", b);
  b1->AddComponent<Marker>("b1");
  b1->AddComponent<Marker>("b1-second");

  std::vector<engine::Ref<Marker>> found;
  // Already in the list before the search, which is why "root" is expected twice.
  found.emplace_back(root->GetComponent<Marker>());
  Utils::FindAllComponents<Marker>(root, &found);
  EXPECT_EQ(Tags(found), (std::vector<std::string>{"root", "root", "a", "a1", "b1"}))
      << "appended to what was there, one per object";

  // A missing result list must be tolerated; the call only has to return.
  Utils::FindAllComponents<Marker>(root, nullptr);
  engine::Ref<engine::SceneObject> gone = b;
  engine::Destroy(b, true);
  std::vector<engine::Ref<Marker>> none;
  // The search starts from an object that has been destroyed and must add nothing.
  Utils::FindAllComponents<Marker>(gone, &none);
  EXPECT_TRUE(none.empty());
}

TEST_F(UtilsRuntimeTest, LinksGoThroughTheInstalledOpener) {
  std::vector<std::string> opened;
  engine::ScopedUrlLauncher launcher([&](const std::vector<std::string>& a_argv) {
    // The address is the last argument of the launch command; the arguments before it are not
    // checked.
    opened.push_back(a_argv.back());
    return true;
  });
  EXPECT_FALSE(Utils::OpenURL("file:///etc/passwd")) << "only web addresses are opened";
  EXPECT_FALSE(Utils::OpenTermsAndPrivacyUrl()) << "no address set";
  Utils::SetLinkSettings({"https://terms.example/", "https://social.example/", "https://store.example/details", "org.orvane.game"});
  EXPECT_TRUE(Utils::OpenTermsAndPrivacyUrl());
  EXPECT_TRUE(Utils::OpenSocialPageUrl());
  EXPECT_TRUE(Utils::OpenGameStoreUrl());
  // The store address now has a query, so the id is joined with '&' instead of '?'.
  Utils::SetLinkSettings({"", "", "https://store.example/details?hl=en", "org.orvane.game"});
  EXPECT_TRUE(Utils::OpenGameStoreUrl());
  // Lists four launches only, which also proves that the two refused calls above never reached the
  // launcher.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://terms.example/", "https://social.example/",
                                              "https://store.example/details?id=org.orvane.game",
                                              "https://store.example/details?hl=en&id=org.orvane.game"}));
}

TEST_F(UtilsRuntimeTest, SleepAndLogDisable) {
  // Cleared first so that the check below can only pass through the call under test.
  engine::Display::SetNeverSleep(false);
  Utils::SleepAndLogDisable();
  EXPECT_TRUE(engine::Display::NeverSleep());
#ifdef NDEBUG
  // The log is switched off only in builds that define NDEBUG; other builds keep it.
  EXPECT_FALSE(engine::Log::IsEnabled());
#else
  EXPECT_TRUE(engine::Log::IsEnabled());
#endif
}

TEST_F(UtilsRuntimeTest, LoadConfigPrefabPlacesTheTemplateUnderItsParent) {
  // No template is registered yet, so the load gives null and logs exactly one error.
  EXPECT_EQ(Utils::LoadConfigPrefab(), nullptr);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unable to load Confgis!"});

  engine::Templates::Register(std::string(Utils::kFrameworkConfigTemplate), [](engine::SceneObject& a_root) {
    a_root.GetTransform().SetLocalPosition({1, 2});
  });
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  parent->GetTransform().SetLocalPosition({5, 0});
  engine::SceneObject* loaded = Utils::LoadConfigPrefab(parent);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "FerruleConfig");
  EXPECT_EQ(loaded->Parent(), parent);
  EXPECT_FLOAT_EQ(loaded->GetTransform().Position().x, 1) << "the world placement is kept";
  // The template puts itself at x = 1 in the world and the parent stands at x = 5, so keeping the
  // world position takes a local x of 1 - 5 = -4.
  EXPECT_FLOAT_EQ(loaded->GetTransform().LocalPosition().x, -4);

  engine::Ref<engine::SceneObject> goneParent = engine::SceneObject::Create("gone");
  engine::Destroy(goneParent.Get(), true);
  loaded = Utils::LoadConfigPrefab(goneParent);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Parent(), nullptr) << "a parent that is gone means the scene's top level";
}

}  // namespace
}  // namespace Ferrule
