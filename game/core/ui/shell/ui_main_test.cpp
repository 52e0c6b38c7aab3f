// The interface root: its static operations reach the right screens with their arguments
// and do nothing without a root or a screen, its begin and end order under the main game
// mode, the upper panel's counter table and shop button, and the flying icons of a gain.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/vfx/ui_res_vfx_async.h"
#include "framework/vfx/ui_res_vfx_bunch_async.h"
#include "game/core/configs/config_partners.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using testing::Journal;
using testing::Note;
using Strings = std::vector<std::string>;

std::string Describe(const Ferrule::Item* a_item) { return a_item ? a_item->TypeIDPair() : "none"; }

// Stand-ins of the screens that later parts of the game draw; each notes its calls as
// "<name> <arguments>".
class FakeToggleScreen : public engine::Component, public IToggleScreen {
 public:
  std::string m_name;
  void Toggle(bool a_on) override { Note(m_name + (a_on ? " on" : " off")); }
};
class FakeItemPopup : public engine::Component, public IItemPopup {
 public:
  std::string m_name;
  void Toggle(bool a_on, const Ferrule::Item* a_item) override {
    Note(m_name + (a_on ? " on " : " off ") + Describe(a_item));
  }
};
class FakeBoostSpecialPopup : public engine::Component, public IBoostSpecialPopup {
 public:
  void Toggle(bool a_on, const std::string& a_boostId) override { Note(std::string("boostSpecial ") + (a_on ? "on " : "off ") + a_boostId); }
};
class FakePartnerInfoPopup : public engine::Component, public IPartnerInfoPopup {
 public:
  void Toggle(bool a_on, const PartnerData* a_data) override {
    Note(std::string("partnerInfo ") + (a_on ? "on " : "off ") + (a_data ? a_data->id : "none"));
  }
};
class FakeUnitsScreen : public engine::Component, public IUnitsScreen {
 public:
  // Calls the handler back at once with a fixed SKIN_07 item, so that a test can see that the
  // caller's own handler came through.
  void Toggle(bool a_on, EntryClickCallback a_callback) override {
    Note(std::string("units ") + (a_on ? "on" : "off"));
    if (a_callback) a_callback(EUnitsEntryAction::BUY, Ferrule::Item(Type::UNIT, "SKIN_07", 1));
  }
};
class FakeBoostSpecialButton : public engine::Component, public IBoostSpecialButton {
 public:
  void BeginPlay() override { Note("boostButton.begin"); }
  void EndPlay() override { Note("boostButton.end"); }
};
class FakeOffers : public engine::Component, public IOfferPopupsController {
 public:
  void ToggleSubsToEvents(bool a_on) override { Note(a_on ? "offers.subs-on" : "offers.subs-off"); }
  void BeginPlayPopupsRoutine() override { Note("offers.popups"); }
};
// Serves both queries about the gun board: Cells gives the view set in m_board, and CellItems
// gives a non-null pointer even though the list stays empty.
class FakeMergeObjectsCells : public engine::Component, public IMergeObjectsCellsScreen {
 public:
  engine::Ref<testing::FakeBoardScreen> m_board;
  std::vector<engine::Ref<UICellItem>> m_items;
  void BeginPlay() override { Note("boardScreen.begin"); }
  void EndPlay() override { Note("boardScreen.end"); }
  InterfaceRef<IBoardScreen> Cells() const override { return InterfaceRef<IBoardScreen>(m_board.Get()); }
  const std::vector<engine::Ref<UICellItem>>* CellItems() const override { return &m_items; }
};

template <class T>
T* AddFake(engine::SceneObject* a_parent, const std::string& a_name) {
  return engine::SceneObject::Create(a_name, a_parent)->AddComponent<T>();
}

class UIMainTest : public testing::MainUiTest {
 protected:
  // Every screen field of the root set to a stand-in.
  void SetFakeScreens(UIMain* a_ui) {
    engine::SceneObject* holder = engine::SceneObject::Create("Screens");
    // The name serves twice, as the object's name and as the prefix of the journal entry, so
    // "raid" toggled on is noted as "raid on".
    auto toggle = [holder](const char* a_name) {
      FakeToggleScreen* screen = AddFake<FakeToggleScreen>(holder, a_name);
      screen->m_name = a_name;
      return InterfaceRef<IToggleScreen>(screen);
    };
    auto popup = [holder](const char* a_name) {
      FakeItemPopup* screen = AddFake<FakeItemPopup>(holder, a_name);
      screen->m_name = a_name;
      return InterfaceRef<IItemPopup>(screen);
    };
    a_ui->m_forgeLevels = toggle("forgeLevels");
    a_ui->m_idleDrop = toggle("idleDrop");
    a_ui->m_leaderboard = toggle("leaderboard");
    a_ui->m_petSkillsInfo = toggle("petSkills");
    a_ui->m_raid = toggle("raid");
    a_ui->m_boosts = toggle("boosts");
    a_ui->m_missions = toggle("missions");
    a_ui->m_unitCellInfo = popup("unitCellInfo");
    a_ui->m_qteWaspPopup = popup("wasp");
    a_ui->m_autoItemInfoPopup = popup("autoItem");
    a_ui->m_boostSpecial = InterfaceRef<IBoostSpecialPopup>(AddFake<FakeBoostSpecialPopup>(holder, "boostSpecial"));
    a_ui->m_partnerInfoPopup = InterfaceRef<IPartnerInfoPopup>(AddFake<FakePartnerInfoPopup>(holder, "partnerInfo"));
    a_ui->mUnits = InterfaceRef<IUnitsScreen>(AddFake<FakeUnitsScreen>(holder, "units"));
    a_ui->m_boostSpecialButton = InterfaceRef<IBoostSpecialButton>(AddFake<FakeBoostSpecialButton>(holder, "boostButton"));
    a_ui->m_offers = InterfaceRef<IOfferPopupsController>(AddFake<FakeOffers>(holder, "offers"));
    FakeMergeObjectsCells* cells = AddFake<FakeMergeObjectsCells>(holder, "mergeObjectsCells");
    // The board view is an object separate from the cells screen. GetAllCells has to hand out this
    // inner view and not the screen that holds it.
    cells->m_board = AddFake<testing::FakeBoardScreen>(holder, "board");
    a_ui->m_mergeObjectsCells = InterfaceRef<IMergeObjectsCellsScreen>(cells);
  }

  // An upper panel whose only counter parent holds a SOFT and a PARTS counter, and a
  // counter of ("UPGRADE", "DAMAGE") outside it.
  UIMainUpperPanel* MakeUpperPanel(UIMain* a_ui) {
    // Only builds the panel. Each test calls BeginPlay itself, which leaves it time to add more
    // counters or a shop button before the table is filled.
    engine::SceneObject* panel = engine::SceneObject::Create("UpperPanel", &a_ui->Owner());
    engine::SceneObject* counters = engine::SceneObject::Create("Counters", panel);
    m_softAim = MakeCounter(counters, Type::BIGNUM, Id::SOFT);
    // The PARTS counter sits under an object that is switched off below, to show that registration
    // reaches inactive counters too.
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", counters);
    m_partsAim = MakeCounter(hidden, Type::BIGNUM, Id::PARTS);
    hidden->SetActive(false);
    m_upgradeAim = MakeCounter(counters, Type::UPGRADE, Id::DAMAGE);
    // The HARD counter hangs from the panel itself, beside the counter parent, so the search in
    // BeginPlay does not reach it.
    MakeCounter(panel, Type::BIGNUM, Id::HARD);
    UIMainUpperPanel* upper = panel->AddComponent<UIMainUpperPanel>();
    // The null second entry makes BeginPlay go through its skip of unset parents.
    upper->m_itemCountersParent = {counters, nullptr};
    a_ui->m_upperPanel = upper;
    return upper;
  }
  // Returns the aim object and not the counter, since the aim is what GetItemCountersTransform
  // gives back and what the tests compare with.
  static engine::SceneObject* MakeCounter(engine::SceneObject* a_parent, const char* a_type, const char* a_id) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string("Counter_") + a_id, a_parent);
    UIItemCounter* counter = object->AddComponent<UIItemCounter>();
    counter->m_itemType = a_type;
    counter->m_itemId = a_id;
    engine::SceneObject* aim = engine::SceneObject::Create("Aim", object);
    aim->AddComponent<engine::UiRect>();
    counter->m_vfxAimTransform = aim;
    return aim;
  }
  // The icons flying now, and their groups.
  static std::size_t Icons() { return engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).size(); }
  static std::size_t Groups() { return engine::FindObjectsOfType<Ferrule::UIResVFXBunchAsync>(true).size(); }
  // My calls in the journal (the fakes of the game core's controllers write there too).
  static Strings Screens() {
    Strings mine;
    for (const std::string& entry : Journal()) {
      if (entry.starts_with("boardScreen.") || entry.starts_with("boostButton.") || entry.starts_with("offers.")) {
        mine.push_back(entry);
      }
    }
    return mine;
  }

  // Set by MakeUpperPanel and null before it. They are the expected results of the counter
  // lookups.
  engine::SceneObject* m_softAim = nullptr;
  engine::SceneObject* m_partsAim = nullptr;
  engine::SceneObject* m_upgradeAim = nullptr;
};

TEST_F(UIMainTest, EachStaticToggleReachesItsScreenWithItsArguments) {
  const Ferrule::Item item(Type::STAGE, Id::COMMON, 3);
  PartnerData partner;
  partner.id = "7";
  std::vector<std::string> clicks;
  // Each pair holds a static operation and the one journal entry it must cause. "none" stands for
  // a null item that was passed on as null.
  const std::vector<std::pair<std::function<void()>, std::string>> calls = {
      {[&] { UIMain::ToggleUnitCellInfo(true, &item); }, "unitCellInfo on STAGE_COMMON"},
      {[&] { UIMain::ToggleUnitCellInfo(false, nullptr); }, "unitCellInfo off none"},
      {[] { UIMain::ToggleForgeLevels(true); }, "forgeLevels on"},
      {[] { UIMain::ToggleIdleDrop(false); }, "idleDrop off"},
      {[] { UIMain::ToggleLeaderboard(true); }, "leaderboard on"},
      {[] { UIMain::TogglePetSkillsInfo(true); }, "petSkills on"},
      {[] { UIMain::ToggleRaid(true); }, "raid on"},
      {[&] { UIMain::ToggleUnitSkins(true, [&](EUnitsEntryAction, const Ferrule::Item& a_item) { clicks.push_back(a_item.id); }); },
       "units on"},
      {[&] { UIMain::TogglePartnerInfoPopup(true, &partner); }, "partnerInfo on 7"},
      {[&] { UIMain::ToggleQTEWaspPopup(true, &item); }, "wasp on STAGE_COMMON"},
      {[&] { UIMain::ToggleAutoItemInfoPopup(false, &item); }, "autoItem off STAGE_COMMON"},
      {[] { UIMain::ToggleBoostSpecial(true, "SPECIAL_SPEED"); }, "boostSpecial on SPECIAL_SPEED"},
      {[] { UIMain::ToggleBoosts(true); }, "boosts on"},
      {[] { UIMain::ToggleMissions(false); }, "missions off"},
  };
  // No root yet, then a root without screens: nothing is called and nothing breaks.
  for (const auto& call : calls) call.first();
  // These operations write nothing to the journal, so they stand outside the table. Here they only
  // have to return quietly without a root.
  UIMain::ToggleSettings(true);
  UIMain::ToggleMenu(EMenuPanelTypes::SHOP);
  UIMain::ShowMessagePopup("SID_X", 1.2f);
  EXPECT_EQ(UIMain::GetMergeObjectsCellItems(), nullptr);
  UIMain* ui = BuildMainUI();
  // Cleared so that the next ShowMessagePopup meets a root that exists but has no popups holder.
  ui->m_popUps.Reset();
  for (const auto& call : calls) call.first();
  UIMain::ShowMessagePopup("SID_X", 1.2f);
  EXPECT_EQ(UIMain::GetMergeObjectsCellItems(), nullptr);
  EXPECT_TRUE(ui->GetAllCells().empty());
  // Covers both rounds so far, as the journal has not been cleared since the test began.
  EXPECT_TRUE(Journal().empty());

  SetFakeScreens(ui);
  for (const auto& call : calls) {
    // Clearing before each call makes the comparison strict: one entry and no more, so a toggle
    // that also reached a second screen would fail.
    Journal().clear();
    call.first();
    EXPECT_EQ(Journal(), Strings{call.second});
  }
  // A single entry also shows that the handler did not run in the two rounds without a units
  // screen.
  EXPECT_EQ(clicks, Strings{"SKIN_07"}) << "the skins panel calls back the caller's entry handler";
  EXPECT_NE(UIMain::GetMergeObjectsCellItems(), nullptr);
  // An assert and not an expect, because the next line reads element 0.
  ASSERT_EQ(ui->GetAllCells().size(), 1u);
  EXPECT_EQ(ui->GetAllCells()[0].Component()->Owner().Name(), "board") << "the gun board's view, and only it";
}

// Drives the root through the game mode and not by direct calls, so it checks the order the mode
// really produces, from the start of play to the destruction of the mode's object.
TEST_F(UIMainTest, TheMainGameModeBeginsAndEndsTheMainScreenInItsOrder) {
  MainGameMode* mode = BuildMode();
  UIMain* ui = BuildMainUI();
  SetFakeScreens(ui);
  engine::SceneObject* panels = engine::SceneObject::Create("Panels", &ui->Owner());
  // The only panel in this menu is the board's, which is the one the menu must show once play
  // begins.
  engine::SceneObject::Create("Board", panels)->AddComponent<UIMenuPanel>()->panelType = EMenuPanelTypes::MERGE_OBJECTS;
  UIMenu* menu = ui->Owner().AddComponent<UIMenu>();
  menu->m_panelsHolder = panels;
  ui->m_menu = menu;
  // The mode knows the root only as an IMainUI. This has to be set before RunUntilPlaying, or the
  // mode would have no main screen to begin.
  mode->m_ui = InterfaceRef<IMainUI>(ui);
  ASSERT_TRUE(RunUntilPlaying());
  // The board comes first and the offers last, with their event subscriptions in place before
  // their popups routine starts.
  EXPECT_EQ(Screens(), (Strings{"boardScreen.begin", "boostButton.begin", "offers.subs-on", "offers.popups"}));
  EXPECT_EQ(menu->CurrentType(), EMenuPanelTypes::MERGE_OBJECTS) << "the menu opens on the board";

  // Drops the begin entries, so the next comparison sees only what ending the play writes.
  Journal().clear();
  engine::Destroy(&mode->Owner(), true);
  // The end runs in the reverse order of the begin: offers, then the boost button, then the board.
  // The popups routine has no end call of its own, so there are three entries against four. No
  // frame is run between the destruction and this check.
  EXPECT_EQ(Screens(), (Strings{"offers.subs-off", "boostButton.end", "boardScreen.end"}));
}

// Checks the counter table through its lookups and the shop button through a real click, with no
// game mode involved. The test therefore calls BeginPlay and EndPlay of the panel itself.
TEST_F(UIMainTest, TheUpperPanelRegistersTheCountersUnderItsParentsAndOpensTheShop) {
  UIMain* ui = BuildMainUI();
  UIMainUpperPanel* upper = MakeUpperPanel(ui);
  engine::SceneObject* panels = engine::SceneObject::Create("Panels", &ui->Owner());
  engine::SceneObject::Create("Shop", panels)->AddComponent<UIMenuPanel>()->panelType = EMenuPanelTypes::SHOP;
  UIMenu* menu = ui->Owner().AddComponent<UIMenu>();
  menu->m_panelsHolder = panels;
  // Called by hand because no game mode begins the menu in this test, and the click below needs
  // the menu to know its shop panel.
  menu->InitReferences();
  ui->m_menu = menu;
  engine::SceneObject* shop = engine::SceneObject::Create("ShopButton");
  upper->m_openShopButton = shop->AddComponent<engine::Button>();
  // Added after the first SOFT counter under the same parent and before BeginPlay, so both are
  // found in one pass and compete for the key BIGNUM_SOFT.
  MakeCounter(ui->m_upperPanel->m_itemCountersParent[0].Get(), Type::BIGNUM, Id::SOFT);  // a second SOFT counter

  upper->BeginPlay();
  EXPECT_EQ(upper->GetItemCountersTransform(Ferrule::Item(Type::BIGNUM, Id::SOFT, 1)), m_softAim) << "the first one wins";
  // The exact list shows that only the repeated key is reported. The null parent and the hidden
  // counter cause no warning.
  EXPECT_EQ(m_log.Texts(engine::LogLevel::Warning), Strings{"A second counter of BIGNUM_SOFT gets no flying icons."});
  EXPECT_EQ(upper->GetItemCountersTransform(Ferrule::Item(Type::BIGNUM, Id::PARTS, 1)), m_partsAim) << "hidden ones count";
  EXPECT_EQ(upper->GetItemCountersTransform(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 1)), m_upgradeAim);
  EXPECT_EQ(upper->GetItemCountersTransform(Ferrule::Item(Type::BIGNUM, Id::HARD, 1)), nullptr) << "outside the parents";
  // The key stays in the table, but its value is a Ref, which gives null once the object is
  // destroyed. The lookup must not hand out a dead target.
  engine::Destroy(m_upgradeAim, true);
  EXPECT_EQ(upper->GetItemCountersTransform(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 1)), nullptr) << "a target that is gone";

  // The click goes from the button to OnOpenShopClick and on through UIMain::ToggleMenu, so the
  // root's m_menu has to be set by now.
  upper->m_openShopButton->Click();
  EXPECT_EQ(menu->CurrentType(), EMenuPanelTypes::SHOP);
  upper->EndPlay();
  EXPECT_TRUE(upper->m_openShopButton->e_onClick.Empty());
}

// Each case sends one gain, waits until its icons are in the air and counts them, then waits until
// they have landed. A case must leave nothing behind, or the count of the next one would be wrong.
TEST_F(UIMainTest, AGainSendsAtMostTenIconsForABigNumberAndTwelveForAnItem) {
  struct Case {
    std::function<void()> show;
    std::size_t icons;
  };
  const engine::Vec3 start{200.0f, 300.0f, 0.0f};
  // The big numbers give 3 as it is, 10 for a million, and none for a negative number beyond 32
  // bits, which BigNumIconsItem turns into the lowest 32-bit value. The plain items pass by that
  // cap of 10, so 20 gives 12, and an amount of 0 gives none.
  const Case cases[] = {
      {[&] { UIMain::ShowResVFXUI(Ferrule::BigNum(Id::SOFT, mpz_class(3)), start, 1.0f); }, 3},
      {[&] { UIMain::ShowResVFXUI(Ferrule::BigNum(Id::SOFT, mpz_class(1000000)), start, 1.0f); }, 10},
      {[&] { UIMain::ShowResVFXUI(Ferrule::BigNum(Id::SOFT, mpz_class("-99999999999999")), start, 1.0f); }, 0},
      {[&] {
         const Ferrule::Item item(Type::UPGRADE, Id::DAMAGE, 20);
         UIMain::ShowResVFXUI(&item, start, 1.0f);
       },
       12},
      {[&] {
         const Ferrule::Item item(Type::UPGRADE, Id::DAMAGE, 0);
         UIMain::ShowResVFXUI(&item, start, 1.0f);
       },
       0},
  };
  // BeginPlay has to come before the first case. With an empty table no aim would be found and
  // every count would be 0.
  MakeUpperPanel(BuildMainUI())->BeginPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icons);
    c.show();
    // The group is loaded on a later frame, so the icons can't be counted right after the call.
    Frames(15);
    EXPECT_EQ(Icons(), c.icons);
    Frames(120);
    EXPECT_EQ(Icons(), 0u) << "they all land";
    // Checked for the cases without icons too: a group that had nothing to send must also be gone.
    EXPECT_EQ(Groups(), 0u) << "and take their group with them";
  }
}

TEST_F(UIMainTest, IconsGoOnlyToARegisteredCounterAndStartWhereTheGainWas) {
  // Calls the last step directly, since the four public forms find no aim without a root and
  // return before they could log this error.
  UIMain::ShowResVFX(Ferrule::Item(Type::BIGNUM, Id::SOFT, 3), {}, nullptr, 1.0f, false);
  EXPECT_EQ(m_log.Errors(), Strings{"UIGeneral doesn't exists! Please fix it!"});

  MakeUpperPanel(BuildMainUI())->BeginPlay();
  // HARD has a counter in the scene, but outside the counter parents, so it has no entry in the
  // table and the call ends at the missing aim.
  UIMain::ShowResVFXUI(Ferrule::BigNum(Id::HARD, mpz_class(5)), {}, 1.0f);
  UIMain::ShowResVFXUI(nullptr, {}, 1.0f);
  // Long enough for a wrongly started group to show up, as the SOFT gain below has its icon after
  // two frames.
  Frames(3);
  EXPECT_EQ(Groups(), 0u) << "no counter of HARD in the panel, no icons";

  // From a world point, through the main camera, onto the SOFT counter.
  engine::Camera* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  const engine::Vec3 world{1.0f, 1.0f, 0.0f};
  const engine::Vec3 screen = camera->ToScreen(world);
  // An amount of 1 gives exactly one icon, so there is no doubt whose position is measured below.
  UIMain::ShowResVFXWorld(Ferrule::BigNum(Id::SOFT, mpz_class(1)), world);
  Frames(2);
  const std::vector<Ferrule::UIResVFXAsync*> icons = engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true);
  // Stops the test here if the icon is missing, as the next line reads element 0.
  ASSERT_EQ(icons.size(), 1u);
  const engine::Vec3 at = icons[0]->GetTransform().Position();
  // Compared with the converted point, so a world point used as pixels would show up as a
  // difference. The 40 units of tolerance are there because frames have already run since the
  // call.
  EXPECT_NEAR(at.x, screen.x, 40.0f) << "it starts at the gain's place on screen";
  EXPECT_NEAR(at.y, screen.y, 40.0f);
  Frames(120);
  EXPECT_EQ(Icons(), 0u) << "it has landed";
}

// Destroys the root in the gap between asking for the icons and their arrival, which is what the
// lifetime token in ResVFXTask is for.
TEST_F(UIMainTest, APendingLoadOfIconsIsDroppedWhenTheRootGoes) {
  UIMain* ui = BuildMainUI();
  MakeUpperPanel(ui)->BeginPlay();
  UIMain::ShowResVFXUI(Ferrule::BigNum(Id::SOFT, mpz_class(4)), {}, 1.0f);
  // No frame has run since the call, so the load is still pending when the root goes.
  engine::Destroy(&ui->Owner(), true);
  Frames(5);
  EXPECT_EQ(Groups(), 0u);
  EXPECT_EQ(Icons(), 0u);
  // A dropped load is a normal end and not a failure, so nothing may be logged as an error.
  EXPECT_TRUE(m_log.Errors().empty());
}

}  // namespace
}  // namespace game
