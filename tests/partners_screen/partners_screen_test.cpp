// The partners window as the player sees it in the main scene, headless, at the smallest and
// the largest supported screen: opened from the bottom menu, driven by the pointer through
// its tabs, cards, buttons and popup, and written as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/main_screen.h"
#include "framework/locale/locale.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/ui/ui_partner_info.h"
#include "game/progression/partners/ui/ui_partner_info_buttons.h"
#include "game/progression/partners/ui/ui_partner_info_popup.h"
#include "game/progression/partners/ui/ui_partners.h"
#include "game/progression/partners/ui/ui_partners_by_mf_list.h"
#include "game/progression/partners/ui/ui_partners_collection.h"
#include "game/progression/partners/ui/ui_partners_list.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;
using Tab = game::UIPartnersTabButton::EType;
namespace Type = game::Constants::Item::Type;

// The partners window at each supported screen.
class PartnersScreenTest : public app::testing::MainSceneSizesTest {
 protected:
  // The main scene with the partners panel open.
  void OpenPartners() {
    // A fatal assertion leaves just the function it sits in, so the macro checks for a failed
    // start and returns here before m_ui is read.
    ASSERT_NO_FATAL_FAILURE(StartMainScene());
    // TabOf, Info and Buttons all go through this pointer, so a test calls OpenPartners before it
    // uses them.
    m_window = m_ui->m_partners.As<game::UIPartners>();
    ASSERT_NE(m_window, nullptr) << "the partners window is in the partners panel";
    ASSERT_NE(game::MainGameMode::Live()->PartnersController(), nullptr) << "and its controller under the game mode";
    Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::PATNERS));
    RunFor(0.6);
  }
  // Only what the player can see can be pressed.
  void Click(const engine::Component* a_component) {
    // The null check has to be fatal and come first, since the next line reads the component's
    // owner.
    ASSERT_NE(a_component, nullptr);
    ASSERT_TRUE(a_component->Owner().ActiveInHierarchy()) << a_component->Owner().Name();
    // The qualified name reaches the base class's press. A plain Click would pick this method
    // again and never end.
    MainSceneSizesTest::Click(a_component);
  }

  // Returns the first tab of the type, or null when the window has none. Click turns that null
  // into a test failure.
  game::UIPartnersTabButton* TabOf(Tab a_type) const {
    for (const auto& tab : m_window->m_tabs) {
      if (tab->m_type == a_type) return tab.Get();
    }
    return nullptr;
  }
  // The window's own info panel. The popup opened from the collection has a separate m_info, which
  // the test reads through the popup.
  game::UIPartnerInfo& Info() const { return *m_window->m_info; }
  game::UIPartnerInfoButtons& Buttons() const { return *Info().m_buttons; }
  // Reads the last panel in the list. With no toast it gives an empty text, because back() on an
  // empty list is undefined.
  std::string ToastText() const {
    const auto& toasts = m_ui->m_popUps->InfoPanels();
    return toasts.empty() ? "" : toasts.back()->Owner().FindChild("Text")->GetComponent<engine::Label>()->Text();
  }

  // Borrowed from the main scene's partners panel, and null until OpenPartners has run.
  game::UIPartners* m_window = nullptr;
};

// One long session rather than separate cases: each step starts from the tab, amounts and popup
// the step before left, so moving a block changes what the later checks see.
TEST_P(PartnersScreenTest, TheWindowOpensOnRareAndItsTabsCardsAndButtonsWork) {
  OpenPartners();
  EXPECT_TRUE(TabOf(Tab::RARE)->m_selectedImages.front()->Owner().ActiveSelf()) << "it opens on the rare tab";
  // Fatal, because the next line reads through the partner data.
  ASSERT_TRUE(Info().PData());
  EXPECT_EQ(Info().PData()->rarity, 2) << "showing the first rare partner";
  EXPECT_TRUE(Buttons().m_lockedButton->Owner().ActiveSelf());
  Shot("partners_rare");
  // The locked button still takes a press. Its answer is a toast, which is read after 0.2 seconds
  // of frames.
  Click(Buttons().m_lockedButton.Get());
  RunFor(0.2);
  // The expected text is looked up by its id, so rewording the message does not break the test.
  // The button and cost texts further down are literals and do have to follow a change of wording.
  EXPECT_EQ(ToastText(), Ferrule::Locale::GetText(game::Constants::SID::PARTNER_COMPLETE_PREVIOUS_ONE));

  Click(TabOf(Tab::COMMON));
  ASSERT_TRUE(Info().PData());
  EXPECT_EQ(Info().PData()->id, "1") << "the initial partner, owned, is the selected card";
  EXPECT_TRUE(Buttons().m_upgradeButton->Owner().ActiveSelf());
  EXPECT_EQ(Buttons().m_upChance->Text(), "Chance 10%");
  // The two grants set up the upgrade: 23 more of partner "1" bring it to the step that reaches a
  // star, and 100 of PARTNER_1 cover the price of 20.
  game::MainGameMode::Add(Ferrule::Item(Type::PARTNER, "1", 23), true);
  game::MainGameMode::Add(Ferrule::BigNum("PARTNER_1", mpz_class(100)), true);
  // The button and cost labels are read after half a second of frames, not straight after the
  // grants.
  RunFor(0.5);
  EXPECT_EQ(Buttons().m_upgradeButtonText->Text(), "Rank up") << "the upgrade that reaches a star";
  EXPECT_EQ(Buttons().m_upItemCost->m_costText->Text(), "<sprite name=BIGNUM_PARTNER_1>20");
  Shot("partners_common");
  Click(Buttons().m_upgradeButton.Get());
  // 100 granted less the 20 shown on the button leaves 80, which also means the player held none
  // before the grant. The outcome of the try is left unchecked because it is a matter of chance.
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount("PARTNER_1"), 80) << "the try is paid, whatever the roll";

  Click(TabOf(Tab::ALL));
  game::UIPartnersCollection* collection = m_window->m_collection.Get();
  // The collection must be visible along with all its parents, while for the info panel it is
  // enough that its own object is switched off.
  EXPECT_TRUE(collection->Owner().ActiveInHierarchy());
  EXPECT_FALSE(Info().Owner().ActiveSelf());
  RunFor(0.3);
  Shot("partners_all");
  // Both emptiness checks are fatal because front() on an empty list is undefined.
  ASSERT_FALSE(collection->m_byMfsEntries.empty());
  game::UIPartnersList* list = collection->m_byMfsEntries.front()->m_list.Get();
  ASSERT_FALSE(list->m_entries.empty());
  Click(list->m_entries.front().Get());
  RunFor(0.4);
  // The popup hangs on the main UI, not on the partners window, so it is fetched from m_ui.
  game::UIPartnerInfoPopup* popup = m_ui->m_partnerInfoPopup.As<game::UIPartnerInfoPopup>();
  ASSERT_TRUE(popup->Owner().ActiveSelf()) << "a card of the collection opens the popup";
  EXPECT_EQ(popup->m_info->PData()->id, "1");
  Shot("partners_popup");
  Click(popup->m_closeButton.Get());
  // Checked with no RunFor after the press, so a closing animation that kept the popup active for
  // longer would fail here.
  EXPECT_FALSE(popup->Owner().ActiveSelf());

  Click(m_window->m_closeButton.Get());
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::EQUIPMENT) << "a new player holds parts for a forge";
}

// Runs the whole session once for each supported screen, with ScreenName naming the run.
INSTANTIATE_TEST_SUITE_P(Sizes, PartnersScreenTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
