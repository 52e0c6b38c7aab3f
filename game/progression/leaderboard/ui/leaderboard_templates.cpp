/*
 * Builds the leaderboard's row, window and menu button as object trees in code, then hands the
 * finished parts to the component that drives each of them. The row is registered as a template,
 * and the window carries its address in m_entryPrefab, so registration has to come before the
 * window fills its list. The window and the button are built directly under the parent they are
 * given. Small helpers create the labels, pressable pictures and cell views, with positions
 * measured from the parent's lower left corner.
 */
#include "game/progression/leaderboard/ui/leaderboard_templates.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "framework/ui/ui_show_hide_element.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_button.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_entry.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_set_name_part.h"
#include "game/progression/widgets/screen_parts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_field.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"

namespace game {
namespace {

// The row, the divider and the list's viewport share this width. At x = 30 in a part 1000 wide,
// 940 leaves an equal margin of 30 on the right.
constexpr float kRowWidth = 940.0f;
// With the list's spacing of 12 a row takes 182, so the viewport of 1190 shows about six and a
// half rows at a time.
constexpr float kRowHeight = 170.0f;
// These colours must stay above the two lists below: kInk and kPaper are copied into them, and
// objects at namespace scope in one source file are initialised in the order of their definitions.
const engine::Color kPaper{0.96f, 0.93f, 0.85f, 1.0f};
const engine::Color kInk{0.12f, 0.10f, 0.09f, 1.0f};
const engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kGreen{0.30f, 0.66f, 0.28f, 1.0f};
// By style: gold, silver, bronze, plain, the player.
const std::vector<engine::Color> kBorderColors = {
    {0.93f, 0.69f, 0.18f, 1.0f}, {0.70f, 0.72f, 0.76f, 1.0f}, {0.72f, 0.45f, 0.22f, 1.0f}, kInk, {0.30f, 0.66f, 0.28f, 1.0f}};
// Follows the same order of five styles as kBorderColors, so a style added to one list needs its
// entry at the same index in the other.
const std::vector<engine::Color> kGradientColors = {
    {1.0f, 0.90f, 0.60f, 1.0f}, {0.90f, 0.91f, 0.93f, 1.0f}, {0.95f, 0.80f, 0.65f, 1.0f}, kPaper, {0.80f, 0.93f, 0.76f, 1.0f}};

using screen_parts::Fill;
using screen_parts::Place;

// a_rich: the text is the game's own; player names are drawn with it off.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_name, float a_size, float a_x, float a_y,
                    float a_width, float a_height, bool a_rich) {
  // Gives the label ink colour and left, middle alignment. Callers that need something else
  // override it on the returned label.
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Place(*object, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetColor(kInk);
  label->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  label->SetRichText(a_rich);
  return label;
}

// Puts the picture and the Button on one object with the caption as its child, which is what lets
// Dress find the image from the button later.
engine::Button* Pressable(engine::SceneObject& a_parent, const std::string& a_name, engine::Color a_color, float a_x, float a_y,
                          float a_width, float a_height, const std::string& a_caption, bool a_localized) {
  engine::Image* back = screen_parts::Picture(&a_parent, a_name, nullptr, a_x, a_y, a_width, a_height, a_color);
  // The picture is the area that takes the press, so it is made a raycast target explicitly.
  back->SetRaycastTarget(true);
  engine::Label* label = Text(back->Owner(), "Text", 40.0f, 0.0f, 0.0f, a_width, a_height, true);
  label->SetColor(kPaper);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetText(a_caption);
  // A localized caption is a text key such as SID_OK, and it is already in the label when the
  // LocaleText is added.
  if (a_localized) label->Owner().AddComponent<Ferrule::LocaleText>();
  return back->Owner().AddComponent<engine::Button>();
}

// Dresses a picture in a sprite of the interface kit ("buttons/button_green").
void Dress(engine::Image& a_image, const std::string& a_kit) {
  a_image.SetSprite(screen_parts::UiKit(a_kit));
  // Replaces the flat colour the picture was created with, so that a kGreen or kInk backing does
  // not tint the sprite.
  a_image.SetColor(engine::Color::White());
}

// Works on the image of the button's own object; a button without one is left as it is.
void Dress(engine::Button& a_button, const std::string& a_kit) {
  if (engine::Image* image = a_button.Owner().GetComponent<engine::Image>()) Dress(*image, a_kit);
}

// The holder carries position and size, and the cell template fills it. Returns null when the
// template cannot be instantiated or its root has no UICellItem; in both cases the holder stays in
// the tree.
UICellItem* CellView(engine::SceneObject& a_parent, float a_x, float a_y, float a_size) {
  engine::SceneObject* holder = engine::SceneObject::Create("Cell", &a_parent);
  Place(*holder, a_x, a_y, a_size, a_size);
  engine::SceneObject* view = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM, holder);
  if (!view) return nullptr;
  Fill(*view);
  return view->GetComponent<UICellItem>();
}

void BuildEntry(engine::SceneObject& a_root) {
  Place(a_root, 0.0f, 0.0f, kRowWidth, kRowHeight);
  // The list stacks its rows with a VerticalLayout and takes its height from preferred sizes, so
  // the row states its size here as well as in Place.
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred({kRowWidth, kRowHeight});
  engine::Image* border = a_root.AddComponent<engine::Image>();
  // Inset by 8 on each side, giving 924 x 154 inside 940 x 170. The strip left around it is where
  // the border image on the root shows.
  engine::Image* gradient =
      screen_parts::Picture(&a_root, "Gradient", nullptr, 8.0f, 8.0f, kRowWidth - 16.0f, kRowHeight - 16.0f, kPaper);
  engine::Image* pattern = screen_parts::Picture(&a_root, "Pattern", nullptr, 8.0f, 8.0f, 150.0f, kRowHeight - 16.0f,
                                                 engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
  // The medal and the place number occupy the same square, centred in the row's height: 35 + 100 +
  // 35 = 170.
  engine::Image* medal =
      screen_parts::Picture(&a_root, "Medal", nullptr, 20.0f, 35.0f, 100.0f, 100.0f, engine::Color::White());
  engine::Label* place = Text(a_root, "Place", 52.0f, 20.0f, 35.0f, 100.0f, 100.0f, true);
  place->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The name and the stage end at x = 560, the cell spans 600 to 730 and the button 760 to 920.
  // Widening one of them means moving its neighbours.
  engine::Label* name = Text(a_root, "PlayerName", 46.0f, 140.0f, 70.0f, 420.0f, 80.0f, false);
  engine::Label* stage = Text(a_root, "Stage", 34.0f, 140.0f, 15.0f, 420.0f, 60.0f, true);
  stage->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  UICellItem* merge = CellView(a_root, 600.0f, 20.0f, 130.0f);

  engine::Button* equipment = Pressable(a_root, "EquipmentButton", kGreen, 760.0f, 35.0f, 160.0f, 100.0f, "SID_MENU_EQUIPMENT", true);
  Dress(*equipment, "buttons/button_green");

  // The forge pieces slide in over the row while the equipment button's panel is shown.
  engine::SceneObject* panel = engine::SceneObject::Create("Equipment", &a_root);
  Place(*panel, 8.0f, 8.0f, kRowWidth - 16.0f, kRowHeight - 16.0f);
  panel->AddComponent<engine::Image>()->SetColor(kPaper);
  engine::SceneObject* cells = engine::SceneObject::Create("ForgeItems", panel);
  // Leaves margins of 20 at the sides and 10 above and below within the 924 x 154 panel, so the
  // holder is 884 x 134.
  Place(*cells, 20.0f, 10.0f, kRowWidth - 56.0f, kRowHeight - 36.0f);
  // A step of 148 leaves a gap of 14 between cells of 134. The sixth starts at 10 + 5 * 148 = 750
  // and ends at 884, exactly the holder's width, so another cell would not fit.
  for (int index = 0; index < 6; ++index) CellView(*cells, 10.0f + static_cast<float>(index) * 148.0f, 0.0f, 134.0f);
  Ferrule::UIShowHideElement* showHide = panel->AddComponent<Ferrule::UIShowHideElement>();
  showHide->bScale = true;
  // Only the Y scale differs from the shown state, so the panel folds flat at full width instead
  // of shrinking on both axes.
  showHide->HiddenScale = engine::Vec3{1.0f, 0.0f, 1.0f};
  showHide->ShownScale = engine::Vec3::One();
  panel->SetActive(false);

  UILeaderboardEntry* entry = a_root.AddComponent<UILeaderboardEntry>();
  // The same picture serves as background and gradient, so a change made through either field
  // shows on both.
  entry->m_background = gradient;
  entry->m_patternObject = &pattern->Owner();
  entry->m_gradient = gradient;
  entry->m_gradientColors = kGradientColors;
  entry->m_borders = {border};
  entry->m_borderColors = kBorderColors;
  entry->m_medalIcon = medal;
  entry->m_playerName = name;
  entry->m_placeText = place;
  entry->m_stageText = stage;
  entry->m_mergeObjCellItem = merge;
  // The forge cells are handed over through their common parent. Each child is a holder, and the
  // cell's UICellItem sits one level below it.
  entry->m_cellItemsParent = cells;
  entry->m_equipmentButton = equipment;
  entry->m_equipmentShowHide = showHide;
}

}  // namespace

void RegisterLeaderboardTemplates() { engine::Templates::Register(LEADERBOARD_ENTRY_PREFAB, BuildEntry); }

// The frame holds the title, the close button, the list part, the loader, the network icon and the
// name part as siblings, which lets UILeaderboard switch the last four on and off independently.
UILeaderboard* BuildLeaderboardWindow(engine::SceneObject& a_parent) {
  engine::SceneObject* window = engine::SceneObject::Create("Leaderboard", &a_parent);
  Fill(*window);
  window->AddComponent<engine::Image>()->SetColor(kShade);  // catches the clicks meant for what is behind

  engine::Image* frame = screen_parts::Picture(window, "Frame", nullptr, 40.0f, 200.0f, 1000.0f, 1520.0f, kPaper);
  Dress(*frame, "frames/popup");
  // Clicks that land on the frame between its controls stop here.
  frame->SetRaycastTarget(true);
  // Inside the kit frame's border, the title centred in its head like the other popups'.
  engine::Label* title = Text(frame->Owner(), "Title", 56.0f, 60.0f, 1385.0f, 880.0f, 100.0f, true);
  title->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  title->SetText("SID_LEADERBOARD");
  title->Owner().AddComponent<Ferrule::LocaleText>();
  engine::Button* close = Pressable(frame->Owner(), "CloseButton", kInk, 870.0f, 1400.0f, 110.0f, 110.0f, "", false);
  Dress(*close, "buttons/close");

  // Groups the list, the update time and the name button, so that one SetActive hides them all
  // while a name is being entered.
  engine::SceneObject* scrollPart = engine::SceneObject::Create("ScrollPart", &frame->Owner());
  Place(*scrollPart, 0.0f, 0.0f, 1000.0f, 1400.0f);
  engine::SceneObject* viewport = engine::SceneObject::Create("Viewport", scrollPart);
  // The list starts at y = 160, above the strip that holds the update time and the name button,
  // which end at 135 and 145.
  Place(*viewport, 30.0f, 160.0f, kRowWidth, 1190.0f);
  viewport->AddComponent<engine::RectMask>();  // rows scrolled out of the list are not drawn
  engine::SceneObject* content = engine::SceneObject::Create("Content", viewport);
  engine::UiRect* contentRect = content->AddComponent<engine::UiRect>();
  // Stretched along the viewport's top edge with its pivot at the top: as rows are added the
  // content grows downwards and the first row keeps its place.
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetSizeOffset({0.0f, 0.0f});
  content->AddComponent<engine::VerticalLayout>()->SetSpacing(12.0f);
  // The width comes from the anchors, so only the height is fitted. Two rows, for example, need
  // 170 + 12 + 170 = 352.
  content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained,
                                                       engine::SizeFitter::Fit::Preferred);
  engine::ScrollView* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetAxes(false, true);

  // Lives among the rows as a child of the content, because UILeaderboard places it by sibling
  // index. It stays hidden until the player's rank calls for a gap.
  engine::SceneObject* divider = engine::SceneObject::Create("Divider", content);
  Place(*divider, 0.0f, 0.0f, kRowWidth, 60.0f);
  divider->AddComponent<engine::LayoutSize>()->SetPreferred({kRowWidth, 60.0f});
  engine::Label* dots = Text(*divider, "Dots", 60.0f, 0.0f, 0.0f, kRowWidth, 60.0f, true);
  dots->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  dots->SetText("...");
  divider->SetActive(false);

  // Stays without text until the first player range arrives and OnPlayerRangeUpdated writes the
  // time.
  engine::Label* lastUpdate = Text(*scrollPart, "LastUpdate", 34.0f, 60.0f, 45.0f, 530.0f, 90.0f, true);
  engine::Button* changeName =
      Pressable(*scrollPart, "ChangeNameButton", kGreen, 600.0f, 45.0f, 350.0f, 100.0f, "SID_CHANGE_NAME", true);
  Dress(*changeName, "buttons/button_green");

  // Covers the frame up to y = 1400, the height at which the close button begins, so that button
  // stays clear of the loader.
  engine::Image* loader =
      screen_parts::Picture(&frame->Owner(), "Loader", nullptr, 0.0f, 0.0f, 1000.0f, 1400.0f, kShade);
  engine::Label* loading = Text(loader->Owner(), "Text", 56.0f, 0.0f, 600.0f, 1000.0f, 120.0f, true);
  loading->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  loading->SetColor(kPaper);
  loading->SetText("SID_LOADING");
  loading->Owner().AddComponent<Ferrule::LocaleText>();
  // Created after the loader, since an opening without network shows both. It is centred across
  // the frame (420 + 160 + 420 = 1000) and sits below the loading text, which starts at y = 600.
  engine::Image* noInternet =
      screen_parts::Picture(&frame->Owner(), "NoInternet", nullptr, 420.0f, 420.0f, 160.0f, 160.0f, kInk);
  engine::Label* mark = Text(noInternet->Owner(), "Mark", 100.0f, 0.0f, 0.0f, 160.0f, 160.0f, true);
  mark->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  mark->SetColor(kPaper);
  mark->SetText("!");
  noInternet->Owner().SetActive(false);

  // The name input replaces the list while it is open.
  engine::SceneObject* namePart = engine::SceneObject::Create("SetNamePart", &frame->Owner());
  Place(*namePart, 0.0f, 500.0f, 1000.0f, 400.0f);
  engine::Label* prompt = Text(*namePart, "Prompt", 48.0f, 60.0f, 290.0f, 880.0f, 80.0f, true);
  prompt->SetText("SID_ENTER_NAME");
  prompt->Owner().AddComponent<Ferrule::LocaleText>();
  engine::Image* inputBack =
      screen_parts::Picture(namePart, "Input", nullptr, 60.0f, 160.0f, 880.0f, 110.0f, engine::Color::White());
  inputBack->SetRaycastTarget(true);
  // Rich text is off because this is what the player types: markup characters appear as entered.
  engine::Label* inputText = Text(inputBack->Owner(), "Text", 48.0f, 20.0f, 0.0f, 840.0f, 110.0f, false);
  engine::TextField* input = inputBack->Owner().AddComponent<engine::TextField>();
  input->SetTextLabel(inputText);
  // The length limit on names is applied in the field itself, while typing.
  input->SetCharacterLimit(24);
  engine::Button* ok = Pressable(*namePart, "OkButton", kGreen, 350.0f, 20.0f, 300.0f, 110.0f, "SID_OK", true);
  Dress(*ok, "buttons/button_green");
  UILeaderboardSetNamePart* setName = namePart->AddComponent<UILeaderboardSetNamePart>();
  setName->m_inputField = input;
  setName->m_okButton = ok;
  namePart->SetActive(false);

  // The window's own component comes last, so that its creation sees its parts.
  window->SetActive(false);
  UILeaderboard* board = window->AddComponent<UILeaderboard>();
  board->m_closeButton = close;
  board->m_changeNameButton = changeName;
  // Must equal the address used in RegisterLeaderboardTemplates, hence the shared constant.
  // m_topBackground is left unset, which the window accepts.
  board->m_entryPrefab = LEADERBOARD_ENTRY_PREFAB;
  board->m_scrollRect = scroll;
  board->m_parent = content;
  board->m_loader = &loader->Owner();
  board->m_noInternetIcon = &noInternet->Owner();
  board->m_divider = divider;
  board->m_scrollPart = scrollPart;
  board->m_setNamePart = setName;
  board->m_lastUpdateText = lastUpdate;
  return board;
}

// Builds picture, cup label, stage label and lock in that order, with the lock spanning the whole
// button. The stage label gets no text here; it is handed to UILeaderboardButton.
UILeaderboardButton* BuildLeaderboardButton(engine::SceneObject& a_parent, float a_x, float a_y) {
  engine::Image* back =
      screen_parts::Picture(&a_parent, "LeaderboardButton", nullptr, a_x, a_y, 130.0f, 130.0f, engine::Color::White());
  back->SetSprite(screen_parts::UiKit("buttons/button_square_yellow"));
  back->SetRaycastTarget(true);
  engine::Label* cup = Text(back->Owner(), "Icon", 56.0f, 0.0f, 36.0f, 130.0f, 94.0f, true);
  cup->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  cup->SetColor(kInk);
  cup->SetText("#1");
  engine::Label* stage = Text(back->Owner(), "StageText", 22.0f, 0.0f, 4.0f, 130.0f, 36.0f, true);
  stage->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  stage->SetColor(kInk);
  engine::Image* lock = screen_parts::Picture(&back->Owner(), "Lock", nullptr, 0.0f, 0.0f, 130.0f, 130.0f, kShade);
  // The Button shares the object with UILeaderboardButton and the raycast picture, and is not
  // passed through a field.
  back->Owner().AddComponent<engine::Button>();
  UILeaderboardButton* button = back->Owner().AddComponent<UILeaderboardButton>();
  button->m_lockObject = &lock->Owner();
  button->m_stageText = stage;
  button->m_lockUnlockScale = {0.9f, 1.0f};
  return button;
}

}  // namespace game
