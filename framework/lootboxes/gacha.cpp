/*
 * Init turns the configuration into run-time boxes, and the calls that open or list a box find it
 * through FindBox. That scan goes in list order, so the first of several boxes with one id
 * answers. OpenMultiBox draws a count for each entry and passes it to OpenBox, with both drawing
 * from the source chosen by Random().
 */
#include "framework/lootboxes/gacha.h"

namespace Ferrule {

void GACHA::Init(const GachaConfigSO* a_config) {
  // Emptied first so that a second Init replaces the boxes instead of adding to them. Pointers
  // returned earlier by GetMultiBox are invalid from here on.
  boxes.clear();
  multiBoxes.reset();
  if (!a_config) return;
  if (a_config->boxes) {
    for (const BoxData& data : *a_config->boxes) {
      GachaBox box;
      box.InitBoxWithData(data);
      boxes.push_back(std::move(box));
    }
  }
  multiBoxes = a_config->multiBoxes;
}

const GachaBox* GACHA::FindBox(std::string_view a_boxId) const {
  for (const GachaBox& box : boxes) {
    if (box.id == a_boxId) return &box;
  }
  return nullptr;
}

std::optional<std::vector<Item>> GACHA::OpenBox(std::string_view a_boxId, int a_amount) {
  const GachaBox* box = FindBox(a_boxId);
  if (!box) return std::nullopt;
  return box->OpenBox(a_amount, Random());
}

std::vector<Item> GACHA::OpenMultiBox(std::string_view a_boxId) {
  std::vector<Item> rewards;
  const GachaMultiBox* multiBox = GetMultiBox(a_boxId);
  if (!multiBox || !multiBox->boxes) return rewards;
  for (const Item& entry : *multiBox->boxes) {
    // The count is drawn before the box is looked up, so an entry with an unknown id still asks
    // the source for a number.
    const int openings = Random().RangeInt(entry.amount, entry.max);
    if (std::optional<std::vector<Item>> opened = OpenBox(entry.id, openings)) {
      rewards.insert(rewards.end(), opened->begin(), opened->end());
    }
  }
  return rewards;
}

const GachaMultiBox* GACHA::GetMultiBox(std::string_view a_boxId) const {
  if (a_boxId.empty() || !multiBoxes) return nullptr;
  for (const GachaMultiBox& multiBox : *multiBoxes) {
    if (multiBox.id == a_boxId) return &multiBox;
  }
  return nullptr;
}

std::optional<std::vector<Item>> GACHA::GetPossibleReward(std::string_view a_boxId) const {
  const GachaBox* box = FindBox(a_boxId);
  if (!box) return std::nullopt;
  return box->GetPossibleRewards();
}

}  // namespace Ferrule
