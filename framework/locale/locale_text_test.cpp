#include "framework/locale/locale_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "framework/locale/locale.h"

namespace Ferrule {
namespace {

// A label as the UI layer would have it; only rich ones are found.
class FakeLabel : public engine::Component {
 public:
  std::string text;
  bool rich = true;
};

class LocaleTextTest : public engine::testing::RuntimeTest {
 protected:
  LocaleTextTest() : m_savedRoot(engine::AssetPaths::Root()) {
    engine::AssetPaths::SetRoot(m_assets.Path());
    std::filesystem::create_directories(m_assets / "text");
    std::ofstream(m_assets / "text" / "Locale_EN.json") << R"({"langCode":"EN","data":[
      {"sid":"SID_TITLE","localeString":"Missions"},
      {"sid":"SID_TWO_LINES","localeString":"Top\\Nbottom\\nsame line"}]})";
    LocaleText::SetLabelAccess({
        [](engine::SceneObject& a_object) -> engine::Component* {
          FakeLabel* label = a_object.GetComponent<FakeLabel>();
          return label && label->rich ? label : nullptr;
        },
        [](const engine::Component& a_label) { return static_cast<const FakeLabel&>(a_label).text; },
        [](engine::Component& a_label, std::string_view a_text) { static_cast<FakeLabel&>(a_label).text = a_text; },
    });
    std::optional<bool> loaded;
    engine::SceneObject::Create("Locale")->AddComponent<Locale>()->Init([&](bool a_ok) { loaded = a_ok; },
                                                                        Constants::ELang::EN);
    Frames(3);
    EXPECT_EQ(loaded, true);
  }
  ~LocaleTextTest() override {
    LocaleText::SetLabelAccess({});
    engine::AssetPaths::SetRoot(m_savedRoot);
  }

  // A label object with its editor text, and a LocaleText beside it (not started yet).
  std::pair<FakeLabel*, LocaleText*> MakeLabel(const std::string& a_editorText, bool a_rich = true) {
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    FakeLabel* label = object->AddComponent<FakeLabel>();
    label->text = a_editorText;
    label->rich = a_rich;
    return {label, object->AddComponent<LocaleText>()};
  }

  engine::testing::MemoryPrefsScope m_prefs;
  engine::testing::TempFolder m_assets;
  std::filesystem::path m_savedRoot;
};

TEST_F(LocaleTextTest, EditorTextIsTheIdUnlessSetBeforeStart) {
  auto [fromEditor, editorText] = MakeLabel("SID_TITLE");
  auto [preset, presetText] = MakeLabel("SID_TITLE");
  presetText->SetText("1/3", "SID_PROGRESS");
  auto [plain, plainText] = MakeLabel("SID_TITLE", false);
  Frame();
  EXPECT_EQ(fromEditor->text, "Missions");
  EXPECT_EQ(editorText->Sid(), "SID_TITLE");
  EXPECT_EQ(preset->text, "1/3") << "a caller that set the label first is not overwritten";
  EXPECT_EQ(presetText->Sid(), "SID_PROGRESS");
  EXPECT_EQ(plain->text, "SID_TITLE") << "a label that is not rich text is left alone";
  EXPECT_FALSE(plainText->IsInitialized());

  editorText->SetSid("SID_UNKNOWN");
  EXPECT_EQ(fromEditor->text, "SID_UNKNOWN");
}

TEST_F(LocaleTextTest, BackslashCapitalNBreaksTheLineWhenAsked) {
  auto [label, text] = MakeLabel("");
  text->SetSid("SID_TWO_LINES");
  EXPECT_EQ(label->text, "Top\\Nbottom\\nsame line");
  text->checkForNewLine = true;
  text->SetSid("SID_TWO_LINES");
  EXPECT_EQ(label->text, "Top\nbottom\\nsame line");
  text->SetTextInternal("ends with \\");
  EXPECT_EQ(label->text, "ends with \\");
  text->UpdateText(*Locale::Get());
  EXPECT_EQ(label->text, "Top\nbottom\\nsame line");
}

TEST_F(LocaleTextTest, WithoutLabelAccessNothingIsShown) {
  auto [label, text] = MakeLabel("SID_TITLE");
  LocaleText::SetLabelAccess({});
  Frame();
  text->SetSid("SID_TITLE");
  EXPECT_EQ(text->Label(), nullptr);
  EXPECT_EQ(label->text, "SID_TITLE");
}

}  // namespace
}  // namespace Ferrule
