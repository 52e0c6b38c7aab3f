/*
 * Drives widgets with simulated pointer and keyboard input, then checks both their state and the
 * tint, width or text that shows it. The tests build their widgets under one canvas, send input at
 * canvas positions and compare recorded event calls with the expected ones. A second fixture
 * extends the first with a text field wired to two labels and to lists of submitted and ended
 * texts. Queued text and keys take effect only when a frame runs, so the typing helpers run one
 * before they return.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/text_field.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace engine {
namespace {

class WidgetsTest : public testing::UiTest {
 protected:
  // The canvas is made in the constructor, not in SetUp, because the constructor of TextFieldTest
  // already parents its field to it.
  WidgetsTest() { m_canvas = MakeCanvas(); }
  void Click(Vec2 a_at) {
    Press(a_at);
    Release(a_at);
  }
  SceneObject* m_canvas;
};

TEST_F(WidgetsTest, ButtonTintsAndObeysGroups) {
  Image* image = MakeImage(m_canvas, "button", {0, 0, 100, 50});
  Button* button = image->Owner().AddComponent<Button>();
  int clicks = 0;
  button->e_onClick.Add(this, 1, [&] { ++clicks; });
  // Press and Release are sent apart because the pressed tint can be read only between them.
  Press({50, 25});
  EXPECT_EQ(image->Tint(), button->PressedTint());
  Release({50, 25});
  EXPECT_EQ(image->Tint(), button->NormalTint());
  EXPECT_EQ(clicks, 1);

  // The group arrives on an ancestor after the button exists, so the button must notice groups
  // added later.
  UiGroup* group = m_canvas->AddComponent<UiGroup>();
  group->SetInteractable(false);
  Click({50, 25});
  EXPECT_EQ(clicks, 1) << "a group that is not interactable switches the button off";
  EXPECT_EQ(image->Tint(), button->DisabledTint());
  group->SetInteractable(true);
  button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, GroupsAboveDecideWhetherSelectablesWork) {
  // outer > inner > button, and a free parking spot beside them.
  struct Scene {
    SceneObject* outer;
    SceneObject* inner;
    SceneObject* parking;
    Button* button;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;
    bool interactable;
  };
  // Each call adds another group, even to an object that already has one; the case with two groups
  // on an object relies on this.
  auto block = [](SceneObject* a_object) { a_object->AddComponent<UiGroup>()->SetInteractable(false); };
  const Case cases[] = {
      {"no groups", [](Scene&) {}, true},
      {"a blocking group two levels up", [&](Scene& s) { block(s.outer); }, false},
      {"a blocking group on the button's own object", [&](Scene& s) { block(&s.button->Owner()); }, false},
      {"a group below that ignores its parents", [&](Scene& s) {
         // Seen from the button, inner comes before outer. Its group is interactable and cuts off
         // everything above, so the block on outer is not reached.
         block(s.outer);
         s.inner->AddComponent<UiGroup>()->SetIgnoreParents(true);
       }, true},
      {"a group that ignores its parents but blocks itself", [&](Scene& s) {
         UiGroup* own = s.inner->AddComponent<UiGroup>();
         own->SetIgnoreParents(true);
         own->SetInteractable(false);
       }, false},
      {"ignoring parents stops at that group", [&](Scene& s) {
         // The flag on outer hides only what lies above outer. The blocking group on inner is
         // nearer to the button and still counts.
         s.outer->AddComponent<UiGroup>()->SetIgnoreParents(true);
         block(s.inner);
       }, false},
      {"a blocking group switched off", [&](Scene& s) {
         block(s.outer);
         s.outer->GetComponent<UiGroup>()->SetEnabled(false);
       }, true},
      {"a blocking group made interactable again", [&](Scene& s) {
         block(s.outer);
         s.outer->GetComponent<UiGroup>()->SetInteractable(true);
       }, true},
      {"a blocking group destroyed", [&](Scene& s) {
         block(s.outer);
         Destroy(s.outer->GetComponent<UiGroup>(), true);
       }, true},
      {"the ignoring group destroyed", [&](Scene& s) {
         block(s.outer);
         s.inner->AddComponent<UiGroup>()->SetIgnoreParents(true);
         Destroy(s.inner->GetComponent<UiGroup>(), true);
       }, false},
      {"of two groups on an object the first counts", [&](Scene& s) {
         // The first group keeps its interactable default and the second blocks. If both counted,
         // the expected result would be false.
         s.inner->AddComponent<UiGroup>();
         block(s.inner);
       }, true},
      {"the button moved out from under a blocking group", [&](Scene& s) {
         block(s.outer);
         s.button->Owner().SetParent(s.parking);
       }, true},
      {"the button moved under a blocking group", [&](Scene& s) {
         block(s.parking);
         s.button->Owner().SetParent(s.parking);
       }, false},
      {"a blocking group on a sibling", [&](Scene& s) { block(s.parking); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.outer = MakeRect(m_canvas, "outer", {0, 0, 200, 200});
    scene.inner = MakeRect(scene.outer, "inner", {0, 0, 200, 200});
    scene.parking = MakeRect(m_canvas, "parking", {0, 200, 200, 200});
    scene.button = MakeImage(scene.inner, "button", {0, 0, 100, 50})->Owner().AddComponent<Button>();
    c.arrange(scene);
    // The answer is read before any frame runs, so changes, moves and destructions must count at
    // once; the tint is given one frame to follow.
    EXPECT_EQ(scene.button->IsInteractable(), c.interactable);
    Frame();
    Image* image = scene.button->Owner().GetComponent<Image>();
    EXPECT_EQ(image->Tint(), c.interactable ? scene.button->NormalTint() : scene.button->DisabledTint());
    // The button sits under outer or, in the cases that move it, under parking, so both go before
    // the next case builds its own.
    Destroy(scene.outer, true);
    Destroy(scene.parking, true);
  }
}

TEST_F(WidgetsTest, ToggleFlipsAndShowsItsCheck) {
  Toggle* toggle = MakeImage(m_canvas, "toggle", {0, 0, 50, 50})->Owner().AddComponent<Toggle>();
  Image* check = MakeImage(&toggle->Owner(), "check", {10, 10, 30, 30});
  // The check covers 10 to 40 on both axes and the clicks land at 25, so it must let the pointer
  // through to the toggle.
  check->SetRaycastTarget(false);
  toggle->SetCheck(check);
  std::vector<bool> changes;
  toggle->e_onValueChanged.Add(this, 1, [&](bool a_on) { changes.push_back(a_on); });
  EXPECT_FALSE(check->Enabled());
  Click({25, 25});
  Click({25, 25});
  // Passing false changes the state without raising the event: the check is on afterwards, yet
  // only the two clicks are recorded.
  toggle->SetIsOn(true, false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(check->Enabled());
}

TEST_F(WidgetsTest, SliderTakesValuesFromThePointer) {
  Slider* slider = MakeImage(m_canvas, "slider", {0, 0, 200, 20})->Owner().AddComponent<Slider>();
  UiRect* fill = MakeRect(&slider->Owner(), "fill", {0, 0, 1, 1})->GetComponent<UiRect>();
  slider->SetFill(fill);
  slider->SetRange(10, 20);
  std::vector<float> values;
  slider->e_onValueChanged.Add(this, 1, [&](float a_v) { values.push_back(a_v); });
  // 50 of 200 pixels is a quarter, and a quarter of the range 10 to 20 gives 12.5. At 150 pixels
  // the share is 0.75, hence 17.5 and a fill 150 wide.
  Press({50, 10});
  EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
  MoveTo({150, 10});  // no threshold for a slider
  EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
  EXPECT_FLOAT_EQ(fill->Width(), 150.0f);
  MoveTo({400, 10});
  Release({400, 10});
  EXPECT_FLOAT_EQ(slider->Value(), 20.0f);
  EXPECT_EQ(values, (std::vector<float>{12.5f, 17.5f, 20.0f}));

  struct Case {
    float set;
    bool whole;
    float value;
  };
  // The order matters for the last row: 99 leaves the slider at 20, so reading 10 after NAN proves
  // a fall to the minimum and not a kept value.
  const Case cases[] = {{15.4f, true, 15.0f}, {15.5f, true, 16.0f}, {-3.0f, false, 10.0f}, {99.0f, false, 20.0f}, {NAN, false, 10.0f}};
  for (const Case& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set;
  }
  slider->SetRange(5, 1);
  EXPECT_FLOAT_EQ(slider->Max(), 5.0f) << "a maximum below the minimum is raised to it";
}

class TextFieldTest : public WidgetsTest {
 protected:
  TextFieldTest() {
    m_field = MakeImage(m_canvas, "field", {0, 0, 200, 50})->Owner().AddComponent<TextField>();
    m_label = MakeRect(&m_field->Owner(), "text", {0, 0, 200, 50})->AddComponent<Label>();
    m_placeholder = MakeRect(&m_field->Owner(), "placeholder", {0, 0, 200, 50})->AddComponent<Label>();
    m_field->SetTextLabel(m_label);
    m_field->SetPlaceholder(m_placeholder);
    m_field->e_onSubmit.Add(this, 1, [this](const std::string& a_text) { m_submitted.push_back(a_text); });
    m_field->e_onEndEdit.Add(this, 1, [this](const std::string& a_text) { m_ended.push_back(a_text); });
  }
  // The field's end of editing at teardown must not reach the lists of this fixture.
  void TearDown() override {
    // The fixture's lists outlive TearDown, so an end of editing raised by this destruction still
    // finds them alive.
    Destroy(&m_field->Owner(), true);
    WidgetsTest::TearDown();
  }
  void Type(const std::string& a_text) {
    events().Queue().Text(a_text);
    Frame();
  }
  // The method's name hides the enum within the class, so the parameter type needs its namespace.
  // Key::Left still works in the tests because lookup before :: ignores functions.
  void Key(engine::Key a_key) {
    events().Queue().Press(a_key);
    Frame();
  }
  TextField* m_field;
  Label* m_label;
  Label* m_placeholder;
  std::vector<std::string> m_submitted;
  std::vector<std::string> m_ended;
};

TEST_F(TextFieldTest, ClickFocusesAndTypingEditsAtTheCaret) {
  Type("ignored");  // nothing has the focus yet
  EXPECT_EQ(m_field->Text(), "");
  EXPECT_TRUE(m_placeholder->Enabled());
  Click({100, 25});
  EXPECT_TRUE(m_field->IsFocused());
  EXPECT_TRUE(events().WantsTextInput());
  EXPECT_FALSE(m_placeholder->Enabled());
  // Two steps left put the caret after B, giving "Béob" once é is typed. One backspace removes
  // both bytes of é, the next removes B, and the line break in the pasted markup is dropped,
  // leaving "<b>ob".
  Type("Bob");
  Key(Key::Left);
  Key(Key::Left);
  Type("é");
  Key(Key::Backspace);
  Key(Key::Backspace);
  Type("<b>\n");
  Key(Key::End);
  Type("!");
  EXPECT_EQ(m_field->Text(), "<b>ob!");
  EXPECT_EQ(m_label->Text(), "<b>ob!");
  EXPECT_FALSE(m_label->RichText()) << "player-entered text shows its markup";
  Key(Key::Enter);
  EXPECT_EQ(m_submitted, (std::vector<std::string>{"<b>ob!"}));
  EXPECT_EQ(m_ended, (std::vector<std::string>{"<b>ob!"}));
  EXPECT_FALSE(m_field->IsFocused());
  EXPECT_FALSE(events().WantsTextInput());
}

TEST_F(TextFieldTest, CharacterLimitCountsCodePoints) {
  m_field->SetCharacterLimit(4);
  Click({100, 25});
  Type("ab");
  // Two places are left, so ç and d fit. Counting UTF-8 bytes would have stopped after ç, which
  // takes two.
  Type("çdef");
  EXPECT_EQ(m_field->Text(), "abçd");
  m_field->SetText("123456");
  EXPECT_EQ(m_field->Text(), "1234");
  m_field->SetCharacterLimit(2);
  EXPECT_EQ(m_field->Text(), "12");
}

TEST_F(TextFieldTest, PressingElsewhereOrEscapeEndsEditing) {
  Click({100, 25});
  Type("x");
  Click({100, 300});
  EXPECT_FALSE(m_field->IsFocused());
  Click({100, 25});
  Key(Key::Escape);
  EXPECT_FALSE(m_field->IsFocused());
  // One end comes from the press outside and one from Escape; neither counts as a submit.
  EXPECT_EQ(m_ended.size(), 2u);
  EXPECT_TRUE(m_submitted.empty());
  m_field->SetInteractable(false);
  Click({100, 25});
  EXPECT_FALSE(m_field->IsFocused());
}

TEST_F(TextFieldTest, DisablingTheFieldReleasesTheKeyboard) {
  Click({100, 25});
  // No frame runs before the checks, so deactivation itself must end the editing and raise its
  // event.
  m_field->Owner().SetActive(false);
  EXPECT_FALSE(m_field->IsFocused());
  EXPECT_FALSE(events().WantsTextInput());
  EXPECT_EQ(m_ended.size(), 1u);
}

}  // namespace
}  // namespace engine
