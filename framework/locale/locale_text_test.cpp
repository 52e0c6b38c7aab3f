/*
 * These tests run LocaleText against a real Locale loaded from a small JSON file in a temporary
 * folder. The fixture redirects the asset root, loads the locale and puts the root back at the
 * end. MakeLabel builds the objects, and a test calls Frame() when it wants OnStart to have run,
 * so what is set before that call counts as a preset.
 */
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
#include "platform/engine/ui/label.h"
#include "framework/locale/locale.h"

namespace Ferrule {
namespace {

class LocaleTextTest : public engine::testing::RuntimeTest {
 protected:
  LocaleTextTest() : m_savedRoot(engine::AssetPaths::Root()) {
    engine::AssetPaths::SetRoot(m_assets.Path());
    std::filesystem::create_directories(m_assets / "text");
    // In the raw string a double backslash is a JSON escape for one, so the loaded text holds a
    // backslash and a letter, not a line break.
    std::ofstream(m_assets / "text" / "Locale_EN.json") << R"({"langCode":"EN","data":[
      {"sid":"SID_TITLE","localeString":"Missions"},
      {"sid":"SID_TWO_LINES","localeString":"Top\\Nbottom\\nsame line"}]})";
    // Starts empty so that a callback that never ran fails the check below as well as a failed
    // load. The callback writes to this local by reference, so loading has to finish within the
    // frames run here.
    std::optional<bool> loaded;
    engine::SceneObject::Create("Locale")->AddComponent<Locale>()->Init([&](bool a_ok) { loaded = a_ok; },
                                                                        Constants::ELang::EN);
    Frames(3);
    EXPECT_EQ(loaded, true);
  }
  // The root is put back before the members are destroyed, so it no longer points at the temporary
  // folder when that goes.
  ~LocaleTextTest() override { engine::AssetPaths::SetRoot(m_savedRoot); }

  // A label object with its editor text, and a LocaleText beside it (not started yet).
  std::pair<engine::Label*, LocaleText*> MakeLabel(const std::string& a_editorText, bool a_rich = true) {
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    engine::Label* label = object->AddComponent<engine::Label>();
    label->SetText(a_editorText);
    label->SetRichText(a_rich);
    return {label, object->AddComponent<LocaleText>()};
  }

  engine::testing::MemoryPrefsScope m_prefs;
  engine::testing::TempFolder m_assets;
  std::filesystem::path m_savedRoot;
};

TEST_F(LocaleTextTest, EditorTextIsTheIdUnlessSetBeforeStart) {
  auto [fromEditor, editorText] = MakeLabel("SID_TITLE");
  auto [preset, presetText] = MakeLabel("SID_TITLE");
  // Marks the component as initialized before its first frame, so OnStart returns early and
  // "SID_TITLE" is not looked up for this label.
  presetText->SetText("1/3", "SID_PROGRESS");
  auto [plain, plainText] = MakeLabel("SID_TITLE", false);
  Frame();
  EXPECT_EQ(fromEditor->Text(), "Missions");
  EXPECT_EQ(editorText->Sid(), "SID_TITLE");
  EXPECT_EQ(preset->Text(), "1/3") << "a caller that set the label first is not overwritten";
  EXPECT_EQ(presetText->Sid(), "SID_PROGRESS");
  EXPECT_EQ(plain->Text(), "SID_TITLE") << "a label that is not rich text is left alone";
  // Label() gives null for a plain label, so OnStart takes no id and leaves the flag unset.
  EXPECT_FALSE(plainText->IsInitialized());
  plainText->SetText("typed by the player", "SID_NAME");
  EXPECT_EQ(plain->Text(), "SID_TITLE") << "nor written later";

  // The locale has no entry for this id, and the id itself is shown.
  editorText->SetSid("SID_UNKNOWN");
  EXPECT_EQ(fromEditor->Text(), "SID_UNKNOWN");
}

TEST_F(LocaleTextTest, BackslashCapitalNBreaksTheLineWhenAsked) {
  auto [label, text] = MakeLabel("");
  // No frame runs in this test, so OnStart does not take the empty label text as an id.
  text->SetSid("SID_TWO_LINES");
  EXPECT_EQ(label->Text(), "Top\\Nbottom\\nsame line");
  text->checkForNewLine = true;
  text->SetSid("SID_TWO_LINES");
  // Only the capital N pair is replaced; the backslash with a small n stays as two characters.
  EXPECT_EQ(label->Text(), "Top\nbottom\\nsame line");
  text->SetTextInternal("ends with \\");
  EXPECT_EQ(label->Text(), "ends with \\");
  text->UpdateText(*Locale::Get());
  EXPECT_EQ(label->Text(), "Top\nbottom\\nsame line");
}

TEST_F(LocaleTextTest, WithoutALiveLabelNothingIsShown) {
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  LocaleText* bareText = bare->AddComponent<LocaleText>();
  Frame();
  EXPECT_FALSE(bareText->IsInitialized()) << "no label, no id to take";
  // The id is stored although there is no label to write to.
  bareText->SetSid("SID_TITLE");
  EXPECT_EQ(bareText->Label(), nullptr);

  auto [label, text] = MakeLabel("SID_TITLE");
  Frame();
  ASSERT_EQ(text->Label(), label);
  engine::Destroy(label);
  // After this frame the kept reference no longer yields the label, and a new lookup on the object
  // finds none.
  Frame();
  EXPECT_EQ(text->Label(), nullptr) << "the kept label is gone";
  text->SetSid("SID_TWO_LINES");
  EXPECT_EQ(text->Sid(), "SID_TWO_LINES");
}

}  // namespace
}  // namespace Ferrule
