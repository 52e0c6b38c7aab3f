// The boost screens and the level widget as the player sees them: the main screen's level
// widget and buttons, the boosts popup with one boost running, and the special boost popup,
// drawn off screen at 540 x 960 with English texts and written as PNG files for a person to
// look at; a few points of each are checked where the parts should be.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/economy/boosts/ui/boost_screens.h"
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/economy/boosts/ui/ui_boosts_entry.h"
#include "game/progression/player/player_controller.h"
#include "game/progression/player/player_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Exactly half of the canvas's 1080 x 1920 reference resolution, so one reference unit is half a
// pixel in the checks below.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr engine::Color kBackdrop{0.33f, 0.52f, 0.36f, 1.0f};

// Drives real boost and player controllers inside the timed-play fixture and draws their screens
// off screen. A test calls BuildMainScreen, opens what it needs, lets frames pass with RunFor, and
// then calls DrawAndSave before reading any pixel with At.
class BoostScreensSceneTest : public testing::TimedPlayTest {
 protected:
  BoostScreensSceneTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    // The size is changed after the initialisers have saved the old one, and before the canvas is
    // fitted in BuildMainScreen.
    engine::Screen::SetSize(kWidth, kHeight);
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_events = std::make_unique<engine::UiDispatcher>(runtime());
    m_renderer = std::make_unique<engine::FrameRenderer>(runtime(), m_target->GetPainter());
    // Frames run by RunFor leave the target as it was; the picture changes when DrawAndSave calls
    // Draw.
    m_renderer->SetDrawEveryFrame(false);
    engine::Label::SetIconAtlas(Constants::Path::TEXT_ICONS_ATLAS_PATH);
    // Both registrations must come before BuildMainScreen, which instantiates these templates by
    // address.
    RegisterBoostScreenTemplates();
    RegisterPlayerScreenTemplates();
    LoadEnglish();
  }
  ~BoostScreensSceneTest() override {
    engine::Label::SetIconAtlas("");
    // The renderer holds the painter of m_target, so it goes first; m_target itself is destroyed
    // after this body, with the other members.
    m_renderer.reset();
    m_events.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  // The main screen: a backdrop, the level widget at the top, the boosts button and the two
  // special buttons on the left, and a layer for popups; play has begun.
  void BuildMainScreen() {
    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
    engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution({1080.0f, 1920.0f});
    canvas->Fit();
    engine::SceneObject* backdrop = engine::SceneObject::Create("Backdrop", canvasObject);
    Fill(*backdrop);
    backdrop->AddComponent<engine::Image>()->SetColor(kBackdrop);

    BuildMode();
    // The real controllers take the place of the fakes after BuildMode has made them and before
    // play begins, so the widgets instantiated below meet the real ones.
    m_boosts = ReplaceFake<BoostsController>(m_fakes.boosts.Get());
    ReplaceFake<PlayerController>(m_fakes.player.Get());
    ASSERT_TRUE(RunUntilPlaying());

    Place(engine::Templates::Instantiate(kPlayerLevelCounterAddress, canvasObject), {-260.0f, 860.0f});
    Place(engine::Templates::Instantiate(kBoostsButtonAddress, canvasObject), {-420.0f, 520.0f});
    Place(engine::Templates::Instantiate(BoostButtonSpecialAddress(Id::SPECIAL_SPEED), canvasObject), {-430.0f, 320.0f});
    Place(engine::Templates::Instantiate(BoostButtonSpecialAddress(Id::SPECIAL_ATTACK_SPEED), canvasObject),
          {-430.0f, 140.0f});
    // Parent of the popups, and also the tests' way back to the canvas: they look up the main
    // screen's widgets through its Parent().
    m_popups = engine::SceneObject::Create("Popups", canvasObject);
    Fill(*m_popups);
    MainGameMode::Add(Ferrule::BigNum(Id::XP, 21), true);
  }
  static void Fill(engine::SceneObject& a_object) {
    // Anchors at opposite corners of the parent with no size offset make the rectangle cover the
    // parent at whatever size it has.
    engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeOffset({0.0f, 0.0f});
  }
  static void Place(engine::SceneObject* a_object, engine::Vec2 a_centre) {
    ASSERT_TRUE(a_object);
    a_object->GetComponent<engine::UiRect>()->SetAnchoredPosition(a_centre);
  }
  // Steps in sixtieths of a second of unscaled time. The small tolerance keeps rounding in the
  // summed steps from adding a frame: 0.2 seconds is 12 frames, not 13.
  void RunFor(double a_seconds) {
    const double end = engine::Time::UnscaledTimeD() + a_seconds;
    while (engine::Time::UnscaledTimeD() + 1e-9 < end) Frame(1.0 / 60.0);
  }
  void DrawAndSave(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/" + a_name));
  }
  // The screen rectangle of an element, from the top-left.
  static engine::Rect ScreenRect(const engine::SceneObject& a_object) {
    // Corner 0 is the bottom left and corner 2 the top right, with y up. The result has y down, to
    // match At: a bottom of 100 and a top of 160 give y = 960 - 160 = 800 and height 60.
    const engine::Quad corners = a_object.GetComponent<engine::UiRect>()->WorldCorners();
    return {corners[0].x, static_cast<float>(kHeight) - corners[2].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  // Takes y down from the top left, as ScreenRect returns it, so no flip is needed; fractions are
  // cut off.
  engine::Color At(float a_x, float a_y) const { return m_target->PixelAt(static_cast<int>(a_x), static_cast<int>(a_y)); }
  static void ExpectNoTextIds(const engine::SceneObject& a_root) {
    // A text id left in a label means that its text was not found in the English texts loaded by
    // the constructor.
    for (engine::Label* label : a_root.GetComponentsInChildren<engine::Label>()) {
      EXPECT_FALSE(label->Text().find("SID_") != std::string::npos) << label->Text() << " shows an id, not its text";
    }
  }

  int m_savedWidth;
  int m_savedHeight;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  engine::Ref<BoostsController> m_boosts;
  // Not owned here; null until BuildMainScreen has created it in the scene.
  engine::SceneObject* m_popups = nullptr;
};

TEST_F(BoostScreensSceneTest, TheBoostsPopupOverTheMainScreen) {
  BuildMainScreen();
  // Added before the click below: the test supplies no ad result, yet expects the boost to be
  // running.
  MainGameMode::Add(Ferrule::Item(Type::INAPP, Id::ADS_FREE, 1), true);
  UIBoosts* popup = engine::Templates::Instantiate(kBoostsPopupAddress, m_popups)->GetComponent<UIBoosts>();
  popup->Toggle(true);
  popup->FindEntry("BOOST_SOFT")->m_adVersion->m_button->Click();
  // The label's 17m 26s is 1046 seconds, and 754 + 1046 = 1800. Changing the advance changes the
  // expected text by the same amount.
  m_clock.AdvanceSeconds(754.0);
  RunFor(1.0);
  DrawAndSave("boosts_popup.png");

  const engine::Rect window = ScreenRect(popup->ScalableRect->Owner());
  EXPECT_NEAR(window.x + window.width * 0.5f, kWidth * 0.5f, 0.5f) << "centred";
  EXPECT_NEAR(window.width, 480.0f, 0.5f) << "960 reference units on a screen half as wide";
  const float keep = 1.0f - popup->BackgroundAlpha;
  // The window is 480 wide and centred, so it ends at x = 510 and this point lies outside it, on
  // the bare backdrop. A black cover of alpha a leaves 1 - a of each channel: at 0.6, green 0.52
  // becomes 0.208.
  EXPECT_TRUE(engine::testing::ColorNear(At(530, 950), {kBackdrop.r * keep, kBackdrop.g * keep, kBackdrop.b * keep, 1.0f}))
      << "the main screen is dimmed";
  ASSERT_EQ(popup->Entries().size(), 3u);
  // Zero is the top of the screen; since y grows downwards, each row must start at or below the
  // end of the one before.
  float previousBottom = 0.0f;
  for (const engine::Ref<UIBoostsEntry>& entry : popup->Entries()) {
    SCOPED_TRACE(entry->Key());
    const engine::Rect row = ScreenRect(entry->Owner());
    // Two opposite corners are enough, as both rectangles are axis-aligned.
    EXPECT_TRUE(window.Contains({row.x, row.y}) && window.Contains({row.x + row.width, row.y + row.height})) << "inside";
    EXPECT_GE(row.y, previousBottom) << "rows one under the other";
    previousBottom = row.y + row.height;
  }
  UIBoostEntry_AdVersion* soft = popup->FindEntry("BOOST_SOFT")->m_adVersion.Get();
  EXPECT_EQ(soft->m_remainedTime->Text(), "17m 26s");
  const engine::Rect bar = ScreenRect(soft->m_remainedSlider->Owner());
  // With 1046 of 1800 seconds left the fill ends near 0.58 of the width, so 0.2 falls inside it
  // and 0.9 beyond it. Comparing the two samples avoids fixing exact colours.
  const engine::Color filled = At(bar.x + bar.width * 0.2f, bar.y + bar.height * 0.5f);
  const engine::Color empty = At(bar.x + bar.width * 0.9f, bar.y + bar.height * 0.5f);
  EXPECT_GT(filled.g, empty.g + 0.1f) << "the time left fills the start of the bar";
  ExpectNoTextIds(popup->Owner());
}

TEST_F(BoostScreensSceneTest, TheLevelWidgetAndTheBoostButtonsOnTheMainScreen) {
  BuildMainScreen();
  RunFor(0.2);
  DrawAndSave("boost_buttons_and_level.png");

  // The widget is a sibling of the popup layer, so it is searched for by name under their common
  // parent.
  engine::SceneObject* level = m_popups->Parent()->FindChild("UIPlayerLevelCounter");
  ASSERT_TRUE(level);
  ExpectNoTextIds(*level);
  const engine::Rect bar = ScreenRect(*level->FindChild("XpSlider"));
  // 21 of 38 is about 0.55, which again lies between the two sample points; here the fill is told
  // apart by its blue channel.
  const engine::Color filled = At(bar.x + bar.width * 0.2f, bar.y + bar.height * 0.5f);
  const engine::Color empty = At(bar.x + bar.width * 0.9f, bar.y + bar.height * 0.5f);
  EXPECT_GT(filled.b, empty.b + 0.1f) << "21 of 38 fills the bar's first half";

  engine::SceneObject* boosts = m_popups->Parent()->FindChild("UIBoostsButton");
  ASSERT_TRUE(boosts);
  EXPECT_TRUE(boosts->FindChild("Lock")->ActiveSelf()) << "a new game is below the boosts' stage";
  ExpectNoTextIds(*boosts);
}

TEST_F(BoostScreensSceneTest, TheSpecialBoostPopup) {
  BuildMainScreen();
  UIBoostInfo_Special* popup =
      engine::Templates::Instantiate(kBoostInfoSpecialAddress, m_popups)->GetComponent<UIBoostInfo_Special>();
  popup->Toggle(true, Id::SPECIAL_ATTACK_SPEED);
  // Sixty frames pass after Toggle, so the picture and the checks show the popup a second after
  // opening rather than in its first frame.
  RunFor(1.0);
  DrawAndSave("boost_special_popup.png");

  const engine::Rect window = ScreenRect(popup->ScalableRect->Owner());
  EXPECT_NEAR(window.y + window.height * 0.5f, kHeight * 0.5f, 0.5f);
  // The illustration depends on the id given to Toggle: the attack speed boost shows index 1 and
  // hides index 0.
  EXPECT_FALSE(popup->m_titleIllustrations[0]->ActiveSelf());
  EXPECT_TRUE(popup->m_titleIllustrations[1]->ActiveSelf());
  ExpectNoTextIds(popup->Owner());
}

}  // namespace
}  // namespace game
