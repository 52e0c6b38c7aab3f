/*
 * Builds the partners interface in code: the window with its tabs, card rows, detail panel and
 * collection, the popup with the same detail panel, and the templates for the cards and rows that
 * lists create later. Small helpers make one object, rectangle, picture or label each; larger ones
 * combine them and hand the parts to the interface components through their fields. The components
 * fill in the partner data at run time, so many texts and sprites start empty here.
 * RegisterPartnersTemplates has to run before a list creates its first card or row. Positions are
 * fixed numbers worked out from the parent's size at build time.
 */
#include "game/progression/partners/ui/partners_templates.h"

#include <array>
#include <string>

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/ui/widgets/nested_scroll_forwarder.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/economy/cost/cost_label_parts.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/partners/ui/ui_partner_info.h"
#include "game/progression/partners/ui/ui_partner_info_buttons.h"
#include "game/progression/partners/ui/ui_partner_info_popup.h"
#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"
#include "game/progression/partners/ui/ui_partners.h"
#include "game/progression/partners/ui/ui_partners_by_mf_list.h"
#include "game/progression/partners/ui/ui_partners_collection.h"
#include "game/progression/partners/ui/ui_partners_list.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "game/progression/partners/ui/ui_partners_tab_button.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlign;
using engine::SceneObject;
using engine::Vec2;
using Tab = UIPartnersTabButton::EType;

// The interface colours of the game's art.
constexpr Color kInk{0.114f, 0.133f, 0.188f, 1.0f};         // #1d2230
constexpr Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};       // #f3e7cc
constexpr Color kMuted{0.604f, 0.655f, 0.706f, 1.0f};       // #9aa7b4
constexpr Color kGold{1.0f, 0.800f, 0.302f, 1.0f};          // #ffcc4d
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
// Tints the icon of a partner that is not owned, so its picture shows only darkly.
constexpr Color kLockedIcon{0.22f, 0.24f, 0.30f, 1.0f};

// The card's picture is a square of the card's width, 128. The remaining 18 of the height are free
// room above it, in which the selected picture rises by kCardLift.
constexpr float kCardWidth = 128.0f;
constexpr float kCardHeight = 146.0f;
constexpr float kCardLift = 12.0f;
constexpr float kRowHeight = 36.0f;
constexpr float kTotalRowHeight = 46.0f;
// Less the insets of 8 below and 52 above in BuildByMfList, this leaves 154 for a row of cards 146
// high. Change these numbers together.
constexpr float kByMfListHeight = 214.0f;

// The tabs the window shows, in order, with their titles.
struct TabEntry {
  Tab type;
  const char* title;
};
// The order here is the order of the tabs from left to right, and the window's card rows are made
// from the same table. Tab::ALL gets a tab but no card row, since it opens the collection. The
// array's size has to match the entries, as the tab width is divided by it.
constexpr std::array<TabEntry, 6> kTabs = {{{Tab::COMMON, "SID_RARITY_0"},
                                            {Tab::UNCOMMON, "SID_RARITY_1"},
                                            {Tab::RARE, "SID_RARITY_2"},
                                            {Tab::EPIC, "SID_RARITY_3"},
                                            {Tab::LEGENDARY, "SID_RARITY_4"},
                                            {Tab::ALL, "SID_PARTNERS_TAB_ALL"}}};

// a_name is the path below the kit's folder, without the extension.
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// Takes the rectangle the object already has and adds one only if there is none, so Place, Stretch
// and Fill can be used on the same object one after another.
engine::UiRect* Rect(SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

// From the lower-left corner and size in the parent's rectangle.
engine::UiRect* Place(SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  // The pivot is the middle, so the position given to the rectangle is the centre: a card of 128 x
  // 146 at (0, 0) is set to (64, 73). Rotation and scale then work around the middle as well.
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({a_width, a_height});
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

// Stretched over the anchors' area of the parent, less the insets.
engine::UiRect* Stretch(SceneObject& a_object, Vec2 a_anchorMin, Vec2 a_anchorMax, float a_left = 0.0f, float a_bottom = 0.0f,
                        float a_right = 0.0f, float a_top = 0.0f) {
  // The size is relative to the anchors' area, so a negative inset reaches beyond it. That is how
  // a strip of fixed height is made from anchors that coincide: the card's level strip has bottom
  // 4 and top -40, which gives a height of -(4 - 40) = 36 and a centre at (4 + 40) / 2 = 22, so it
  // spans 4 to 40.
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors(a_anchorMin, a_anchorMax);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({-(a_left + a_right), -(a_bottom + a_top)});
  rect->SetAnchoredPosition({(a_left - a_right) * 0.5f, (a_bottom - a_top) * 0.5f});
  return rect;
}
engine::UiRect* Fill(SceneObject& a_object, float a_inset = 0.0f) {
  return Stretch(a_object, {0.0f, 0.0f}, {1.0f, 1.0f}, a_inset, a_inset, a_inset, a_inset);
}

SceneObject* Child(SceneObject* a_parent, const std::string& a_name) {
  SceneObject* object = SceneObject::Create(a_name, a_parent);
  Rect(*object);
  return object;
}

// Pictures let clicks through by default, so decoration laid over a button does not block it.
// Callers that need the hit turn the raycast target on again.
engine::Image* AddImage(SceneObject& a_object, engine::SpritePtr a_sprite, Color a_color = Color::White()) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  image->SetColor(a_color);
  image->SetRaycastTarget(false);
  return image;
}

// With a_localized, a_text is a text key. LocaleText is given no key of its own, so the label must
// hold it before the component is added; keep that order. Labels do not take clicks, so a title on
// a button leaves the press to the button.
engine::Label* AddLabel(SceneObject& a_object, const std::string& a_text, float a_size, Color a_color,
                        HorizontalAlign a_align = HorizontalAlign::Center, bool a_localized = false) {
  engine::Label* label = a_object.AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  if (a_localized) a_object.AddComponent<Ferrule::LocaleText>();
  return label;
}

// A pressable picture with its click sound.
engine::Button* AddButton(SceneObject& a_object, engine::SpritePtr a_sprite) {
  engine::Image* image = AddImage(a_object, std::move(a_sprite));
  image->SetRaycastTarget(true);
  engine::Button* button = a_object.AddComponent<engine::Button>();
  a_object.AddComponent<UIClickSound>();
  return button;
}

// Rows pass -1 as the width, because their column stretches them over its own width and only the
// height is theirs to ask for.
void SetPreferred(SceneObject& a_object, Vec2 a_size) { a_object.AddComponent<engine::LayoutSize>()->SetPreferred(a_size); }

// A list content that grows along one axis with its children.
SceneObject* MakeListContent(SceneObject* a_viewport, bool a_horizontal, float a_spacing, engine::Padding a_padding) {
  SceneObject* content = Child(a_viewport, "Content");
  engine::UiRect* rect = Rect(*content);
  // The row hangs on the left edge with its pivot there, so it grows to the right, and its anchors
  // give it the viewport's height. Only the width is fitted to the cards.
  if (a_horizontal) {
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    auto* row = content->AddComponent<engine::HorizontalLayout>();
    row->SetSpacing(a_spacing);
    row->SetPadding(a_padding);
    row->SetControlChildSize(true, true);
    // Without forced expansion the cards keep their preferred size and stay together at the left,
    // even when a row holds only one or two.
    row->SetForceExpand(false, false);
    row->SetAlignment(engine::ChildAlignment::LowerLeft);
    content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Preferred, engine::SizeFitter::Fit::Unconstrained);
  } else {
    // The column hangs on the top edge with its pivot there, so it grows downwards while the start
    // of the list stays in place. Its children are stretched to the full width.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    auto* column = content->AddComponent<engine::VerticalLayout>();
    column->SetSpacing(a_spacing);
    column->SetPadding(a_padding);
    column->SetControlChildSize(true, true);
    column->SetForceExpand(true, false);
    content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained, engine::SizeFitter::Fit::Preferred);
  }
  // On the anchored axis an offset of 0 means the same size as the viewport; on the other axis the
  // SizeFitter sets the size.
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return content;
}

engine::ScrollView* MakeScroll(SceneObject& a_viewport, SceneObject& a_content, bool a_horizontal) {
  // Cuts off the cards that lie outside the viewport, as the content may be larger than it.
  a_viewport.AddComponent<engine::RectMask>();
  engine::Image* hit = AddImage(a_viewport, nullptr, Color::Clear());
  hit->SetRaycastTarget(true);  // drags on the free room scroll too
  engine::ScrollView* scroll = a_viewport.AddComponent<engine::ScrollView>();
  // One axis only, so a row moves sideways and the collection up and down.
  scroll->SetAxes(a_horizontal, !a_horizontal);
  scroll->SetMovement(engine::ScrollView::Movement::Elastic);
  scroll->SetContent(Rect(a_content));
  return scroll;
}

// A row of cards for one tab kind (or for one modifier in the collection).
UIPartnersList* MakeCardRow(SceneObject& a_object, Tab a_type) {
  // The same object is viewport and list; the cards go below its Content child, which is what
  // scrolls. The list makes them from the CARD template by key.
  SceneObject* content = MakeListContent(&a_object, true, 14.0f, {10.0f, 10.0f, 4.0f, 4.0f});
  engine::ScrollView* scroll = MakeScroll(a_object, *content, true);
  UIPartnersList* list = a_object.AddComponent<UIPartnersList>();
  list->m_entryPrefab = PartnersTemplates::CARD;
  list->m_entriesParent = content;
  list->m_scrollRect = scroll;
  list->m_tabButtonType = a_type;
  return list;
}

void BuildCard(SceneObject& a_root) {
  // The root keeps its place and takes the clicks, while all that is seen hangs below Background.
  // Selecting a card moves only Background, so neither the row's layout nor the clickable area
  // shifts.
  Place(a_root, 0.0f, 0.0f, kCardWidth, kCardHeight);
  SetPreferred(a_root, {kCardWidth, kCardHeight});
  // A clear picture still takes clicks, which gives the button its full 128 x 146 area, the free
  // room at the top included.
  AddImage(a_root, nullptr, Color::Clear())->SetRaycastTarget(true);
  a_root.AddComponent<engine::Button>()->SetTints(Color::White(), {0.85f, 0.85f, 0.85f, 1.0f}, Color::White());
  a_root.AddComponent<UIClickSound>();

  const float size = kCardWidth;
  SceneObject* background = Child(&a_root, "Background");
  Place(*background, 0.0f, 0.0f, size, size);
  // Children created later are drawn on top: the cell, its rarity colour, the icon, the border and
  // last the level strip.
  engine::Image* back = AddImage(*background, UiKit("cells/cell_empty"));
  SceneObject* mask = Child(background, "ColoredMask");
  Fill(*mask, 6.0f);
  engine::Image* colored = AddImage(*mask, nullptr);
  SceneObject* iconObject = Child(background, "Icon");
  Fill(*iconObject, 10.0f);
  engine::Image* icon = AddImage(*iconObject, nullptr);
  SceneObject* borderObject = Child(background, "Border");
  Fill(*borderObject, 0.0f);
  engine::Image* border = AddImage(*borderObject, UiKit("cells/cell_highlight"));

  SceneObject* levelPart = Child(background, "Level");
  Stretch(*levelPart, {0.0f, 0.0f}, {1.0f, 0.0f}, 14.0f, 4.0f, 14.0f, -40.0f);
  AddImage(*levelPart, nullptr, kDim);
  SceneObject* levelText = Child(levelPart, "Text");
  Fill(*levelText);
  engine::Label* level = AddLabel(*levelText, "1", 26.0f, kPaper);

  // The component comes after the parts it points to. The rarity colours, the icon and the level
  // are set by it later.
  UIPartnersListEntry* entry = a_root.AddComponent<UIPartnersListEntry>();
  entry->m_background = back;
  entry->m_coloredMask = colored;
  entry->m_borders = {border};
  entry->m_icon = icon;
  entry->m_levelparent = levelPart;
  entry->m_level = level;
  // Heights of Background's centre, at rest and selected: 64 and 76. Lifted, its top edge is at 76
  // + 64 = 140, still inside the card's 146.
  entry->m_selectedYPos = {size * 0.5f, size * 0.5f + kCardLift};
  entry->m_lockedColor = kLockedIcon;
}

// A row of icon, name and value over the whole width; a_height tall in lists.
void BuildModifierRow(SceneObject& a_root, float a_height, float a_fontSize) {
  // The width of 600 is only a start value; in a list the column sets it.
  Place(a_root, 0.0f, 0.0f, 600.0f, a_height);
  SetPreferred(a_root, {-1.0f, a_height});
  SceneObject* iconObject = Child(&a_root, "Icon");
  // The right inset of -a_height turns the left edge into a square as wide as the row is high.
  Stretch(*iconObject, {0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f, 0.0f, -a_height, 0.0f);
  SceneObject* titleObject = Child(&a_root, "Title");
  // The title reaches to 62% and the value starts at 50%, so the two areas overlap. The title is
  // aligned left and the value right, which lets a longer text on either side use the middle.
  Stretch(*titleObject, {0.0f, 0.0f}, {0.62f, 1.0f}, a_height + 8.0f, 0.0f, 0.0f, 0.0f);
  SceneObject* valueObject = Child(&a_root, "Value");
  Stretch(*valueObject, {0.5f, 0.0f}, {1.0f, 1.0f}, 0.0f, 0.0f, 6.0f, 0.0f);
  UIPartnerModifier* row = a_root.AddComponent<UIPartnerModifier>();
  // The icon is a label too, since inline pictures are written as sprite tags in a text. It is set
  // a little larger than the words beside it.
  row->m_icon = AddLabel(*iconObject, "", a_fontSize + 6.0f, Color::White());
  row->m_title = AddLabel(*titleObject, "", a_fontSize, kPaper, HorizontalAlign::Left);
  row->m_value = AddLabel(*valueObject, "", a_fontSize, kGold, HorizontalAlign::Right);
}

void BuildByMfList(SceneObject& a_root) {
  Place(a_root, 0.0f, 0.0f, 1000.0f, kByMfListHeight);
  SetPreferred(a_root, {-1.0f, kByMfListHeight});
  AddImage(a_root, UiKit("frames/row"), Color::White());
  SceneObject* titleObject = Child(&a_root, "Title");
  // Both anchors lie on the top edge, so the insets -48 and 4 give a strip from 4 to 48 below it.
  // The cards start at 52.
  Stretch(*titleObject, {0.0f, 1.0f}, {1.0f, 1.0f}, 24.0f, -48.0f, 24.0f, 4.0f);
  engine::Label* title = AddLabel(*titleObject, "", 30.0f, kPaper, HorizontalAlign::Left);
  SceneObject* rowObject = Child(&a_root, "Cards");
  Stretch(*rowObject, {0.0f, 0.0f}, {1.0f, 1.0f}, 12.0f, 8.0f, 12.0f, 52.0f);
  // These rows are grouped by modifier, not by rarity, so they carry TBA instead of one of the
  // window's tabs.
  UIPartnersList* list = MakeCardRow(*rowObject, Tab::TBA);
  // The row scrolls sideways inside a collection that scrolls up and down; the forwarder lets
  // drags meant for the collection get past the row. It needs the ScrollView that MakeCardRow has
  // just added, so it must come after it.
  rowObject->AddComponent<NestedScrollForwarder>()->childScrollRect = rowObject->GetComponent<engine::ScrollView>();
  UIPartnersByMfList* byMf = a_root.AddComponent<UIPartnersByMfList>();
  byMf->m_list = list;
  byMf->m_title = title;
}

// An action button: its title over its price. With o_cost the price is the cost label,
// which shows whether the player can pay; otherwise a plain label (o_price).
engine::Button* MakeActionButton(SceneObject* a_parent, const std::string& a_name, const char* a_sprite, float a_width,
                                 float a_height, engine::Label** o_title, engine::Label** o_price, UICheckItemCost** o_cost = nullptr) {
  // o_title and o_price are written in both cases and must not be null; only o_cost may be left
  // out. The title takes the upper half of the button and the price the lower half.
  SceneObject* object = Child(a_parent, a_name);
  Place(*object, 0.0f, 0.0f, a_width, a_height);
  engine::Button* button = AddButton(*object, UiKit(a_sprite));
  SceneObject* titleObject = Child(object, "Title");
  Stretch(*titleObject, {0.0f, 0.5f}, {1.0f, 1.0f}, 12.0f, 0.0f, 12.0f, 6.0f);
  *o_title = AddLabel(*titleObject, "", 32.0f, Color::White());
  SceneObject* priceObject = Child(object, "Price");
  // With a cost label, o_price points to the text inside that label, so it is not a second text to
  // be filled.
  if (o_cost) {
    Stretch(*priceObject, {0.0f, 0.0f}, {1.0f, 0.5f}, 24.0f, 8.0f, 24.0f, 0.0f);
    *o_cost = MakeCostLabel(*priceObject, 30.0f);
    *o_price = (*o_cost)->m_costText.Get();
  } else {
    Stretch(*priceObject, {0.0f, 0.0f}, {1.0f, 0.5f}, 12.0f, 10.0f, 12.0f, 0.0f);
    *o_price = AddLabel(*priceObject, "", 30.0f, Color::White());
  }
  return button;
}

UIPartnerInfoButtons* MakeInfoButtons(SceneObject* a_parent, float a_x, float a_width, float a_height) {
  SceneObject* object = Child(a_parent, "Buttons");
  Place(*object, a_x, 6.0f, a_width, a_height);
  // The four buttons lie on the same spot, and the component shows the one that fits the partner's
  // state.
  UIPartnerInfoButtons* buttons = object->AddComponent<UIPartnerInfoButtons>();
  // The button takes 62% of the width and leaves the rest for the chance beside it.
  const float buttonWidth = a_width * 0.62f;
  // These three are overwritten by each call below, so a result has to be stored in the component
  // before the next button is made.
  engine::Label* title = nullptr;
  engine::Label* price = nullptr;
  UICheckItemCost* cost = nullptr;

  buttons->m_upgradeButton = MakeActionButton(object, "Upgrade", "buttons/button_green", buttonWidth, a_height, &title, &price, &cost);
  // This title gets no LocaleText, because the component writes it: the step that completes a star
  // has a different text.
  buttons->m_upgradeButtonText = title;
  buttons->m_upItemCost = cost;
  // A child of the upgrade button, though placed 10 past its right edge, so it appears and
  // disappears with the button.
  SceneObject* chanceObject = Child(&buttons->m_upgradeButton->Owner(), "Chance");
  Place(*chanceObject, buttonWidth + 10.0f, 0.0f, a_width - buttonWidth - 10.0f, a_height);
  buttons->m_upChance = AddLabel(*chanceObject, "", 30.0f, kPaper);

  buttons->m_buyButton = MakeActionButton(object, "Buy", "buttons/button_blue", buttonWidth, a_height, &title, &price, &cost);
  title->SetText("SID_BUY");
  title->Owner().AddComponent<Ferrule::LocaleText>();
  buttons->m_buyItemCost = cost;

  // Made without a cost label: the offer's price is a plain text that the component sets through
  // m_inappCost.
  buttons->m_inappButton = MakeActionButton(object, "Offer", "buttons/button_orange", buttonWidth, a_height, &title, &price);
  title->SetText("SID_PARTNER_OFFER");
  title->Owner().AddComponent<Ferrule::LocaleText>();
  buttons->m_inappCost = price;

  buttons->m_lockedButton = MakeActionButton(object, "Locked", "buttons/button_grey", buttonWidth, a_height, &title, &price);
  title->SetText("SID_PARTNER_LOCKED");
  title->Owner().AddComponent<Ferrule::LocaleText>();
  // A locked partner has no price, so an empty star stands in its place.
  price->SetText("<sprite name=BIGNUM_STAR_EMPTY>");
  // All start hidden, so no button shows before the panel has been given a partner.
  for (const auto* button : {&buttons->m_upgradeButton, &buttons->m_buyButton, &buttons->m_inappButton, &buttons->m_lockedButton}) {
    (*button)->Owner().SetActive(false);
  }
  return buttons;
}

UIPartnerModifiers* MakeModifierRows(SceneObject* a_parent, const std::string& a_name) {
  SceneObject* object = Child(a_parent, a_name);
  // This object is both the column and the parent of the rows. It has no SizeFitter; the stats
  // column around it sets its size.
  auto* column = object->AddComponent<engine::VerticalLayout>();
  column->SetControlChildSize(true, true);
  column->SetForceExpand(true, false);
  column->SetSpacing(2.0f);
  UIPartnerModifiers* rows = object->AddComponent<UIPartnerModifiers>();
  rows->m_mfPrefab = PartnersTemplates::MODIFIER_ROW;
  rows->m_entriesParent = object;
  return rows;
}

// The detail panel in a box of a_width x a_height: the illustration on the left, the texts,
// the stats and the button on the right.
UIPartnerInfo* BuildInfoPanel(SceneObject& a_object, float a_width, float a_height) {
  UIPartnerInfo* info = a_object.AddComponent<UIPartnerInfo>();
  // Less 10 above and 10 below. The width keeps the picture's 400 : 520 shape: the window's panel
  // of height 508 gives 488 x about 375.
  const float pictureHeight = a_height - 20.0f;
  const float pictureWidth = pictureHeight * 400.0f / 520.0f;

  SceneObject* frame = Child(&a_object, "IllustrationFrame");
  Place(*frame, 6.0f, 10.0f, pictureWidth, pictureHeight);
  SceneObject* pictureObject = Child(frame, "Illustration");
  Fill(*pictureObject);
  info->m_illustration = AddImage(*pictureObject, nullptr);

  // The right-hand part takes what the picture leaves. In a panel 1032 wide it starts at about 405
  // and is about 621 wide, so a taller panel has less room for the texts.
  const float left = pictureWidth + 30.0f;
  const float width = a_width - left - 6.0f;
  SceneObject* nameObject = Child(&a_object, "Name");
  Place(*nameObject, left, a_height - 54.0f, width * 0.42f, 52.0f);
  info->m_name = AddLabel(*nameObject, "", 40.0f, kPaper, HorizontalAlign::Left);
  SceneObject* starsObject = Child(&a_object, "Stars");
  Place(*starsObject, left + width * 0.42f, a_height - 54.0f, width * 0.58f - 8.0f, 52.0f);
  info->m_stars = AddLabel(*starsObject, "", 26.0f, Color::White(), HorizontalAlign::Right);
  // The stars are inline pictures in one text; without this they could break into a second line
  // over the level row.
  info->m_stars->SetWrap(false);

  SceneObject* levelParent = Child(&a_object, "Level");
  Place(*levelParent, left, a_height - 98.0f, width, 42.0f);
  SceneObject* levelTitle = Child(levelParent, "Title");
  Place(*levelTitle, 0.0f, 0.0f, 90.0f, 42.0f);
  AddLabel(*levelTitle, "SID_LEVEL", 28.0f, kMuted, HorizontalAlign::Left, true);
  SceneObject* current = Child(levelParent, "Current");
  Place(*current, 90.0f, 0.0f, 70.0f, 42.0f);
  info->m_currentLevel = AddLabel(*current, "", 32.0f, kPaper);
  SceneObject* arrow = Child(levelParent, "Arrow");
  Place(*arrow, 164.0f, 5.0f, 32.0f, 32.0f);
  AddImage(*arrow, UiKit("marks/arrow_up"));
  // A quarter turn makes the kit's upward arrow point from the current level to the next one.
  Rect(*arrow)->GetTransform().SetLocalRotation(-90.0f);
  info->m_levelArrow = arrow;
  SceneObject* next = Child(levelParent, "Next");
  Place(*next, 200.0f, 0.0f, 70.0f, 42.0f);
  info->m_nextLevel = AddLabel(*next, "", 32.0f, kGold);
  // The whole row can be hidden at once for a partner not owned, while the arrow and the next
  // level are also hidden on their own at the top level.
  info->m_levelParent = levelParent;

  const float buttonsHeight = 96.0f;
  SceneObject* stats = Child(&a_object, "Stats");
  // Measured from the panel's bottom, like the other positions; the panel's 508 gives 404. The
  // anchors below are at the top, so the offset is turned back into -(508 - 404) = -104.
  const float statsTop = a_height - 104.0f;
  engine::UiRect* statsRect = Stretch(*stats, {0.0f, 1.0f}, {0.0f, 1.0f});
  // With the pivot at the top left, a change of height moves only the bottom edge, and the rows
  // stay where they are.
  statsRect->SetPivot({0.0f, 1.0f});
  statsRect->SetSizeOffset({width, statsTop - buttonsHeight - 16.0f});
  statsRect->SetAnchoredPosition({left, -(a_height - statsTop)});
  auto* column = stats->AddComponent<engine::VerticalLayout>();
  column->SetControlChildSize(true, true);
  column->SetForceExpand(true, false);
  column->SetSpacing(2.0f);
  info->m_stats = statsRect;
  // The two heights the component switches between. With 404 above, x is 404 - 96 - 16 = 292,
  // which ends at 112, just over the buttons that reach up to 102. y is 394 and ends at 10, using
  // the buttons' room as well.
  info->m_statsHeightValues = {statsTop - buttonsHeight - 16.0f, statsTop - 10.0f};
  // The column stacks its children in creation order: current rows, the caption of the next star,
  // then the gold rows. Hiding the first two lets the gold rows move up.
  info->m_modifiers = MakeModifierRows(stats, "Modifiers");
  SceneObject* caption = Child(stats, "NextStar");
  SetPreferred(*caption, {-1.0f, kRowHeight});
  info->m_nextStarText = AddLabel(*caption, "", 25.0f, kGold, HorizontalAlign::Left);
  info->m_goldModifiers = MakeModifierRows(stats, "GoldModifiers");

  info->m_buttons = MakeInfoButtons(&a_object, left, width, buttonsHeight);
  return info;
}

UIPartnersTabButton* MakeTab(SceneObject* a_parent, const TabEntry& a_entry, float a_x, float a_width, float a_height) {
  SceneObject* object = Child(a_parent, std::string("Tab_") + a_entry.title);
  Place(*object, a_x, 0.0f, a_width, a_height);
  // The unselected look is the button's own picture; the selected one covers it and is switched by
  // the component. The title is created last, so it stays readable above both.
  AddButton(*object, UiKit("tabs/tab_off"));
  SceneObject* selected = Child(object, "Selected");
  Fill(*selected);
  engine::Image* on = AddImage(*selected, UiKit("tabs/tab_on"));
  SceneObject* titleObject = Child(object, "Title");
  Fill(*titleObject, 6.0f);
  engine::Label* title = AddLabel(*titleObject, a_entry.title, 22.0f, kPaper, HorizontalAlign::Center, true);
  title->SetWrap(false);
  UIPartnersTabButton* tab = object->AddComponent<UIPartnersTabButton>();
  tab->m_type = a_entry.type;
  tab->m_selectedImages = {on};
  tab->m_title = title;
  // Dark ink for the title on the selected tab, the light colour on the others.
  tab->m_textColors = {kInk, kPaper};
  return tab;
}

UIPartnersCollection* MakeCollection(SceneObject* a_parent, float a_height) {
  SceneObject* object = Child(a_parent, "Collection");
  // Anchored to the bottom edge over the full width; the top inset of -a_height makes it a_height
  // tall.
  Stretch(*object, {0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, 0.0f, 0.0f, -a_height);
  SceneObject* content = MakeListContent(object, false, 14.0f, {6.0f, 6.0f, 6.0f, 12.0f});
  engine::ScrollView* scroll = MakeScroll(*object, *content, false);

  SceneObject* totalsBack = Child(content, "Totals");
  AddImage(*totalsBack, UiKit("frames/row"));
  // The total rows are created straight into this frame. Its column reports their height to the
  // content's column, so the frame grows with the number of rows.
  auto* totalsColumn = totalsBack->AddComponent<engine::VerticalLayout>();
  totalsColumn->SetControlChildSize(true, true);
  totalsColumn->SetForceExpand(true, false);
  totalsColumn->SetPadding({24.0f, 24.0f, 14.0f, 14.0f});
  SceneObject* byMfs = Child(content, "ByModifier");
  auto* byMfsColumn = byMfs->AddComponent<engine::VerticalLayout>();
  byMfsColumn->SetControlChildSize(true, true);
  byMfsColumn->SetForceExpand(true, false);
  byMfsColumn->SetSpacing(12.0f);

  UIPartnersCollection* collection = object->AddComponent<UIPartnersCollection>();
  collection->m_modifierPrefab = PartnersTemplates::TOTAL_ROW;
  collection->m_modifiersParent = totalsBack;
  collection->m_byMfPrefab = PartnersTemplates::BY_MF_LIST;
  collection->m_byMfsParent = byMfs;
  collection->m_verticalScrollRect = scroll;
  // Hidden until the tab for all partners is chosen.
  object->SetActive(false);
  return collection;
}

}  // namespace

void RegisterPartnersTemplates() {
  engine::Templates::Register(PartnersTemplates::CARD, BuildCard);
  // Both row templates share one builder and differ only in height and font size: 36 and 25 in the
  // panels, 46 and 32 for the collection's totals.
  engine::Templates::Register(PartnersTemplates::MODIFIER_ROW, [](SceneObject& a_root) { BuildModifierRow(a_root, kRowHeight, 25.0f); });
  engine::Templates::Register(PartnersTemplates::TOTAL_ROW, [](SceneObject& a_root) { BuildModifierRow(a_root, kTotalRowHeight, 32.0f); });
  engine::Templates::Register(PartnersTemplates::BY_MF_LIST, BuildByMfList);
}

UIPartners* BuildPartnersWindow(SceneObject& a_parent) {
  UIPartners* window = nullptr;
  const engine::UiRect* parentRect = a_parent.GetComponent<engine::UiRect>();
  // The size is read once and the parts are placed by it, so a parent resized later does not move
  // them. Size the parent before this call; without a rectangle the fallback of 1032 x 780 is
  // used.
  const Vec2 size = parentRect ? parentRect->Size() : Vec2{1032.0f, 780.0f};
  engine::BuildObject(
      "Partners",
      [&window, size](SceneObject& a_root) {
        Fill(a_root);
        constexpr float kTabsHeight = 84.0f;
        // The card, its lift and some air: 146 + 12 + 10 = 168. Without the lift's share a
        // selected card could be cut off at the top by the row's mask.
        constexpr float kCardsHeight = kCardHeight + kCardLift + 10.0f;
        const float tabsY = size.y - kTabsHeight;

        SceneObject* tabs = Child(&a_root, "Tabs");
        Place(*tabs, 0.0f, tabsY, size.x - 100.0f, kTabsHeight);
        // The tabs leave 100 at the right for the close button. For a width of 1032 each of the
        // six gets 932 / 6, about 155, of which 6 are the gap to the next.
        const float tabWidth = (size.x - 100.0f) / static_cast<float>(kTabs.size());
        for (std::size_t i = 0; i < kTabs.size(); ++i) MakeTab(tabs, kTabs[i], tabWidth * static_cast<float>(i), tabWidth - 6.0f, kTabsHeight);

        SceneObject* closeObject = Child(&a_root, "CloseButton");
        Place(*closeObject, size.x - 90.0f, tabsY, 84.0f, 84.0f);
        engine::Button* close = AddButton(*closeObject, UiKit("buttons/close"));

        SceneObject* lists = Child(&a_root, "Lists");
        // The parts are stacked from the top with gaps of 10. For a height of 780 the tabs start
        // at 696, the card rows at 696 - 10 - 168 = 518, and the detail panel gets the 508 below.
        const float listsY = tabsY - 10.0f - kCardsHeight;
        Place(*lists, 0.0f, listsY, size.x, kCardsHeight);
        AddImage(*lists, UiKit("frames/row"));
        for (const TabEntry& entry : kTabs) {
          if (entry.type == Tab::ALL) continue;
          SceneObject* listObject = Child(lists, std::string("List_") + entry.title);
          Fill(*listObject, 4.0f);
          MakeCardRow(*listObject, entry.type);
          // All rows fill the same frame, so they start hidden and the window shows the one of the
          // chosen tab.
          listObject->SetActive(false);
        }

        SceneObject* infoObject = Child(&a_root, "Info");
        const float infoHeight = listsY - 10.0f;
        Place(*infoObject, 0.0f, 0.0f, size.x, infoHeight);
        UIPartnerInfo* info = BuildInfoPanel(*infoObject, size.x, infoHeight);

        // Covers the room of the card rows and the detail panel together, as it is shown in place
        // of both.
        UIPartnersCollection* collection = MakeCollection(&a_root, tabsY - 10.0f);

        // Added when the tabs and rows already exist. The window is given only their parents, not
        // the single tabs and rows, so these must stay below m_tabsParent and m_listsParent.
        window = a_root.AddComponent<UIPartners>();
        window->m_closeButton = close;
        window->m_info = info;
        window->m_listsParent = lists;
        window->m_tabsParent = tabs;
        window->m_collection = collection;
      },
      &a_parent);
  return window;
}

UIPartnerInfoPopup* BuildPartnerInfoPopup(SceneObject& a_parent) {
  UIPartnerInfoPopup* popup = nullptr;
  engine::BuildObject(
      "PartnerInfoPopup",
      [&popup](SceneObject& a_root) {
        Fill(a_root);
        AddImage(a_root, nullptr, kDim)->SetRaycastTarget(true);  // nothing behind takes clicks
        constexpr float kWidth = 1020.0f;
        constexpr float kHeight = 720.0f;
        SceneObject* window = Child(&a_root, "Window");
        // Anchors on the centre with negative insets of half the size give a fixed window of 1020
        // x 720 in the middle of the screen.
        Stretch(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, -kWidth * 0.5f, -kHeight * 0.5f, -kWidth * 0.5f, -kHeight * 0.5f);
        AddImage(*window, UiKit("frames/panel"))->SetRaycastTarget(true);
        SceneObject* infoObject = Child(window, "Info");
        // 972 x 590 with a margin of 24, so it ends at 614 and the close button, starting at 616,
        // stays clear of it.
        Place(*infoObject, 24.0f, 24.0f, kWidth - 48.0f, kHeight - 130.0f);
        UIPartnerInfo* info = BuildInfoPanel(*infoObject, kWidth - 48.0f, kHeight - 130.0f);
        SceneObject* closeObject = Child(window, "CloseButton");
        Place(*closeObject, kWidth - 110.0f, kHeight - 104.0f, 90.0f, 90.0f);
        engine::Button* close = AddButton(*closeObject, UiKit("buttons/close"));

        popup = a_root.AddComponent<UIPartnerInfoPopup>();
        popup->m_closeButton = close;
        popup->m_info = info;
        // Starts closed. This comes last, once the component and its fields are in place.
        a_root.SetActive(false);
      },
      &a_parent);
  return popup;
}

}  // namespace game
