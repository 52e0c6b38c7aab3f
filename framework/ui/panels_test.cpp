/*
 * Tests popups, the big panel, show and hide elements, toasts, the loader screen and entry lists
 * by running frames of fixed length and checking state between them. Most checks come in pairs
 * around a deadline: one frame before it the animation must still run, and on it the animation
 * must have ended. Setting the time scale to 0 separates real-time animations from those on game
 * time. The fixtures build their objects in code and register templates of their own, so no asset
 * files are needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/big_panel.h"
#include "framework/ui/entry_list.h"
#include "framework/ui/popup_panel.h"
#include "framework/ui/ui_loader_between.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/ui/ui_texts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tweens.h"

namespace Ferrule {
namespace {

// An eighth of a second is exact in binary, so sums of steps carry no rounding error: four steps
// are exactly 0.5 s.
constexpr double kStep = 0.125;

class PanelsTest : public engine::testing::RuntimeTest {
 protected:
  struct Popup {
    PopupPanel* panel;
    engine::Image* background;
    engine::UiRect* window;
  };
  // Builds a popup with or without a background and a window, since the panel has to finish its
  // animations with either one absent. The pointers of parts not made stay null, and so do the
  // panel's references to them.
  static Popup MakePopup(bool a_background, bool a_window) {
    engine::SceneObject* object = engine::SceneObject::Create("popup");
    object->AddComponent<engine::UiRect>();
    PopupPanel* panel = object->AddComponent<PopupPanel>();
    Popup popup{panel, nullptr, nullptr};
    if (a_background) {
      popup.background = engine::SceneObject::Create("background", object)->AddComponent<engine::Image>();
      popup.background->SetColor({0, 0, 0, 1});
      panel->Background = popup.background;
    }
    if (a_window) {
      engine::SceneObject* window = engine::SceneObject::Create("window", object);
      popup.window = window->AddComponent<engine::UiRect>();
      panel->ScalableRect = popup.window;
      panel->InnerCGroup = window->AddComponent<engine::UiGroup>();
    }
    // Starts inactive, so a test can see that Show switches the object on.
    object->SetActive(false);
    return popup;
  }
};

TEST_F(PanelsTest, CloseDuringTheOpeningPunchClosesRightAfterIt) {
  for (bool deleteOnClose : {false, true}) {
    SCOPED_TRACE(deleteOnClose);
    Popup popup = MakePopup(true, true);
    popup.panel->DeleteOnClose = deleteOnClose;
    // The reference turns false once the object is destroyed, so it can still be asked after the
    // deletion, when the raw pointers in popup must not be used.
    const engine::Ref<engine::SceneObject> object(&popup.panel->Owner());
    std::vector<std::string> calls;
    popup.panel->InitCloseCallbacksInUIManager([&](IPanel&) { calls.push_back("start"); },
                                               [&](IPanel&, bool a_delete) { calls.push_back(a_delete ? "finish delete" : "finish"); });
    popup.panel->Show();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(popup.panel->InnerCGroup->BlocksRaycasts());
    Frame(kStep);
    // Asked for 0.125 s into the punch, so it must be remembered and neither start now nor get
    // lost.
    popup.panel->Close();
    EXPECT_TRUE(popup.panel->IsShowing());
    EXPECT_FALSE(popup.panel->IsClosing()) << "the close waits for the punch";
    Frames(3, kStep);  // 0.5 s: the punch ends and the remembered close begins
    EXPECT_TRUE(popup.panel->IsClosing());
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Frames(4, kStep);  // the window shrinks in 0.4 s, the background needs 0.6 s
    EXPECT_EQ(popup.window->GetTransform().LocalScale(), (engine::Vec3{0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_GT(popup.background->Alpha(), 0.0f);
    // The fifth step brings the close to 0.625 s, past the 0.6 s of the background, so the finish
    // callback comes in this frame and not when the window is done.
    Frame(kStep);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", deleteOnClose ? "finish delete" : "finish"}));
    // Leaves a frame between the finish callback and the look at the object, which by then must be
    // gone or inactive.
    Frame(kStep);
    if (deleteOnClose) {
      EXPECT_FALSE(object);
    } else {
      EXPECT_FALSE(object->ActiveSelf());
      EXPECT_FALSE(popup.panel->IsShown());
      EXPECT_FLOAT_EQ(popup.background->Alpha(), 0.0f);
    }
  }
}

TEST_F(PanelsTest, ShowAnimationRunsOnRealTime) {
  Popup popup = MakePopup(true, true);
  // With game time stopped, the show can end only if its animations run on real time. Three frames
  // of 0.1 s finish the dimming, and five make the 0.5 s of the punch.
  engine::Time::SetTimeScale(0.0f);
  popup.panel->Show();
  Frames(3, 0.1);
  EXPECT_NEAR(popup.background->Alpha(), 0.82f, 1e-4f) << "the dimming reaches its alpha in 0.3 s";
  Frames(2, 0.1);
  EXPECT_FALSE(popup.panel->IsShowing());
  EXPECT_TRUE(popup.panel->InnerCGroup->BlocksRaycasts());
  EXPECT_EQ(popup.window->GetTransform().LocalScale(), engine::Vec3::One()) << "the punch settles where it began";
}

TEST_F(PanelsTest, PopupWithoutBackgroundFinishesItsClose) {
  struct Case {
    bool window;
    int framesToClose;  // frames of 0.125 s after the close starts
  };
  // The window shrinks in 0.4 s, which four steps (0.5 s) cover. With neither part there is
  // nothing to animate, so the close must be over when Close returns, after 0 frames.
  for (const Case& c : {Case{true, 4}, Case{false, 0}}) {
    SCOPED_TRACE(c.window);
    Popup popup = MakePopup(false, c.window);
    popup.panel->DeleteOnClose = false;
    popup.panel->Show();
    Frames(4, kStep);
    ASSERT_FALSE(popup.panel->IsShowing());
    popup.panel->Close();
    Frames(c.framesToClose, kStep);
    EXPECT_FALSE(popup.panel->IsClosing());
    EXPECT_FALSE(popup.panel->Owner().ActiveSelf());
    // If the closing flag were still set, Show would only be remembered and IsShowing would stay
    // false.
    popup.panel->Show();
    EXPECT_TRUE(popup.panel->IsShowing()) << "the popup takes calls again";
  }
}

TEST_F(PanelsTest, PopupWithoutWindowIsClosableHalfASecondOfGameTimeAfterShow) {
  Popup popup = MakePopup(true, false);
  popup.panel->Show();
  // Eight steps are 1 s of real time, twice the wait, yet none of it may count. After the scale is
  // back at 1, three steps give 0.375 s and the fourth reaches 0.5 s.
  engine::Time::SetTimeScale(0.0f);
  Frames(8, kStep);
  EXPECT_TRUE(popup.panel->IsShowing()) << "game time stands still";
  engine::Time::SetTimeScale(1.0f);
  Frames(3, kStep);
  EXPECT_TRUE(popup.panel->IsShowing());
  Frame(kStep);
  EXPECT_FALSE(popup.panel->IsShowing());
}

TEST_F(PanelsTest, ShowDuringTheCloseShowsAgainAfterIt) {
  Popup popup = MakePopup(true, true);
  popup.panel->DeleteOnClose = false;
  popup.panel->Show();
  // Lets the 0.5 s show finish, so that the following Close starts at once and is not remembered.
  Frames(4, kStep);
  popup.panel->Close();
  Frame(kStep);
  popup.panel->Show();
  popup.panel->Close();
  popup.panel->Show();  // the last request wins
  // The close has run 0.125 s and needs 0.6 s. It ends on the fourth of these steps, at 0.625 s,
  // and the remembered show is still running after the fifth.
  Frames(5, kStep);
  EXPECT_TRUE(popup.panel->IsShowing());
  EXPECT_TRUE(popup.panel->Owner().ActiveSelf());
}

TEST_F(PanelsTest, BigPanelFadesItsGroupAndStaysActive) {
  engine::SceneObject* object = engine::SceneObject::Create("big");
  BigPanel* panel = object->AddComponent<BigPanel>();
  panel->CGroup = object->AddComponent<engine::UiGroup>();
  panel->DeleteOnClose = true;
  bool deleteFlag = false;
  // The empty braces stand for no close-start callback, which the base hook skips.
  panel->InitCloseCallbacksInUIManager({}, [&](IPanel&, bool a_delete) { deleteFlag = a_delete; });
  panel->Show();
  EXPECT_FLOAT_EQ(panel->CGroup->Alpha(), 0.0f);
  EXPECT_FALSE(panel->CGroup->BlocksRaycasts());
  // Two frames of 0.2 s cover the fade of 0.4 s, here and in the close below.
  Frames(2, 0.2);
  EXPECT_FLOAT_EQ(panel->CGroup->Alpha(), 1.0f);
  EXPECT_TRUE(panel->CGroup->BlocksRaycasts());
  EXPECT_FALSE(panel->IsShowing());
  panel->Close();
  Frames(2, 0.2);
  EXPECT_FLOAT_EQ(panel->CGroup->Alpha(), 0.0f);
  EXPECT_FALSE(panel->IsClosing());
  EXPECT_TRUE(object->ActiveSelf()) << "whoever listens decides";
  EXPECT_FALSE(panel->CGroup->BlocksRaycasts());
  EXPECT_TRUE(deleteFlag);
}

TEST_F(PanelsTest, ShowCancelsARunningHide) {
  struct Case {
    bool move;
  };
  // Moving and scaling are checked apart, each with the other switched off, so neither can hide a
  // failure of the other.
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.move);
    engine::SceneObject* object = engine::SceneObject::Create("element");
    engine::UiRect* rect = object->AddComponent<engine::UiRect>();
    UIShowHideElement* element = object->AddComponent<UIShowHideElement>();
    element->bMove = c.move;
    element->bScale = !c.move;
    element->HiddenPosition = {-100.0f, 0.0f};
    element->ShownPosition = {50.0f, 0.0f};
    element->HiddenScale = {0.0f, 0.0f, 1.0f};
    element->Hide(true);
    Frame(0.1);
    // Comes 0.1 s into the hide. If the hide went on in the background, it would deactivate the
    // object within the 0.4 s that follow.
    element->Show(false);
    Frames(4, 0.1);
    EXPECT_TRUE(object->ActiveSelf()) << "the cancelled hide never deactivates it";
    if (c.move) {
      EXPECT_EQ(rect->AnchoredPosition(), element->ShownPosition);
    } else {
      EXPECT_EQ(object->GetTransform().LocalScale(), element->ShownScale);
    }
    // Shows that a hide left alone does deactivate the object, without which the check above would
    // prove nothing.
    element->Hide(false);
    Frames(4, 0.1);
    EXPECT_FALSE(object->ActiveSelf());
  }
}

// Address under which the fixture registers its toast; the spawner and MakeToast both instantiate
// from it.
constexpr const char* kToast = "Assets/Test/Toast.prefab";

// Sets up a spawner with a toast template built in code and a text lookup that puts "text of "
// before the id, so a looked-up text can be told from a plain one.
class ToastsTest : public PanelsTest {
 protected:
  ToastsTest() {
    engine::Templates::Register(kToast, [](engine::SceneObject& a_root) {
      a_root.AddComponent<engine::UiRect>();
      UIShowHideElement* element = a_root.AddComponent<UIShowHideElement>();
      element->bScale = true;
      element->HiddenScale = {0.0f, 0.0f, 1.0f};
      UIPopupMessage* toast = a_root.AddComponent<UIPopupMessage>();
      toast->SHE = element;
      toast->Description = engine::SceneObject::Create("text", &a_root)->AddComponent<engine::Label>();
    });
    UiTexts::SetLookup([](std::string_view a_sid) { return "text of " + std::string(a_sid); });
    m_spawner = engine::SceneObject::Create("popups")->AddComponent<UIPopUps>();
    m_spawner->InfoPanelRef = kToast;
    engine::SceneObject::Create("after", nullptr);  // a later sibling the spawner moves above
  }
  // The lookup is set through a static call and would outlive the fixture, so it is taken back for
  // the tests that follow.
  ~ToastsTest() override { UiTexts::SetLookup(nullptr); }

  // Makes a toast without the spawner, for tests of the toast's own countdown.
  UIPopupMessage* MakeToast() {
    return engine::Templates::Instantiate(kToast)->GetComponent<UIPopupMessage>();
  }

  UIPopUps* m_spawner;
};

TEST_F(ToastsTest, FourthMessageReusesTheOldestToast) {
  for (const char* sid : {"SID_1", "SID_2", "SID_3"}) m_spawner->ShowInfoPanel(sid, 2.0f);
  EXPECT_TRUE(m_spawner->InfoPanels().empty()) << "spawns arrive on a later frame";
  Frame(kStep);
  ASSERT_EQ(m_spawner->InfoPanels().size(), 3u);
  UIPopupMessage* oldest = m_spawner->InfoPanels().front().Get();
  EXPECT_EQ(oldest->Description->Text(), "text of SID_1");
  // The toasts stay for 2 s, so at 1.5 s all three are up and the fourth message finds no hidden
  // one.
  Frames(12, kStep);  // 1.5 s: the oldest is still up
  m_spawner->ShowInfoPanel("SID_4", 2.0f);
  EXPECT_EQ(m_spawner->InfoPanels().size(), 3u);
  // The list runs from oldest to newest, so a reused toast moves from the front to the back.
  EXPECT_EQ(m_spawner->InfoPanels().back().Get(), oldest);
  EXPECT_EQ(oldest->Description->Text(), "text of SID_4");
  EXPECT_EQ(oldest->Owner().SiblingIndex(), oldest->Owner().Parent()->ChildCount() - 1) << "drawn on top";
  EXPECT_EQ(m_spawner->Owner().SiblingIndex(), m_spawner->Owner().GetScene()->RootCount() - 1);
  // The first toasts are now 2.5 s old and past their 2 s, while the reused one is 1 s into its
  // new countdown. Index 0 is by now the toast of the second message.
  Frames(8, kStep);  // 1 s more: the others hid, the reused one runs its new countdown
  EXPECT_TRUE(oldest->Owner().ActiveSelf());
  EXPECT_FALSE(m_spawner->InfoPanels()[0]->Owner().ActiveSelf());
  Frames(12, kStep);
  EXPECT_FALSE(oldest->Owner().ActiveSelf());
}

TEST_F(ToastsTest, CallsBeforeTheSpawnsArriveEachSpawnOne) {
  // Reuse depends on toasts that have arrived. None has when these calls are made, so five are
  // spawned, more than the three at which a later message reuses one.
  for (int i = 0; i < 5; ++i) m_spawner->ShowInfoPanel("SID", 1.0f);
  Frame(kStep);
  EXPECT_EQ(m_spawner->InfoPanels().size(), 5u);
}

TEST_F(ToastsTest, ToastWithTimeZeroStartsHidingInTheSameCall) {
  UIPopupMessage* toast = MakeToast();
  toast->ShowMessage("plain", 0.0f);
  // ShowMessage takes the text as it is; with a lookup this would read "text of plain".
  EXPECT_EQ(toast->Description->Text(), "plain");
  EXPECT_FALSE(toast->IsCountingDown());
  EXPECT_TRUE(engine::Tweens::IsTweening(toast->GetTransform())) << "the hide runs";
  Frames(3, kStep);
  EXPECT_FALSE(toast->Owner().ActiveSelf());
}

TEST_F(ToastsTest, NewMessageRestartsTheCountdown) {
  UIPopupMessage* toast = MakeToast();
  toast->Show("SID_A", 1.0f);
  // The second message comes at 0.75 s. At 1.5 s the first countdown of 1 s would be over, but the
  // second has run only 0.75 s; at 2.25 s it has ended and the hide is done as well.
  Frames(6, kStep);
  toast->Show("SID_B", 1.0f);
  Frames(6, kStep);
  EXPECT_TRUE(toast->IsCountingDown()) << "1.5 s after the first message the second keeps it up";
  Frames(6, kStep);
  EXPECT_FALSE(toast->Owner().ActiveSelf());
}

class LoaderTest : public engine::testing::RuntimeTest {
 protected:
  // Leaves the loader transparent and inactive; the static calls have to find it in the scene in
  // that state and switch it on.
  UILoaderBetween* MakeLoader() {
    engine::SceneObject* object = engine::SceneObject::Create("loader");
    object->AddComponent<engine::UiGroup>()->SetAlpha(0.0f);
    UILoaderBetween* loader = object->AddComponent<UILoaderBetween>();
    object->SetActive(false);
    return loader;
  }
};

TEST_F(LoaderTest, HideCallsBackOnRealTimeEvenWhenPaused) {
  UILoaderBetween* loader = MakeLoader();
  loader->Owner().GetComponent<engine::UiGroup>()->SetAlpha(1.0f);
  engine::Time::SetTimeScale(0.0f);
  int calls = 0;
  UILoaderBetween::Hide([&] { ++calls; });
  // MakeLoader left the object inactive, so Hide itself must have activated it for the fade.
  EXPECT_TRUE(loader->Owner().ActiveSelf());
  // Three steps are 0.375 s, short of the half second; the fourth reaches it, and the callback and
  // the deactivation both come in that frame although game time stands still.
  Frames(3, kStep);
  EXPECT_EQ(calls, 0);
  Frame(kStep);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(loader->Owner().ActiveSelf());
}

TEST_F(LoaderTest, ShowHideFadesInRunsTheActionAndFadesOut) {
  UILoaderBetween* loader = MakeLoader();
  engine::UiGroup* group = loader->Owner().GetComponent<engine::UiGroup>();
  // No alpha can be -1, so this value means that the action has not run.
  float alphaAtAction = -1.0f;
  UILoaderBetween::ShowHide([&] { alphaAtAction = group->Alpha(); });
  Frames(3, kStep);
  EXPECT_FLOAT_EQ(alphaAtAction, -1.0f) << "the action waits for the half second of the show";
  Frame(kStep);
  EXPECT_GT(alphaAtAction, 0.9f) << "taken in the frame the fade in ends, before its last step";
  // Five steps give the fade out 0.625 s, enough for it to end and switch the object off.
  Frames(5, kStep);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(loader->Owner().ActiveSelf());
}

// A caller may be waiting for the callback to go on, so it must run even without a loader; each of
// the two calls logs its own error.
TEST_F(LoaderTest, WithoutAScreenTheCallbackRunsAtOnce) {
  int calls = 0;
  UILoaderBetween::Show([&] { ++calls; });
  UILoaderBetween::Hide([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(m_log.Errors().size(), 2u);
  EXPECT_EQ(m_log.Errors().front(), "Unable to find UILoaderBetween object on the scene!");
}

struct Row : AUIEntryListEntryData {
  explicit Row(std::string a_id) : id(std::move(a_id)) {}
  std::string id;
  std::string ID() const override { return id; }
};

// Logs the calls it gets. Its id is empty until BeginPlay copies it from the row, and the list
// finds entries by that id, so a second refresh depends on this copy.
class RowEntry : public AUIEntryListEntry<Row> {
 public:
  std::vector<std::string> calls;
  std::string id;
  std::string ID() const override { return id; }
  void BeginPlay(const Row& a_row) override {
    id = a_row.id;
    calls.push_back("begin " + a_row.id);
  }
  void Refresh(const Row& a_row) override { calls.push_back("refresh " + a_row.id); }
};

class RowList : public AUIEntryList<RowEntry, Row> {};

TEST_F(PanelsTest, EntryListsMakeEntriesOnlyWhenAsked) {
  engine::Templates::Register("Assets/Test/Row.prefab", [](engine::SceneObject& a_root) { a_root.AddComponent<RowEntry>(); });
  RowList* list = engine::SceneObject::Create("list")->AddComponent<RowList>();
  list->m_entryPrefab = "Assets/Test/Row.prefab";
  list->m_entriesParent = &list->Owner();
  EXPECT_EQ(list->GetUIEntry(Row("a"), false), nullptr);
  EXPECT_EQ(list->Owner().ChildCount(), 0u);
  // The list is created with the first entry made, so a search that makes nothing leaves it
  // without a value.
  EXPECT_FALSE(list->Entries().has_value());

  const std::vector<Row> rows{Row("a"), Row("b")};
  list->RefreshEntries(&rows, true);
  // The second pass must find both entries by id: there are still two children, and "begin a" is
  // logged once but "refresh a" twice.
  list->RefreshEntries(&rows, true);
  ASSERT_EQ(list->Owner().ChildCount(), 2u);
  // The list returns its entry base type; the cast holds because the registered template adds a
  // RowEntry.
  auto* first = static_cast<RowEntry*>(list->GetUIEntry(Row("a"), false));
  EXPECT_EQ(first->calls, (std::vector<std::string>{"begin a", "refresh a", "refresh a"}));
  list->ToggleAllEntries(false);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  list->ToggleAllEntries(true);
  EXPECT_TRUE(first->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Ferrule
