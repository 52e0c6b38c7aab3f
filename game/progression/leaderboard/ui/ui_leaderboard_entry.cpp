/*
 * Fills a row from a board entry and runs its equipment panel. Init activates the row, binds the
 * button, writes the texts, passes parsed metadata to the gun and forge cells, and ends with the
 * place styling. The forge cells are looked up once and then reused. The panel is driven
 * separately: enabling the row hides it, a click shows it, and a delayed call hides it again.
 */
#include "game/progression/leaderboard/ui/ui_leaderboard_entry.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/locale/locale.h"
#include "framework/ui/ui_show_hide_element.h"
#include "game/core/constants/constants.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/progression/leaderboard/leaderboard_metadata.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/services/leaderboard/online_types.h"

namespace game {

void UILeaderboardEntry::OnEnable() {
  Bind();
  DisableEquipment();
}

// Both OnEnable and Init call this, so the old subscription is removed first; a second one would
// run the handler twice for a click.
void UILeaderboardEntry::Bind() {
  OnDisable();  // never twice
  if (engine::Button* button = m_equipmentButton.Get()) button->e_onClick.Add(this, &UILeaderboardEntry::OnEquipmentClick);
}

void UILeaderboardEntry::OnDisable() {
  if (engine::Button* button = m_equipmentButton.Get()) {
    button->e_onClick.Remove(this, &UILeaderboardEntry::OnEquipmentClick);
  }
}

void UILeaderboardEntry::Init(const services::LeaderboardEntry& a_entry, bool a_isUser) {
  Owner().SetActive(true);
  Bind();  // the template sets the button after the component is added
  SetName(OrvaneStatics::GetNickname(a_entry.playerName));
  if (engine::Label* stage = m_stageText.Get()) {
    stage->SetText(fmt::format("{0}\n{1}", Ferrule::Locale::GetText(Constants::SID::STAGE), a_entry.score));
  }
  if (a_entry.metadata) {
    if (const std::optional<LeaderboardMetadata> metadata = LeaderboardMetadata::FromJsonText(*a_entry.metadata)) {
      if (metadata->maxMergeObjectLevel > 0) SetMaxMergeObject(metadata->maxMergeObjectLevel);
      SetForgeEquipment(metadata->forgeItems);
    }
  }
  UpdatePlaceVisual(a_entry.rank, a_isUser);
}

void UILeaderboardEntry::SetName(const std::string& a_name) {
  if (engine::Label* name = m_playerName.Get()) name->SetText(a_name);
}

void UILeaderboardEntry::UpdatePlaceVisual(std::int32_t a_place, bool a_isYou) {
  // Widened: a rank at the top of the 32-bit range still reads as its place.
  if (engine::Label* place = m_placeText.Get()) place->SetText(std::to_string(static_cast<std::int64_t>(a_place) + 1));
  // Ranks start at 0: rank 0 reads "1" with style 0, and rank 7 reads "8" with style 3. The
  // player's own row takes style 4 even in first place.
  m_style = a_isYou ? kOwnStyle : std::clamp(a_place, 0, kPlainStyle);
  const auto style = static_cast<std::size_t>(m_style);
  // The style tables come from the template and may be shorter than the style; a default color, or
  // no medal sprite, then stands in for a read past the end.
  const engine::Color border = style < m_borderColors.size() ? m_borderColors[style] : engine::Color{};
  for (const engine::Ref<engine::Image>& image : m_borders) {
    if (image) image->SetColor(border);
  }
  if (engine::Image* gradient = m_gradient.Get()) {
    gradient->SetColor(style < m_gradientColors.size() ? m_gradientColors[style] : engine::Color{});
  }
  if (engine::Image* medal = m_medalIcon.Get()) medal->SetSprite(style < m_medals.size() ? m_medals[style] : nullptr);
  if (engine::SceneObject* pattern = m_patternObject.Get()) pattern->SetActive(m_style != kPlainStyle);
}

void UILeaderboardEntry::SetMaxMergeObject(std::int32_t a_level) {
  if (UICellItem* cell = m_mergeObjCellItem.Get()) {
    cell->BeginPlay(Ferrule::Item(Constants::Item::Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, a_level, 0));
  }
}

// Collects the cells on the first call, in child order, and keeps them; children added to the
// parent later are not picked up. Without a parent an empty list is kept.
std::vector<engine::Ref<UICellItem>>& UILeaderboardEntry::ForgeItems() {
  if (!m_forgeItems) {
    m_forgeItems.emplace();
    if (engine::SceneObject* parent = m_cellItemsParent.Get()) {
      for (engine::SceneObject* child : parent->Children()) {
        if (UICellItem* view = child->GetComponent<UICellItem>()) m_forgeItems->emplace_back(view);
      }
    }
  }
  return *m_forgeItems;
}

void UILeaderboardEntry::SetForgeEquipment(const std::array<std::optional<Ferrule::Item>, 6>& a_items) {
  std::vector<engine::Ref<UICellItem>>& views = ForgeItems();
  for (const engine::Ref<UICellItem>& view : views) {
    if (view) view->Owner().SetActive(false);
  }
  // The shorter list sets the limit: with four views items 4 and 5 are not shown, and with eight
  // views the last two stay hidden. An empty slot still shows its view, begun with a null item.
  for (std::size_t index = 0; index < a_items.size() && index < views.size(); ++index) {
    UICellItem* view = views[index].Get();
    if (!view) continue;
    view->Owner().SetActive(true);
    view->BeginPlay(a_items[index] ? std::make_shared<Ferrule::Item>(*a_items[index]) : nullptr);
  }
}

void UILeaderboardEntry::OnEquipmentClick() {
  if (Ferrule::UIShowHideElement* panel = m_equipmentShowHide.Get()) panel->Show(true);
  // A new click restarts the wait: clicks at 0 and 2 seconds hide the panel at 5, not at 3.
  engine::DelayedCalls::Cancel(m_hideEquipment);
  m_hideEquipment = engine::DelayedCalls::After(*this, kEquipmentSeconds, [this] { DisableEquipment(); });
}

void UILeaderboardEntry::DisableEquipment() {
  if (Ferrule::UIShowHideElement* panel = m_equipmentShowHide.Get()) panel->Hide(true);
}

}  // namespace game
