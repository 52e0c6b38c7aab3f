/*
 * Builds the skins screens in code: scene objects with pictures, labels and buttons are placed by
 * fixed numbers, and the finished parts are then handed to the screen components through their
 * fields. The list entry is registered as a template under a key, while the panel and the unit
 * view are built directly under a parent the caller gives. The panel's list carries only that key,
 * so registration has to come before it makes its first entry. Parts that depend on a skin's state
 * start hidden or clear, and the components bring them up later.
 */
#include "game/progression/skins/skins_templates.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/progression/skins/ui_skin_picture.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units.h"
#include "game/progression/skins/ui_units_list.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "game/progression/skins/unit_container_for_ui.h"
#include "game/progression/widgets/screen_parts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"

namespace game {
namespace {

// Used for the entry and for the grid's cells alike. Three columns and two gaps, 3 x 300 + 2 x 20
// = 940, fill the list's viewport exactly, so a new width here needs a new viewport or column
// count.
constexpr float kEntryWidth = 300.0f;
constexpr float kEntryHeight = 380.0f;
const engine::Color kPaper{0.96f, 0.93f, 0.85f, 1.0f};
const engine::Color kInk{0.12f, 0.10f, 0.09f, 1.0f};
const engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kGreen{0.30f, 0.66f, 0.28f, 1.0f};
const engine::Color kGold{0.93f, 0.69f, 0.18f, 1.0f};

using screen_parts::Fill;
using screen_parts::Place;

// Only the game's own texts and item sprite tags go here.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, float a_size, float a_x, float a_y,
                    float a_width, float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetColor(kInk);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Needed for the sprite tags in cost texts, which would otherwise appear as plain characters.
  label->SetRichText(true);
  return label;
}

engine::Button* Pressable(engine::SceneObject& a_parent, const std::string& a_name, engine::Color a_color, float a_x, float a_y,
                          float a_width, float a_height) {
  engine::Image* back = screen_parts::Picture(&a_parent, a_name, nullptr, a_x, a_y, a_width, a_height, a_color);
  // The button is pressed through this picture, so the picture has to take the pointer.
  back->SetRaycastTarget(true);
  return back->Owner().AddComponent<engine::Button>();
}

engine::Label* Caption(engine::Button& a_button, const std::string& a_text, bool a_localized, float a_width, float a_height) {
  engine::Label* label = Text(a_button.Owner(), "Text", 40.0f, 0.0f, 0.0f, a_width, a_height);
  label->SetColor(kPaper);
  // Set before LocaleText is added, because for a localized caption this text is the key to look
  // up.
  label->SetText(a_text);
  if (a_localized) label->Owner().AddComponent<Ferrule::LocaleText>();
  return label;
}

// Dresses a picture in a sprite of the interface kit ("buttons/button_green").
void Dress(engine::Image& a_image, const std::string& a_kit) {
  a_image.SetSprite(screen_parts::UiKit(a_kit));
  // An image's colour tints its sprite, so the fill colour given at creation has to make way for
  // white or it would discolour the kit's art.
  a_image.SetColor(engine::Color::White());
}

void Dress(engine::Button& a_button, const std::string& a_kit) {
  // A button without a picture on its own object is left as it is.
  if (engine::Image* image = a_button.Owner().GetComponent<engine::Image>()) Dress(*image, a_kit);
}

void BuildEntry(engine::SceneObject& a_root) {
  Place(a_root, 0.0f, 0.0f, kEntryWidth, kEntryHeight);
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred({kEntryWidth, kEntryHeight});
  engine::Image* border = a_root.AddComponent<engine::Image>();
  border->SetColor(kInk);
  // Lies 10 inside the root on each side, so the border picture behind it shows as a rim 10 wide.
  engine::Image* background = screen_parts::Picture(&a_root, "Background", nullptr, 10.0f, 10.0f, kEntryWidth - 20.0f,
                                                    kEntryHeight - 20.0f, kPaper);
  engine::Image* icon =
      screen_parts::Picture(&a_root, "Icon", nullptr, 15.0f, 150.0f, 270.0f, 200.0f, engine::Color::White());

  // The three buttons and the squad mark share this one rectangle, so only one of them may be
  // shown at a time. It is centred, 25 + 250 + 25 = 300, and its top at 125 stays clear of the
  // icon, which starts at 150.
  const float buttonY = 25.0f;
  const float buttonWidth = 250.0f;
  const float buttonHeight = 100.0f;
  engine::Button* set = Pressable(a_root, "SetButton", kGreen, 25.0f, buttonY, buttonWidth, buttonHeight);
  Dress(*set, "buttons/button_green");
  Caption(*set, "SID_SKIN_SET", true, buttonWidth, buttonHeight);
  engine::Button* buy = Pressable(a_root, "BuyButton", kGold, 25.0f, buttonY, buttonWidth, buttonHeight);
  Dress(*buy, "buttons/button_yellow");
  // Stays empty until the entry writes the cost; that text is not a key, so it is not localized.
  engine::Label* cost = Caption(*buy, "", false, buttonWidth, buttonHeight);
  engine::Button* adObject = Pressable(a_root, "AdButton", kGreen, 25.0f, buttonY, buttonWidth, buttonHeight);
  Dress(*adObject, "buttons/button_green");
  UIAdButton* ad = adObject->Owner().AddComponent<UIAdButton>();
  // The label goes to the ad button component, and the entry is given just that component.
  ad->m_cost = Caption(*adObject, "", false, buttonWidth, buttonHeight);

  engine::Image* mark =
      screen_parts::Picture(&a_root, "InSquad", nullptr, 25.0f, buttonY, buttonWidth, buttonHeight, kInk);
  engine::Label* cellText = Text(mark->Owner(), "CellText", 48.0f, 0.0f, 0.0f, buttonWidth, buttonHeight);
  cellText->SetColor(kPaper);

  // The entry gets its parts through these fields, so a part added to the template has to be
  // assigned here as well.
  UIUnitsListEntry* entry = a_root.AddComponent<UIUnitsListEntry>();
  entry->m_coloredBackground = background;
  entry->m_coloredBorder = border;
  entry->m_icon = icon;
  entry->m_setButton = set;
  entry->m_buyButton = buy;
  entry->m_cost = cost;
  entry->m_adButton = ad;
  entry->m_cellText = cellText;
  entry->m_inSquadIndication = &mark->Owner();
  // All four start hidden, so that a fresh entry offers no action before it has been given a skin.
  set->Owner().SetActive(false);
  buy->Owner().SetActive(false);
  adObject->Owner().SetActive(false);
  mark->Owner().SetActive(false);
}

}  // namespace

// Binds the key to the builder without building anything; BuildEntry runs for each entry made from
// the template.
void RegisterSkinsTemplates() { engine::Templates::Register(UNIT_SKIN_ENTRY_PREFAB, BuildEntry); }

UIUnits* BuildUnitsPanel(engine::SceneObject& a_parent) {
  engine::SceneObject* panel = engine::SceneObject::Create("UnitSkins", &a_parent);
  Fill(*panel);
  panel->AddComponent<engine::Image>()->SetColor(kShade);  // catches the clicks meant for what is behind

  // The margins of 40 and 260 centre the frame in a parent of 1080 x 1920.
  engine::Image* frame = screen_parts::Picture(panel, "Frame", nullptr, 40.0f, 260.0f, 1000.0f, 1400.0f, kPaper);
  Dress(*frame, "frames/popup");
  frame->SetRaycastTarget(true);
  // Inside the kit frame's border, the title centred in its head like the other popups'.
  engine::Label* title = Text(frame->Owner(), "Title", 56.0f, 60.0f, 1265.0f, 880.0f, 100.0f);
  title->SetText("SID_UNIT_SKINS");
  title->Owner().AddComponent<Ferrule::LocaleText>();
  engine::Button* close = Pressable(frame->Owner(), "CloseButton", kInk, 870.0f, 1280.0f, 110.0f, 110.0f);
  Dress(*close, "buttons/close");

  engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", &frame->Owner());
  // 30 + 940 + 30 takes up the frame's width of 1000. The top edge at 50 + 1200 = 1250 stays below
  // the title at 1265 and the close button at 1280.
  Place(*viewport, 30.0f, 50.0f, 940.0f, 1200.0f);
  viewport->AddComponent<engine::RectMask>();  // entries scrolled out of the list are not drawn
  engine::SceneObject* content = engine::SceneObject::Create("Content", viewport);
  engine::UiRect* contentRect = content->AddComponent<engine::UiRect>();
  // Tied to the viewport's top edge over its full width, with the pivot at the top too, so the
  // content grows downwards and the first row stays where it is.
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetSizeOffset({0.0f, 0.0f});
  engine::GridLayout* grid = content->AddComponent<engine::GridLayout>();
  grid->SetCellSize({kEntryWidth, kEntryHeight});
  grid->SetSpacing({20.0f, 20.0f});
  grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, 3);
  // The anchors settle the width and the grid's rows the height. Seven skins make three rows, 3 x
  // 380 + 2 x 20 = 1180, which fits into 1200; a fourth row makes 1580 and has to be scrolled.
  content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained,
                                                       engine::SizeFitter::Fit::Preferred);
  engine::ScrollView* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetContent(contentRect);
  // The list moves up and down only, as the content is exactly as wide as the viewport.
  scroll->SetAxes(false, true);

  UIUnitsList* list = frame->Owner().AddComponent<UIUnitsList>();
  list->m_entryPrefab = UNIT_SKIN_ENTRY_PREFAB;
  list->m_entriesParent = content;
  list->m_scrollRect = scroll;

  UIUnits* units = panel->AddComponent<UIUnits>();
  units->m_closeButton = close;
  units->m_skinsList = list;
  // Hidden once everything is wired, so the panel first appears when it is opened.
  panel->SetActive(false);
  return units;
}

UIUnitInfo* BuildUnitInfo(engine::SceneObject& a_parent) {
  // Fills a_parent (the squad cell popup's unit strip, about 780 x 240): the preview in a
  // rarity frame on the left, the skins button on the right.
  engine::SceneObject* root = engine::SceneObject::Create("UnitInfo", &a_parent);
  Fill(*root);
  // 12 + 216 + 12 makes up the strip's height of 240, and the right edge at 324 leaves a gap
  // before the skins button at 360.
  engine::Image* border = screen_parts::Picture(root, "RarityBorder", nullptr, 24.0f, 12.0f, 300.0f, 216.0f, kInk);
  // An inset of 8 on each side, 8 + 284 + 8 = 300 and 8 + 200 + 8 = 216, leaves an even rim of the
  // border in view.
  engine::Image* background =
      screen_parts::Picture(&border->Owner(), "RarityBackground", nullptr, 8.0f, 8.0f, 284.0f, 200.0f, kPaper);

  engine::SceneObject* preview = engine::SceneObject::Create("Preview", &border->Owner());
  Place(*preview, 0.0f, 0.0f, 300.0f, 216.0f);
  // The skin's picture keeps its 287 x 213 proportions.
  // Clear until the first skin has loaded.
  engine::Image* bodyImage = screen_parts::Picture(preview, "Body", nullptr, 34.0f, 12.0f, 232.0f, 172.0f,
                                                   engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // 232 / 172 and 287 / 213 both come to about 1.35, so a new size for the picture has to keep
  // that ratio.
  UISkinPicture* skin = bodyImage->Owner().AddComponent<UISkinPicture>();
  skin->m_image = bodyImage;
  engine::Image* gun =
      screen_parts::Picture(&bodyImage->Owner(), "Gun", nullptr, 120.0f, 10.0f, 110.0f, 110.0f, engine::Color::White());
  // Hidden until the container has a gun to show; a cell without one leaves it so.
  gun->Owner().SetActive(false);
  UnitContainerForUI* container = preview->AddComponent<UnitContainerForUI>();
  container->m_skins = &bodyImage->Owner();
  container->m_gunPicture = gun;

  // Clear of the popup's arrow to the next cell, which stands over the strip's right end.
  engine::Button* skins = Pressable(*root, "SkinsButton", kGreen, 360.0f, 70.0f, 250.0f, 100.0f);
  Dress(*skins, "buttons/button_green");
  Caption(*skins, "SID_UNIT_SKINS", true, 250.0f, 100.0f);

  // The view is given the container and not the body or gun picture, which the container handles
  // itself.
  UIUnitInfo* info = root->AddComponent<UIUnitInfo>();
  info->m_skinsButton = skins;
  info->m_rarityBackground = background;
  info->m_rarityBorder = border;
  info->m_unitContainer = container;
  return info;
}

}  // namespace game
