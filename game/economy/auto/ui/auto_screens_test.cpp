// The automatic-feature switches and their popup: what a switch shows when off, on, paused
// and bought for good, what a click does in each state, the ad's stock of seconds, the paid
// part, and the cell-upgrade popup of the squad cells with its arrows, the cell switch and
// the kind tab.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"
#include "game/economy/board/ui_equipment_cell_tab.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::ElementsAre;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Stands in for the unit view and keeps one line for each refresh, the unit's type and id followed
// by the slot, so a test can check both the number of refreshes and their content.
class RecordingUnitInfo : public engine::Component, public IUnitInfoView {
 public:
  std::vector<std::string> m_shown;
  void Refresh(const Ferrule::Item& a_unit, std::int32_t a_slot) override {
    m_shown.push_back(a_unit.TypeIDPair() + " " + std::to_string(a_slot));
  }
};

class AutoScreensTest : public testing::MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    BuildMainUI();
    StartPlaying();
    // The popup is handed to the main UI, since both a switch's click and
    // UIMain::ToggleAutoItemInfoPopup go through it to reach this popup.
    m_popup = MakePopup();
    m_ui->m_autoItemInfoPopup = InterfaceRef<IItemPopup>(m_popup.Get());
  }

  // Brings an entry to an exact amount by moving only the difference: from 0 to 90 it adds 90,
  // from 90 to 0 it removes 90. When the amount is already right it leaves the store alone and
  // causes no change event.
  static void Set(std::string_view a_type, std::string_view a_id, std::int32_t a_amount) {
    const std::int32_t now = MainGameMode::GetItemAmount(a_type, a_id);
    if (a_amount > now) MainGameMode::Add(Ferrule::Item(std::string(a_type), std::string(a_id), a_amount - now), true);
    if (a_amount < now) MainGameMode::Remove(Ferrule::Item(std::string(a_type), std::string(a_id), now - a_amount));
  }

  UIAutoItemBuyButton* MakeButton(const char* a_type, const char* a_id) {
    engine::SceneObject* object = engine::SceneObject::Create("AutoButton");
    // The object stays inactive until its fields are set, so the switch does not start with
    // missing parts.
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    UIAutoItemBuyButton* button = object->AddComponent<UIAutoItemBuyButton>();
    // The amount of 0 carries no meaning here; the item only names the store entry the switch
    // watches.
    button->m_itemOfInterest = Ferrule::Item(a_type, a_id, 0);
    engine::SceneObject* sliderObject = engine::SceneObject::Create("Slider", object);
    button->m_remainedSlider = sliderObject->AddComponent<engine::Slider>();
    button->m_remainedTime = engine::SceneObject::Create("Time", object)->AddComponent<engine::Label>();
    button->m_fillImage = engine::SceneObject::Create("Fill", sliderObject)->AddComponent<engine::Image>();
    button->m_offToggle = engine::SceneObject::Create("Off", object);
    button->m_onToggle = engine::SceneObject::Create("On", object);
    object->SetActive(true);
    return button;
  }

  // Builds the smallest popup its code can work with and leaves it inactive, so that a test sees
  // it become active only when something opens it.
  UIAutoItemInfoPopup* MakePopup() {
    engine::SceneObject* object = engine::SceneObject::Create("AutoItemPopup");
    object->SetActive(false);
    UIAutoItemInfoPopup* popup = object->AddComponent<UIAutoItemInfoPopup>();
    popup->m_title = engine::SceneObject::Create("Title", object)->AddComponent<engine::Label>();
    // The index of an illustration stands for a feature: 0 buy, 1 merge, 2 forge, 3 pet. The popup
    // test checks this order.
    for (int i = 0; i < 4; ++i) popup->m_titleIllustrations.push_back(engine::SceneObject::Create("Art", object));
    engine::SceneObject* adObject = engine::SceneObject::Create("Ad", object);
    UIAutoItemInfo_Ad* ad = adObject->AddComponent<UIAutoItemInfo_Ad>();
    engine::SceneObject* adButton = engine::SceneObject::Create("AdButton", adObject);
    adButton->AddComponent<engine::Button>();
    ad->m_adButton = adButton->AddComponent<UIAdButton>();
    ad->m_adButton->m_background = adButton->AddComponent<engine::Image>();
    ad->m_adButton->m_cost = engine::SceneObject::Create("Cost", adButton)->AddComponent<engine::Label>();
    ad->m_description = engine::SceneObject::Create("Description", adObject)->AddComponent<engine::Label>();
    popup->m_adPart = ad;
    engine::SceneObject* inAppObject = engine::SceneObject::Create("InApp", object);
    UIAutoItemInfo_InApp* inApp = inAppObject->AddComponent<UIAutoItemInfo_InApp>();
    inApp->m_description = engine::SceneObject::Create("Description", inAppObject)->AddComponent<engine::Label>();
    inApp->m_buyButton = engine::SceneObject::Create("Buy", inAppObject)->AddComponent<engine::Button>();
    inApp->m_buyCost = engine::SceneObject::Create("Cost", inAppObject)->AddComponent<engine::Label>();
    inApp->m_checkmarkObject = engine::SceneObject::Create("Check", inAppObject);
    popup->m_inAppPart = inApp;
    return popup;
  }

  // Turns what the switch shows into one line, such as "off 01m 30s grey". A "?" is added when
  // both toggles are shown or both hidden, so a broken pair fails the comparison. Time and grey
  // are left out while the bar is hidden, because they can't be seen then.
  static std::string State(const UIAutoItemBuyButton& a_button) {
    std::string state = a_button.m_onToggle->ActiveSelf() ? "on" : "off";
    if (a_button.m_offToggle->ActiveSelf() == a_button.m_onToggle->ActiveSelf()) state += "?";
    if (a_button.m_remainedSlider->Owner().ActiveSelf()) {
      state += " " + a_button.m_remainedTime->Text();
      if (a_button.m_fillImage->Grayscale()) state += " grey";
    }
    return state;
  }

  engine::Ref<UIAutoItemInfoPopup> m_popup;
};

TEST_F(AutoScreensTest, SwitchShowsOwnershipTimeLeftAndPause) {
  UIAutoItemBuyButton* button = MakeButton(Type::AUTO_BUY, Id::MERGE_OBJECT);
  const std::string infinite = Ferrule::Locale::GetText("SID_INFINITE");
  struct Case {
    const char* name;
    std::int32_t seconds;
    bool paused;
    bool bought;
    std::string state;
    float slider;
  };
  // The bar measures one ad stock of 3600 s: 90 s fill 90 / 3600 = 0.025 of it, and 7200 s stay at
  // the full 1. A purchase shows a full bar and the infinite text whether or not seconds are left.
  const std::vector<Case> cases = {
      {"not owned", 0, false, false, "off", -1.0f},
      {"90 s left", 90, false, false, "on 01m 30s", 90.0f / 3600.0f},
      {"paused", 90, true, false, "off 01m 30s grey", 90.0f / 3600.0f},
      {"bought for good", 90, false, true, "on " + infinite, 1.0f},
      {"bought, no seconds", 0, false, true, "on " + infinite, 1.0f},
      {"two stocks", 7200, false, false, "on 02h 00m", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing refreshes the switch by hand. From the second case to the third only the pause entry
    // changes, so that entry alone has to bring about a redraw.
    Set(Type::AUTO_BUY, Id::MERGE_OBJECT, c.seconds);
    Set(Type::AUTO_BUY_PAUSE, Id::MERGE_OBJECT, c.paused ? 1 : 0);
    Set(Type::INAPP, Type::AUTO_BUY, c.bought ? 1 : 0);
    EXPECT_EQ(State(*button), c.state) << "redrawn on the store's changes";
    // A slider of -1 marks the case where the bar is hidden and its value does not matter.
    if (c.slider >= 0.0f) {
      EXPECT_FLOAT_EQ(button->m_remainedSlider->NormalizedValue(), c.slider);
    }
  }
}

TEST_F(AutoScreensTest, ClickPausesAnOwnedFeatureAndOpensThePopupOtherwise) {
  UIAutoItemBuyButton* button = MakeButton(Type::AUTO_MERGE, Id::MERGE_OBJECT);
  // The feature is not owned yet, so there is nothing to pause and the click has to lead to the
  // popup instead.
  button->Click();
  EXPECT_TRUE(m_popup->Owner().ActiveSelf());
  EXPECT_EQ(m_popup->ShownItem().TypeIDPair(), "AUTO_MERGE_MERGE_OBJECT");
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AUTO_MERGE_PAUSE, Id::MERGE_OBJECT), 0) << "no store change";
  // Closed again, so that the check after the next two clicks can tell whether one of them opened
  // it.
  m_popup->Toggle(false, nullptr);

  // No frame is played in this test, so these seconds stay until they are set to 0 further down.
  Set(Type::AUTO_MERGE, Id::MERGE_OBJECT, 3);
  button->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AUTO_MERGE_PAUSE, Id::MERGE_OBJECT), 1);
  EXPECT_TRUE(button->m_fillImage->Grayscale());
  button->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AUTO_MERGE_PAUSE, Id::MERGE_OBJECT), 0);
  EXPECT_FALSE(button->m_fillImage->Grayscale());
  EXPECT_FALSE(m_popup->Owner().ActiveSelf());

  // The seconds run out: the switch turns off and the next click opens the popup.
  Set(Type::AUTO_MERGE, Id::MERGE_OBJECT, 0);
  // The pause entry was cleared by the second click, so the missing seconds alone turn the switch
  // off.
  EXPECT_EQ(State(*button), "off");
  button->Click();
  EXPECT_TRUE(m_popup->Owner().ActiveSelf());
}

TEST_F(AutoScreensTest, PopupShowsTheFeatureAndEachGrantedAdAddsAStock) {
  struct Case {
    const char* type;
    const char* id;
    std::size_t art;
  };
  const Case cases[] = {{Type::AUTO_BUY, Id::MERGE_OBJECT, 0}, {Type::AUTO_MERGE, Id::MERGE_OBJECT, 1},
                        {Type::AUTO_FORGE, Id::FORGE, 2}, {Type::AUTO_PET, Id::MAIN, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const Ferrule::Item item(c.type, c.id, 0);
    UIMain::ToggleAutoItemInfoPopup(true, &item);
    EXPECT_EQ(m_popup->m_title->Text(), Ferrule::Locale::GetText("SID_AUTO_ITEM_" + item.TypeIDPair() + "_TITLE"));
    // Going through the features one after another also shows that the picture of the one before
    // is hidden again.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m_popup->m_titleIllustrations[i]->ActiveSelf(), i == c.art);
    EXPECT_EQ(m_popup->m_inAppPart->m_description->Text(),
              Ferrule::Locale::GetText(std::string("SID_AUTO_ITEM_INAPP_") + c.type + "_DESC"));
  }

  const Ferrule::Item buy(Type::AUTO_BUY, Id::MERGE_OBJECT, 0);
  UIMain::ToggleAutoItemInfoPopup(true, &buy);
  // The result is passed in directly, so no ad has to run. A refusal must leave both the popup and
  // the stock untouched.
  m_popup->m_adPart->OnAdResult(false);
  EXPECT_TRUE(m_popup->Owner().ActiveSelf()) << "a failed ad keeps the popup";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AUTO_BUY, Id::MERGE_OBJECT), 0);
  m_popup->m_adPart->OnAdResult(true);
  EXPECT_FALSE(m_popup->Owner().ActiveSelf());
  // A granted ad closes the popup, so it is opened again for the second one.
  UIMain::ToggleAutoItemInfoPopup(true, &buy);
  m_popup->m_adPart->OnAdResult(true);
  // Each grant adds 3600 s to what is there: 0 + 3600 + 3600 = 7200. Replacing the stock would
  // leave 3600.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AUTO_BUY, Id::MERGE_OBJECT), 7200);
}

TEST_F(AutoScreensTest, PaidPartOffersTheProductUntilOwnedAndClosesOnItsOwnPurchase) {
  const Ferrule::Item forge(Type::AUTO_FORGE, Id::FORGE, 0);
  UIMain::ToggleAutoItemInfoPopup(true, &forge);
  UIAutoItemInfo_InApp* inApp = m_popup->m_inAppPart.Get();
  EXPECT_TRUE(inApp->m_buyButton->Owner().ActiveSelf());
  EXPECT_FALSE(inApp->m_checkmarkObject->ActiveSelf());

  // Completions reach the part whatever the product is, so it has to check that both the product
  // and the success are its own before it closes the popup.
  OfferCompletion::Complete(Constants::InApps::AUTO_BUY, true);
  EXPECT_TRUE(m_popup->Owner().ActiveSelf()) << "another product";
  OfferCompletion::Complete(Constants::InApps::AUTO_FORGE, false);
  EXPECT_TRUE(m_popup->Owner().ActiveSelf()) << "a failed purchase";
  // The purchase is put in the store before its completion is announced, so the part finds the
  // product owned when it swaps the buy button for the checkmark.
  Set(Type::INAPP, Type::AUTO_FORGE, 1);
  OfferCompletion::Complete(Constants::InApps::AUTO_FORGE, true);
  EXPECT_FALSE(m_popup->Owner().ActiveSelf());
  EXPECT_FALSE(inApp->m_buyButton->Owner().ActiveSelf());
  EXPECT_TRUE(inApp->m_checkmarkObject->ActiveSelf());

  // The pet's feature has no product: nothing to buy.
  const Ferrule::Item pet(Type::AUTO_PET, Id::MAIN, 0);
  UIMain::ToggleAutoItemInfoPopup(true, &pet);
  EXPECT_FALSE(inApp->m_buyButton->Owner().ActiveSelf());

  engine::LogCapture log;
  // A missing item has to end in one logged error and not in a crash.
  inApp->Refresh(nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("Something went wrong!"));
}

TEST_F(AutoScreensTest, CellUpgradePopupWalksTheSixCellsWithItsArrows) {
  engine::SceneObject* object = engine::SceneObject::Create("UnitCellInfo");
  UIUnitCellInfo* popup = object->AddComponent<UIUnitCellInfo>();
  popup->m_leftArrow = engine::SceneObject::Create("Left", object)->AddComponent<engine::Button>();
  popup->m_rightArrow = engine::SceneObject::Create("Right", object)->AddComponent<engine::Button>();
  RecordingUnitInfo* info = engine::SceneObject::Create("Info", object)->AddComponent<RecordingUnitInfo>();
  popup->m_unitInfo = info;
  std::vector<bool> toggles;
  struct Listener : engine::Object {
    std::vector<bool>* out;
    void On(bool a_on) { out->push_back(a_on); }
  } listener;
  listener.out = &toggles;
  UIUnitCellInfo::e_onUnitCellInfoToggle.Add(&listener, &Listener::On);

  // Writes the popup's position in three characters: the left arrow, the cell, the right arrow,
  // with "-" for a hidden arrow. "<4>" is a cell in the middle and "-0>" the first one.
  const auto arrows = [popup] {
    return std::string(popup->m_leftArrow->Owner().ActiveSelf() ? "<" : "-") +
           std::to_string(popup->CurrentCellIndex()) + (popup->m_rightArrow->Owner().ActiveSelf() ? ">" : "-");
  };
  Set(Type::CELL_UPGRADE_MERGE_OBJECT, "5", 2);
  // The id of the item is the cell's index as text, which the popup has to parse.
  const Ferrule::Item cell4(Type::CELL_UPGRADE_MERGE_OBJECT, "4", 0);
  popup->Toggle(true, &cell4);
  EXPECT_EQ(arrows(), "<4>");
  popup->OnRightClick();
  EXPECT_EQ(arrows(), "<5-");
  popup->OnRightClick();
  EXPECT_EQ(arrows(), "<5-") << "no cell past 5";
  // From cell 5, five clicks lead to cell 0 and the sixth has to do nothing.
  for (int i = 0; i < 6; ++i) popup->OnLeftClick();
  EXPECT_EQ(arrows(), "-0>");
  // One refresh for opening at 4, one for the step to 5 and five for the way down to 0 make 7. The
  // two clicks past the ends add none.
  EXPECT_EQ(info->m_shown.size(), 7u);
  EXPECT_EQ(info->m_shown.front(), "UNIT_ 4") << "no squad: no unit id";

  engine::LogCapture log;
  const Ferrule::Item broken(Type::CELL_UPGRADE_MERGE_OBJECT, "x1", 0);
  // An index that does not parse is logged, and the popup still opens, at cell 0.
  popup->Toggle(true, &broken);
  EXPECT_EQ(arrows(), "-0>");
  EXPECT_THAT(log.Errors(), ElementsAre("Invalid cell index: x1"));
  popup->Toggle(false, nullptr);
  EXPECT_FALSE(object->ActiveSelf());
  // One entry for each Toggle call: the first opening, the opening with the broken id and the
  // closing. Walking with the arrows reports nothing.
  EXPECT_THAT(toggles, ElementsAre(true, true, false));
  // The event is static and outlives the listener on this stack, so the listener has to leave it
  // here.
  UIUnitCellInfo::e_onUnitCellInfoToggle.Remove(&listener, &Listener::On);
}

TEST_F(AutoScreensTest, KindTabShowsWhetherItIsActiveAndReportsItsKind) {
  engine::SceneObject* object = engine::SceneObject::Create("Tab");
  object->AddComponent<engine::Button>();
  UIEquipmentCellTab* tab = object->AddComponent<UIEquipmentCellTab>();
  tab->m_type = EquipmentData::EType::FORGE_2;
  tab->m_background = object->AddComponent<engine::Image>();
  // Two separate sprites, so that comparing pointers tells the states apart: index 0 is the active
  // tab, index 1 an inactive one.
  tab->m_stateBackgrounds = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
  tab->m_verticalLine = engine::SceneObject::Create("Line", object);
  std::vector<EquipmentData::EType> clicked;
  // The tab gets its click handler here, so this has to come before the click below.
  tab->BeginPlay([&clicked](EquipmentData::EType a_type) { clicked.push_back(a_type); });
  tab->Refresh(EquipmentData::EType::FORGE_2);
  EXPECT_EQ(tab->m_background->GetSprite(), tab->m_stateBackgrounds[0]);
  EXPECT_TRUE(tab->m_verticalLine->ActiveSelf());
  tab->Refresh(EquipmentData::EType::FORGE_1);
  EXPECT_EQ(tab->m_background->GetSprite(), tab->m_stateBackgrounds[1]);
  EXPECT_FALSE(tab->m_verticalLine->ActiveSelf());
  tab->Click();
  // The tab was last refreshed with FORGE_1 as the active kind, yet it reports its own, FORGE_2.
  EXPECT_THAT(clicked, ElementsAre(EquipmentData::EType::FORGE_2));
}

}  // namespace
}  // namespace game
