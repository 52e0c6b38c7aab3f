// The rewarded-ad button: its label and background under its watch cap and with ads switched
// off, and what a click does in each case.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Strings = std::vector<std::string>;

constexpr char kCapId[] = "currency_raid_1";  // 3 watches a day in the shipped table

// Each button reports to m_results, so a test can tell a failed ad (false) from no result at all
// (empty).
class UIAdButtonTest : public testing::MainUiTest {
 protected:
  UIAdButtonTest() {
    // Three separate sprites, one for each background, told apart by which object they are and not
    // by what they show.
    for (int i = 0; i < 3; ++i) m_sprites.push_back(std::make_shared<engine::Sprite>());
  }

  UIAdButton* MakeAdButton(const std::string& a_capId) {
    engine::SceneObject* object = engine::SceneObject::Create("AdButton");
    object->AddComponent<engine::Button>();
    // Off until the end, but SetRewardResultCallback() already redraws the button, so the cap, the
    // label and the backgrounds are set before that call as well.
    object->SetActive(false);
    UIAdButton* button = object->AddComponent<UIAdButton>();
    button->m_background = object->AddComponent<engine::Image>();
    button->m_backgrounds = m_sprites;
    button->m_capId = a_capId;
    button->m_cost = engine::SceneObject::Create("Cost", object)->AddComponent<engine::Label>();
    button->SetRewardResultCallback([this](bool a_result) { m_results.push_back(a_result); }, "r_test");
    object->SetActive(true);
    return button;
  }
  // Adds to what the player has and does not set it, so a negative amount takes some away.
  static void Own(const char* a_type, const char* a_id, std::int32_t a_amount) {
    MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount), true);
  }
  static std::int32_t Watches() { return MainGameMode::GetItemAmount(Type::AD_WATCH, kCapId); }
  int Background(const UIAdButton* a_button) const {
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
      if (a_button->m_background->GetSprite() == m_sprites[i]) return static_cast<int>(i);
    }
    // No match means that the button shows none of the three sprites.
    return -1;
  }

  std::vector<engine::SpritePtr> m_sprites;  // normal, ads switched off, cap used up
  std::vector<bool> m_results;
};

TEST_F(UIAdButtonTest, ShowsTheWatchesLeftUnderItsCap) {
  struct Case {
    std::int32_t watched;
    bool adsFree;
    std::string label;
    int background;
  };
  // The cap allows 3, so 2 watched leaves 1/3. The last row has both ads switched off and nothing
  // left, and the background for the used-up cap wins, while the label still drops the ad icon.
  const Case cases[] = {
      {0, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE 3/3", 0},
      {2, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE 1/3", 0},
      {3, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE 0/3", 2},
      {1, true, "SID_FREE 2/3", 1},
      {3, true, "SID_FREE 0/3", 2},
  };
  StartPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Adds the difference from the current count, because the store carries over between cases;
    // from the third row to the fourth that is 1 - 3 = -2.
    Own(Type::AD_WATCH, kCapId, c.watched - Watches());
    Own(Type::INAPP, Id::ADS_FREE, (c.adsFree ? 1 : 0) - MainGameMode::GetItemAmount(Type::INAPP, Id::ADS_FREE));
    UIAdButton* button = MakeAdButton(kCapId);
    EXPECT_EQ(button->m_cost->Text(), c.label);
    EXPECT_EQ(Background(button), c.background);
  }
}

TEST_F(UIAdButtonTest, WithoutACapItShowsNoCount) {
  StartPlaying();
  UIAdButton* button = MakeAdButton("");
  // The space before the count is there even when no count follows.
  EXPECT_EQ(button->m_cost->Text(), "<sprite name=CURRENCY_AD_WATCH>SID_FREE ");
  EXPECT_EQ(Background(button), 0);
  // Fields changed by hand do not redraw the button, hence the Refresh() below. The cap is now a
  // real one, so the flag alone keeps the count away.
  button->m_showRemainedFlag = false;
  button->m_capId = kCapId;
  button->Refresh();
  EXPECT_EQ(button->m_cost->Text(), "<sprite name=CURRENCY_AD_WATCH>SID_FREE ") << "the count switched off";
}

TEST_F(UIAdButtonTest, WithAdsSwitchedOffAClickSucceedsAtOnceAndCountsTheWatch) {
  StartPlaying();
  // Built so that a request for an ad could leave a toast; without the main screen, finding none
  // would prove little.
  BuildMainUI();
  Own(Type::INAPP, Id::ADS_FREE, 1);
  UIAdButton* button = MakeAdButton(kCapId);
  button->MyButton->Click();
  EXPECT_EQ(m_results, std::vector<bool>{true});
  EXPECT_EQ(Watches(), 1);
  EXPECT_EQ(button->m_cost->Text(), "SID_FREE 2/3") << "redrawn after the result";
  Frame();
  EXPECT_TRUE(ToastTexts().empty()) << "no ad was asked for";

  // Its success still reaches the callback, but with an empty cap id there is no counter to add
  // to.
  UIAdButton* uncapped = MakeAdButton("");
  uncapped->Click();
  EXPECT_EQ(m_results, (std::vector<bool>{true, true}));
  EXPECT_EQ(Watches(), 1) << "an uncapped button counts nothing";
}

TEST_F(UIAdButtonTest, AUsedUpCapStillAsksForAnAd) {
  StartPlaying();
  BuildMainUI();
  // 3 of 3 watched leaves 0, and the click still goes through to the ad request.
  Own(Type::AD_WATCH, kCapId, 3);
  UIAdButton* button = MakeAdButton(kCapId);
  button->Click();
  Frame();
  // No ads facade runs in this test, so the request is answered with the no-ads message.
  EXPECT_EQ(ToastTexts(), Strings{"SID_NO_ADS_AVAILABLE"});
  EXPECT_TRUE(m_results.empty()) << "no ad, no result";
  EXPECT_EQ(Watches(), 3);
}

}  // namespace
}  // namespace game
