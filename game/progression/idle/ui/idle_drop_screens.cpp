/*
 * Builds the object trees of the idle-drop popup and of the button that opens it, then hands the
 * created parts to UIIdleDrop and UIIdleDropButton. Both builders keep their root inactive until
 * the references are assigned, because enabling the components puts those references to use. The
 * window is returned still inactive for its caller to open, while the button is switched on before
 * it is returned. Reward rows are not built with the window: BuildEntry is registered under a
 * template address, and the window instantiates it from there when a reward has no row yet.
 */
#include "game/progression/idle/ui/idle_drop_screens.h"

#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/progression/idle/ui/ui_idle_drop.h"
#include "game/progression/idle/ui/ui_idle_drop_button.h"
#include "game/progression/widgets/screen_parts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace screen_parts;

// The popup is centred on the 1080 x 1920 canvas: (1080 - 920) / 2 = 80 remains at each side, and
// 380 + 1160 = 1540 leaves 380 at the far end as well. Only the x position is derived from the
// size, so a new height also needs a new 380.
constexpr float kWindowWidth = 920.0f;
constexpr float kWindowHeight = 1160.0f;
constexpr float kRowWidth = 700.0f;
constexpr float kRowHeight = 104.0f;

// Texts of the window and the button that the game's vocabulary has no id for.
constexpr char kCollectSid[] = "SID_IDLE_DROP_COLLECT";
constexpr char kDoubleSid[] = "SID_IDLE_DROP_DOUBLE";
constexpr char kWaitSid[] = "SID_IDLE_DROP_WAIT";
constexpr char kBundleBonusSid[] = "SID_IDLE_DROP_BUNDLE_BONUS";
constexpr char kButtonSid[] = "SID_IDLE_DROP_BUTTON";

// Builds one reward row on the root that the template system passes in. The UIItemCount has to sit
// on that root, because UIIdleDrop::GetUIEntry looks for it there and gives up on the row when it
// finds none.
void BuildEntry(engine::SceneObject& a_root) {
  engine::UiRect* rect = a_root.AddComponent<engine::UiRect>();
  rect->SetSizeOffset({kRowWidth, kRowHeight});
  engine::Image* back = a_root.AddComponent<engine::Image>();
  back->SetSprite(UiKit("frames/row"));
  back->SetRaycastTarget(false);
  engine::Label* value = Text(&a_root, "Value", "", 52.0f, kPaper, 40.0f, 0.0f, kRowWidth - 80.0f, kRowHeight);
  UIItemCount* count = a_root.AddComponent<UIItemCount>();
  count->m_counter = value;
  count->m_withIcon = true;
}

}  // namespace

// The address is the same constant that BuildIdleDropWindow stores in m_entryPrefab; the two must
// stay equal for the window to reach BuildEntry.
void RegisterIdleDropTemplates() { engine::Templates::Register(IDLE_DROP_ENTRY_PREFAB, BuildEntry); }

UIIdleDrop* BuildIdleDropWindow(engine::SceneObject& a_parent) {
  engine::SceneObject* object = engine::SceneObject::Create("IdleDrop", &a_parent);
  object->SetActive(false);  // its components come up once they are all set
  Fill(*object);
  engine::Image* dim = object->AddComponent<engine::Image>();
  dim->SetColor(kDim);  // nothing behind the window takes clicks

  const float windowX = (1080.0f - kWindowWidth) * 0.5f;
  engine::Image* window = Picture(object, "Window", UiKit("frames/popup"), windowX, 380.0f, kWindowWidth, kWindowHeight);
  window->SetRaycastTarget(true);
  engine::SceneObject* frame = &window->Owner();

  engine::Label* title = Text(frame, "Title", "", 50.0f, kInk, 40.0f, kWindowHeight - 170.0f, kWindowWidth - 80.0f, 120.0f);
  // Starts 100 inside the frame but is 120 wide and high, so it overhangs the corner by 20.
  engine::Button* close = Pressable(frame, "CloseButton", UiKit("buttons/close"), kWindowWidth - 100.0f, kWindowHeight - 100.0f,
                                    120.0f, 120.0f);

  engine::Image* bonus = Picture(frame, "BundleBonus", UiKit("frames/banner"), 170.0f, kWindowHeight - 262.0f, 580.0f, 92.0f);
  Text(&bonus->Owner(), "Label", kBundleBonusSid, 38.0f, kPaper, 0.0f, 8.0f, 580.0f, 84.0f, engine::HorizontalAlign::Center, true);

  // Holds the rows that GetUIEntry adds. Three rows need 3 x 104 + 2 x 18 = 348 of the 400
  // available; a fourth would need 470 and leave the area.
  engine::SceneObject* rows = Area(frame, "Rewards", (kWindowWidth - kRowWidth) * 0.5f, 470.0f, kRowWidth, 400.0f);
  engine::VerticalLayout* column = rows->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(18.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);

  engine::Label* stages = Text(frame, "StageReward", "", 46.0f, kInk, 60.0f, 360.0f, kWindowWidth - 120.0f, 90.0f);

  // Lies over the same band as the two buttons below (110 to 310 against 120 to 270).
  // RefreshEntries shows either the buttons or this text, so they do not appear together.
  engine::Label* wait = Text(frame, "WaitText", kWaitSid, 40.0f, kInk, 80.0f, 110.0f, kWindowWidth - 160.0f, 200.0f,
                             engine::HorizontalAlign::Center, true);
  wait->SetWrap(true);

  engine::Button* collect = Pressable(frame, "CollectButton", UiKit("buttons/button_green"), 70.0f, 120.0f, 370.0f, 150.0f);
  Text(&collect->Owner(), "Label", kCollectSid, 50.0f, engine::Color::White(), 0.0f, 20.0f, 370.0f, 120.0f,
       engine::HorizontalAlign::Center, true);

  // Mirrors the collect button: it spans 480 to 850 of the 920, leaving 70 at the right as the
  // other leaves 70 at the left, with 40 between them.
  engine::Button* doubleButton =
      Pressable(frame, "DoubleButton", UiKit("buttons/button_purple"), kWindowWidth - 440.0f, 120.0f, 370.0f, 150.0f);
  engine::SceneObject* doubleObject = &doubleButton->Owner();
  Text(doubleObject, "Title", kDoubleSid, 54.0f, engine::Color::White(), 0.0f, 62.0f, 370.0f, 80.0f,
       engine::HorizontalAlign::Center, true);
  engine::Label* adText = Text(doubleObject, "Cost", "", 34.0f, engine::Color::White(), 0.0f, 16.0f, 370.0f, 56.0f);
  UIAdButton* adButton = doubleObject->AddComponent<UIAdButton>();
  adButton->m_background = doubleObject->GetComponent<engine::Image>();
  adButton->m_backgrounds = {UiKit("buttons/button_purple"), UiKit("buttons/button_green"), UiKit("buttons/button_grey")};
  adButton->m_cost = adText;

  // Added after all the parts exist. OnEnable subscribes to the buttons through these references
  // and skips empty ones, so a part left out here stays silent instead of failing.
  UIIdleDrop* screen = object->AddComponent<UIIdleDrop>();
  screen->m_closeButton = close;
  screen->m_title = title;
  screen->m_collectButton = collect;
  screen->m_doubleButton = adButton;
  screen->m_entryPrefab = IDLE_DROP_ENTRY_PREFAB;
  screen->m_entriesParent = rows;
  screen->m_stageReward = stages;
  screen->m_waitText = &wait->Owner();
  screen->m_inAppBonusObject = &bonus->Owner();
  return screen;
}

UIIdleDropButton* BuildIdleDropButton(engine::SceneObject& a_parent, float a_x, float a_y) {
  engine::SceneObject* holder = Area(&a_parent, "IdleDropButton", a_x, a_y, 176.0f, 176.0f);
  holder->SetActive(false);  // the lock comes up once its parts are set
  engine::Button* button = Pressable(holder, "Button", UiKit("buttons/button_square_yellow"), 0.0f, 0.0f, 176.0f, 176.0f);
  engine::SceneObject* object = &button->Owner();
  Picture(object, "Icon", engine::SpriteCache::Shared().Load(std::string(Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[BIGNUM_SOFT]"),
          38.0f, 56.0f, 100.0f, 100.0f);
  Text(object, "Label", kButtonSid, 34.0f, kInk, 0.0f, 8.0f, 176.0f, 52.0f, engine::HorizontalAlign::Center, true);
  // Created after the icon and the label and as large as the button, so that it covers both. The
  // lock icon and the stage text are its children and therefore disappear together with it.
  engine::Image* lock = Picture(object, "Lock", UiKit("buttons/button_square_grey"), 0.0f, 0.0f, 176.0f, 176.0f, kDim);
  Picture(&lock->Owner(), "LockIcon", UiKit("marks/lock"), 48.0f, 70.0f, 80.0f, 80.0f);
  engine::Label* stage = Text(&lock->Owner(), "Stage", "", 30.0f, kPaper, 0.0f, 10.0f, 176.0f, 52.0f);
  // Goes on the inner button object, not on the holder that was placed at (a_x, a_y).
  UIIdleDropButton* idleButton = object->AddComponent<UIIdleDropButton>();
  idleButton->m_lockObject = &lock->Owner();
  idleButton->m_stageText = stage;
  idleButton->m_lockUnlockScale = {0.9f, 1.0f};
  holder->SetActive(true);
  return idleButton;
}

}  // namespace game
