// The bottom menu: which side panels come in from and leave to, when the show-finish event
// comes, clicks on the open panel and quick second clicks, the buttons' looks, and switching
// panels through UIMain.

#include <gtest/gtest.h>

#include <vector>

#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using T = EMenuPanelTypes;

// Slides therefore run between 0 and 300 or -300.
constexpr float kWidth = 300.0f;  // of every panel
// Every listed type except NONE, in numeric order. SHOP comes last, which lets a later test reach
// its panel with m_panels.back().
constexpr T kAll[] = {T::MERGE_OBJECTS, T::EQUIPMENT, T::PET, T::SKILLS, T::PATNERS, T::SHOP};

// Builds a menu with six panels, six buttons and one plain child in each holder. The constructor
// stops short of BeginPlay, so each test picks its own default panel.
class UIMenuTest : public engine::testing::RuntimeTest {
 protected:
  UIMenuTest() {
    engine::SceneObject* root = engine::SceneObject::Create("Menu");
    root->AddComponent<engine::UiRect>()->SetSizeOffset({kWidth, 400.0f});
    engine::SceneObject* panels = engine::SceneObject::Create("Panels", root);
    panels->AddComponent<engine::UiRect>()->SetSizeOffset({kWidth, 200.0f});
    engine::SceneObject* buttons = engine::SceneObject::Create("Buttons", root);
    for (T type : kAll) {
      engine::SceneObject* panel = engine::SceneObject::Create("Panel", panels);
      panel->AddComponent<engine::UiRect>()->SetSizeOffset({kWidth, 200.0f});
      m_panels.emplace_back(panel->AddComponent<UIMenuPanel>());
      m_panels.back()->panelType = type;
      MakeButton(buttons, type);
    }
    // Children without a panel or a button are not part of the menu.
    engine::SceneObject::Create("Decoration", panels);
    engine::SceneObject::Create("Divider", buttons);

    m_menu = root->AddComponent<UIMenu>();
    m_menu->m_panelsHolder = panels;
    m_menu->m_buttonsHolder = buttons;
    // Listens to the menu's event and not to the panels' own, so an entry in m_finished shows that
    // the menu passed the event on.
    m_menu->e_onPanelShowFinish.Add(this, 1, [this](T a_type) { m_finished.push_back(a_type); });
  }

  // The two values of each pair differ, so swapping the active and the inactive one in the button
  // would show up in the tests.
  static void MakeButton(engine::SceneObject* a_holder, T a_type) {
    engine::SceneObject* object = engine::SceneObject::Create("Button", a_holder);
    object->AddComponent<engine::Button>();
    UIMenuButton* button = object->AddComponent<UIMenuButton>();
    button->panelType = a_type;
    button->m_transformMe = engine::SceneObject::Create("Body", object);
    button->m_activeInactiveScales = {1.2f, 0.8f};
    button->m_activeInactiveYPos = {30.0f, 5.0f};
    button->m_inOutAnimationDuration = {0.2f, 0.1f};
    button->m_background = engine::SceneObject::Create("Highlight", object);
    button->m_backgroundInOutScale = {1.0f, 0.5f};
    button->m_title = engine::SceneObject::Create("Title", object)->AddComponent<engine::Label>();
  }

  UIMenuPanel* Panel(T a_type) const { return m_menu->GetMenuPanelByType(a_type); }
  // X and Active dereference the panel unchecked: they need BeginPlay to have filled the menu's
  // list and a type that has a panel.
  float X(T a_type) const { return Panel(a_type)->GetTransform().LocalPosition().x; }
  bool Active(T a_type) const { return Panel(a_type)->Owner().ActiveSelf(); }
  // Opens a_type and lets every slide finish; forgets the finish events so far.
  void Settle(T a_type) {
    m_menu->OnMenuButtonClick(a_type);
    // Half a second outlasts both the 0.25 s slide and the 0.2 s button animation.
    runtime().RunFor(0.5);
    m_finished.clear();
  }

  engine::Ref<UIMenu> m_menu;
  std::vector<engine::Ref<UIMenuPanel>> m_panels;  // in the order of kAll
  std::vector<T> m_finished;
};

// The current type starts as NONE (0), and 1 < 0 is false, so the default panel starts at 300 and
// the others head for -300.
TEST_F(UIMenuTest, BeginPlayBringsTheDefaultPanelInFromTheRightAndTheOthersOutToTheLeft) {
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  ASSERT_EQ(m_menu->Panels().size(), 6u) << "children without a panel are skipped";
  ASSERT_EQ(m_menu->Buttons().size(), 6u);
  EXPECT_EQ(m_menu->CurrentType(), T::MERGE_OBJECTS);
  // No time has run yet, so this reads the position set before the tween moves the panel.
  EXPECT_FLOAT_EQ(X(T::MERGE_OBJECTS), kWidth) << "it starts one width to the right (its type is above NONE)";

  runtime().RunFor(0.2);
  EXPECT_TRUE(m_finished.empty()) << "the slide takes 0.25 s";
  EXPECT_GT(X(T::MERGE_OBJECTS), 0.0f);
  EXPECT_LT(X(T::MERGE_OBJECTS), kWidth);
  EXPECT_LT(X(T::SHOP), 0.0f) << "the others are on their way to the left";
  EXPECT_TRUE(Active(T::SHOP)) << "and stay active until they are out";

  // Brings the total to 0.3 s, just past the end of the slide.
  runtime().RunFor(0.1);
  EXPECT_EQ(m_finished, std::vector<T>{T::MERGE_OBJECTS}) << "one show-finish, through the menu";
  EXPECT_FLOAT_EQ(X(T::MERGE_OBJECTS), 0.0f);
  EXPECT_TRUE(Active(T::MERGE_OBJECTS));
  for (T type : kAll) {
    if (type == T::MERGE_OBJECTS) continue;
    EXPECT_FLOAT_EQ(X(type), -kWidth) << NameOf(type);
    EXPECT_FALSE(Active(type)) << NameOf(type);
  }
  // Extra time would reveal a second finish event.
  runtime().RunFor(0.5);
  EXPECT_EQ(m_finished.size(), 1u);
}

// Covers both directions. In the first case, SHOP (6) to EQUIPMENT (2), 2 < 6 makes the new panel
// enter at -300 and the others leave to 300.
TEST_F(UIMenuTest, APanelLeftOfTheOpenOneEntersFromTheLeftAndTheOthersLeaveToTheRight) {
  struct Case {
    T from;
    T to;
    float enterAt;  // where the new panel starts
    float leaveTo;  // where every other panel goes
  };
  const Case cases[] = {
      {T::SHOP, T::EQUIPMENT, -kWidth, kWidth},
      {T::EQUIPMENT, T::PET, kWidth, -kWidth},
      {T::PET, T::MERGE_OBJECTS, -kWidth, kWidth},
  };
  m_menu->BeginPlay(T::SHOP);
  runtime().RunFor(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.from) + " to " + NameOf(c.to));
    // The menu already stands at c.from, since each case starts where the one before ended. Settle
    // then only re-runs the button animations and clears the finish events.
    Settle(c.from);
    m_menu->OnMenuButtonClick(c.to);
    EXPECT_FLOAT_EQ(X(c.to), c.enterAt);
    // Longer than one slide, so both the entry and the exits are complete when checked.
    runtime().RunFor(0.4);
    EXPECT_EQ(m_finished, std::vector<T>{c.to});
    EXPECT_FLOAT_EQ(X(c.to), 0.0f);
    EXPECT_FLOAT_EQ(X(c.from), c.leaveTo);
    EXPECT_FALSE(Active(c.from));
  }
}

TEST_F(UIMenuTest, ClickingTheOpenPanelRaisesNothingAndMovesNoPanel) {
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  Settle(T::SHOP);
  UIMenuButton* shopButton = m_menu->GetMenuButtonByType(T::SHOP);
  // Moves the scale off its active value of 1.2 by hand, so finding 1.2 again later proves that
  // the animation ran.
  shopButton->m_transformMe->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

  // Goes through the engine button, so the callback bound in BeginPlay is covered as well.
  shopButton->GetComponent<engine::Button>()->Click();
  runtime().RunFor(0.5);
  EXPECT_TRUE(m_finished.empty());
  EXPECT_EQ(m_menu->CurrentType(), T::SHOP);
  EXPECT_FLOAT_EQ(X(T::SHOP), 0.0f);
  EXPECT_TRUE(Active(T::SHOP));
  EXPECT_FALSE(Active(T::PET));
  EXPECT_FLOAT_EQ(shopButton->m_transformMe->GetTransform().LocalScale().x, 1.2f)
      << "the button still runs its animation towards the active look";
}

// Both halves depend on a killed tween dropping its completion: first that of a show, then that of
// a hide.
TEST_F(UIMenuTest, AQuickSecondClickInterruptsTheSlideUnderWay) {
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  Settle(T::MERGE_OBJECTS);

  // To the shop and, mid-slide, on to the pet: the shop's show never finishes.
  m_menu->OnMenuButtonClick(T::SHOP);
  // Stops at 0.1 s of the 0.25 s slide, so the shop is still on its way in.
  runtime().RunFor(0.1);
  m_menu->OnMenuButtonClick(T::PET);
  runtime().RunFor(0.4);
  EXPECT_EQ(m_finished, std::vector<T>{T::PET});
  EXPECT_FLOAT_EQ(X(T::PET), 0.0f);
  EXPECT_FLOAT_EQ(X(T::SHOP), kWidth) << "the pet is left of the shop, so the shop leaves to the right";
  EXPECT_FALSE(Active(T::SHOP));

  // Back before the pet's hide is over: its own show keeps it active.
  m_finished.clear();
  // Sends the pet out towards -300, with its deactivation due at 0.25 s. The click on the pet at
  // 0.1 s cancels that, and the 0.4 s wait runs past the moment it was due.
  m_menu->OnMenuButtonClick(T::SHOP);
  runtime().RunFor(0.1);
  m_menu->OnMenuButtonClick(T::PET);
  runtime().RunFor(0.4);
  EXPECT_EQ(m_finished, std::vector<T>{T::PET});
  EXPECT_TRUE(Active(T::PET));
  EXPECT_FLOAT_EQ(X(T::PET), 0.0f);
}

TEST_F(UIMenuTest, ButtonsTakeTheActiveLookOnlyForTheOpenPanel) {
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  // No time passes between BeginPlay and this click, so the merge button is told to go active and
  // then inactive in a row. If the first tweens were not killed, their 0.2 s would outlast the 0.1
  // s return and leave the wrong look.
  Settle(T::SKILLS);
  for (const engine::Ref<UIMenuButton>& button : m_menu->Buttons()) {
    SCOPED_TRACE(NameOf(button->panelType));
    const bool active = button->panelType == T::SKILLS;
    const engine::Transform& body = button->m_transformMe->GetTransform();
    EXPECT_FLOAT_EQ(body.LocalScale().x, active ? 1.2f : 0.8f);
    EXPECT_FLOAT_EQ(body.LocalScale().y, active ? 1.2f : 0.8f);
    EXPECT_FLOAT_EQ(body.LocalPosition().y, active ? 30.0f : 5.0f);
    EXPECT_EQ(button->m_background->ActiveSelf(), active);
    EXPECT_FLOAT_EQ(button->m_background->GetTransform().LocalScale().x, active ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(button->m_title->Alpha(), active ? 1.0f : 0.0f);
  }
}

// Checks the two links that EndPlay cuts: from the engine buttons to the menu, and from the
// panels' events to the menu's event.
TEST_F(UIMenuTest, EndPlayUnbindsTheButtonsAndKeepsTheOpenPanel) {
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  Settle(T::PET);
  m_menu->EndPlay();
  // The lookup still works because EndPlay keeps the button list; the click itself finds no
  // listener.
  m_menu->GetMenuButtonByType(T::SHOP)->GetComponent<engine::Button>()->Click();
  runtime().RunFor(0.5);
  EXPECT_EQ(m_menu->CurrentType(), T::PET);
  EXPECT_TRUE(m_finished.empty());
  // Called directly, the menu still switches panels, so an empty m_finished points to the removed
  // subscriptions and not to a missing slide.
  m_menu->OnMenuButtonClick(T::SHOP);
  runtime().RunFor(0.5);
  EXPECT_TRUE(m_finished.empty()) << "the panels' events no longer reach the menu's event";
}

TEST_F(UIMenuTest, ATypeWithoutAPanelIsLoggedAndChangesNoPanel) {
  // Panels are looked up by their panelType at the time of the call, so this leaves SHOP with a
  // button but no panel.
  m_panels.back()->panelType = T::NONE;  // the shop's
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  Settle(T::MERGE_OBJECTS);
  // Dropping earlier entries lets the next check compare the whole error list with a single
  // message.
  m_log.Clear();
  m_menu->OnMenuButtonClick(T::SHOP);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Panel with type SHOP is null!"});
  // Gives a slide started by mistake the time to finish and be noticed.
  runtime().RunFor(0.5);
  EXPECT_EQ(m_menu->CurrentType(), T::MERGE_OBJECTS);
  EXPECT_TRUE(Active(T::MERGE_OBJECTS));
  EXPECT_TRUE(m_finished.empty());
  // OnMenuButtonClick switches the looks before ShowMenuPanel searches for the panel, so the
  // failed search does not undo them.
  EXPECT_TRUE(m_menu->GetMenuButtonByType(T::SHOP)->m_background->ActiveSelf()) << "the looks were switched all the same";

  m_log.Clear();
  // Only a panel was given the type NONE, no button, so this search fails and logs its own
  // message.
  EXPECT_EQ(m_menu->GetMenuButtonByType(T::NONE), nullptr);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Button with type NONE is null!"});
}

// Walks through the three states ToggleMenu can meet: no UIMain, a UIMain without a menu, and one
// with a menu that has begun.
TEST_F(UIMenuTest, UIMainSwitchesPanelsAsTheirButtonsDo) {
  UIMain::ToggleMenu(T::SHOP);  // no interface root yet: nothing happens
  UIMain* ui = engine::SceneObject::Create("MainUI")->AddComponent<UIMain>();
  UIMain::ToggleMenu(T::SHOP);  // no menu set yet
  ui->m_menu = m_menu;
  m_menu->BeginPlay(T::MERGE_OBJECTS);
  Settle(T::MERGE_OBJECTS);
  EXPECT_EQ(m_menu->CurrentType(), T::MERGE_OBJECTS);

  UIMain::ToggleMenu(T::EQUIPMENT);
  runtime().RunFor(0.4);
  // The finish event and the highlight are both checked, because a real click changes the panel
  // and the looks together.
  EXPECT_EQ(m_finished, std::vector<T>{T::EQUIPMENT});
  EXPECT_TRUE(m_menu->GetMenuButtonByType(T::EQUIPMENT)->m_background->ActiveSelf());
}

}  // namespace
}  // namespace game
