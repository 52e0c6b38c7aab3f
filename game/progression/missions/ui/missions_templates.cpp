/*
 * Builds the missions panel and its row template in code, as trees of scene objects with fixed
 * positions. BuildEntry makes one row and hands its parts to a UIMissionEntry; BuildMissionsPanel
 * makes the frame, the scrolling list and the refresh strip and hands them to UIMissions and
 * UIMissionsReset. The two meet in the prefab key: the panel stores it, and UIMissions later
 * instantiates rows under it. The template must therefore be registered before the panel first
 * opens with missions.
 */
#include "game/progression/missions/ui/missions_templates.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "game/progression/missions/ui/ui_mission_entry.h"
#include "game/progression/missions/ui/ui_missions.h"
#include "game/progression/missions/ui/ui_missions_reset.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/math.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "game/progression/widgets/screen_parts.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"

namespace game {
namespace {

// The list's viewport has this width too: 20 + 960 leaves a margin of 20 on each side of the 1000
// wide frame.
constexpr float kRowWidth = 960.0f;
constexpr float kRowHeight = 200.0f;
const engine::Color kPaper{0.96f, 0.93f, 0.85f, 1.0f};
const engine::Color kInk{0.12f, 0.10f, 0.09f, 1.0f};
const engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

using screen_parts::Fill;
using screen_parts::Place;

// Position and size are in the parent's space. The defaults are ink on paper, left aligned, and
// callers change the colour and alignment afterwards.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, float a_size, float a_x, float a_y,
                    float a_width, float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetColor(kInk);
  label->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  // Only the game's own texts go here; the reward carries sprite tags.
  label->SetRichText(true);
  return label;
}

// a_localized: the text is a string id shown in the player's language.
engine::Button* PressableText(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_text, float a_x,
                              float a_y, float a_width, float a_height, bool a_localized) {
  // The picture takes the given place, and the label inside it starts at 0, 0 with the same size,
  // so the text is centred over the whole button.
  engine::Image* back = screen_parts::Picture(&a_parent, a_name, nullptr, a_x, a_y, a_width, a_height, kInk);
  // The button sits on the picture's object, so the picture has to receive the pointer for a click
  // to reach it.
  back->SetRaycastTarget(true);
  engine::Label* label = Text(back->Owner(), "Text", 44.0f, 0.0f, 0.0f, a_width, a_height);
  label->SetColor(kPaper);
  label->SetText(a_text);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The label already holds the string id when LocaleText is added. Plain text such as the "X" of
  // the close button goes without it.
  if (a_localized) label->Owner().AddComponent<Ferrule::LocaleText>();
  return back->Owner().AddComponent<engine::Button>();
}

void BuildEntry(engine::SceneObject& a_root) {
  Place(a_root, 0.0f, 0.0f, kRowWidth, kRowHeight);
  engine::Image* background = a_root.AddComponent<engine::Image>();
  background->SetColor(kPaper);
  // The button is on the row's root, beside UIMissionEntry, so the whole row is the click area.
  a_root.AddComponent<engine::Button>();
  // The list's vertical layout takes the row's size from here. Without a preferred height the
  // content could not grow with the number of rows.
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred({kRowWidth, kRowHeight});

  engine::Image* icon =
      screen_parts::Picture(&a_root, "Icon", nullptr, 25.0f, 56.0f, 130.0f, 130.0f, engine::Color::White());
  engine::Label* level = Text(a_root, "Level", 36.0f, 20.0f, 6.0f, 140.0f, 44.0f);
  level->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  engine::Label* title = Text(a_root, "Title", 44.0f, 190.0f, 110.0f, 520.0f, 70.0f);
  engine::Label* reward = Text(a_root, "Reward", 44.0f, 730.0f, 110.0f, 210.0f, 70.0f);

  engine::SceneObject* sliderObject = engine::SceneObject::Create("Progress", &a_root);
  Place(*sliderObject, 190.0f, 30.0f, 740.0f, 56.0f);
  sliderObject->AddComponent<engine::Image>()->SetColor(kShade);
  engine::Image* fill = screen_parts::Picture(sliderObject, "Fill", nullptr, 0.0f, 0.0f, 740.0f, 56.0f, kInk);
  // The fill is stretched over the slider's object, and the slider then drives its rectangle to
  // show the value.
  Fill(fill->Owner());
  engine::Slider* slider = sliderObject->AddComponent<engine::Slider>();
  slider->SetFill(fill->Owner().GetComponent<engine::UiRect>());
  // The bar only displays progress. Its value comes from UIMissionEntry::Refresh, and the player
  // must not be able to drag it.
  slider->SetInteractable(false);
  engine::Label* progressText = Text(*sliderObject, "ProgressText", 36.0f, 0.0f, 0.0f, 740.0f, 56.0f);
  progressText->SetColor(kPaper);
  progressText->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  engine::SceneObject* hint = engine::SceneObject::Create("ClaimRewardHint", &a_root);
  // The hint has the same place and size as the progress bar. Refresh shows one of the two at a
  // time: the hint for a complete mission, the bar for the other states.
  Place(*hint, 190.0f, 30.0f, 740.0f, 56.0f);
  engine::Label* hintText = Text(*hint, "Text", 40.0f, 0.0f, 0.0f, 740.0f, 56.0f);
  hintText->SetText(SID_MISSIONS_CLAIM);
  hintText->Owner().AddComponent<Ferrule::LocaleText>();
  hintText->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  hint->SetActive(false);

  // The component is added after its parts exist and is then given each of them. m_bgSprites stays
  // empty, so Refresh sets no sprite on the background.
  UIMissionEntry* entry = a_root.AddComponent<UIMissionEntry>();
  entry->m_level = level;
  entry->m_background = background;
  entry->m_icon = icon;
  entry->m_title = title;
  entry->m_reward = reward;
  entry->m_claimRewardHint = hint;
  entry->m_progressSlider = slider;
  entry->m_progressText = progressText;
}

}  // namespace

void RegisterMissionsTemplates() { engine::Templates::Register(MISSION_ENTRY_PREFAB, BuildEntry); }

UIMissions* BuildMissionsPanel(engine::SceneObject& a_parent) {
  engine::SceneObject* panel = engine::SceneObject::Create("Missions", &a_parent);
  Fill(*panel);
  engine::Image* shade = panel->AddComponent<engine::Image>();
  shade->SetColor(kShade);  // catches the clicks meant for what is behind

  engine::Image* frame = screen_parts::Picture(panel, "Frame", nullptr, 40.0f, 260.0f, 1000.0f, 1400.0f, kPaper);
  frame->SetRaycastTarget(true);
  engine::Label* title = Text(frame->Owner(), "Title", 60.0f, 40.0f, 1290.0f, 700.0f, 90.0f);
  title->SetText(SID_MISSIONS);
  title->Owner().AddComponent<Ferrule::LocaleText>();
  engine::Button* close = PressableText(frame->Owner(), "CloseButton", "X", 880.0f, 1290.0f, 90.0f, 90.0f, false);

  engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", &frame->Owner());
  // The frame is 1400 high and its bands do not overlap: the refresh strip covers 30 to 140, the
  // viewport 160 to 1270, and the title with the close button 1290 to 1380.
  Place(*viewport, 20.0f, 160.0f, kRowWidth, 1110.0f);
  viewport->AddComponent<engine::RectMask>();  // rows scrolled out of the list are not drawn
  engine::SceneObject* content = engine::SceneObject::Create("Content", viewport);
  engine::UiRect* contentRect = content->AddComponent<engine::UiRect>();
  // The content is as wide as the viewport and hangs from its top edge, with the pivot at the top
  // as well, so added rows make it grow downwards.
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetSizeOffset({0.0f, 0.0f});
  engine::VerticalLayout* layout = content->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(16.0f);
  // The height follows the rows. Three rows take 3 x 200 + 2 x 16 = 632 and fit in the viewport's
  // 1110; eight take 1712 and have to be scrolled.
  content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained,
                                                       engine::SizeFitter::Fit::Preferred);
  engine::ScrollView* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetAxes(false, true);

  engine::SceneObject* reset = engine::SceneObject::Create("Refresh", &frame->Owner());
  Place(*reset, 20.0f, 30.0f, kRowWidth, 110.0f);
  engine::Label* timer = Text(*reset, "Timer", 48.0f, 0.0f, 0.0f, 500.0f, 110.0f);
  // The button starts at 540 and is 420 wide, which ends exactly at the strip's width of 960,
  // clear of the 500 wide timer.
  engine::Button* refresh = PressableText(*reset, "RefreshButton", SID_MISSIONS_REFRESH, 540.0f, 0.0f, 420.0f, 110.0f, true);
  UIMissionsReset* resetComponent = reset->AddComponent<UIMissionsReset>();
  resetComponent->m_timerText = timer;
  resetComponent->m_refreshButton = refresh;

  UIMissions* missions = panel->AddComponent<UIMissions>();
  missions->m_closeButton = close;
  // This must be the key used in RegisterMissionsTemplates, or no row can be instantiated.
  missions->m_entryPrefab = MISSION_ENTRY_PREFAB;
  // Rows are placed directly under the content, where the layout stacks them in sibling order.
  // UIMissions relies on this when it moves complete rows to the top.
  missions->m_entriesParent = content;
  missions->m_scrollRect = scroll;
  panel->SetActive(false);
  return missions;
}

}  // namespace game
