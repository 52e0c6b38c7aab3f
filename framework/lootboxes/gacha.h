#pragma once
// GACHA: the gacha at run time, built from its configuration: opens boxes by id a number
// of times, and multi-boxes by id. Box ids match exactly. Draws come from the source set
// with SetRandom (the program's by default).

#include <optional>
#include <string_view>
#include <vector>

#include "framework/lootboxes/gacha_box.h"
#include "framework/lootboxes/gacha_config.h"
#include "platform/engine/core/component.h"

namespace Ferrule {

class GACHA : public engine::Component {
 public:
  std::optional<std::vector<GachaMultiBox>> multiBoxes;
  std::vector<GachaBox> boxes;

  void SetRandom(RandomSource* a_random) { m_random = a_random; }

  // A run-time box for each box of the configuration in order, and its multi-boxes; a
  // missing configuration leaves none.
  void Init(const GachaConfigSO* a_config);
  // The first box of the id opened a_amount times; none when there is no such box.
  std::optional<std::vector<Item>> OpenBox(std::string_view a_boxId, int a_amount);
  // Each entry of the first multi-box of the id opens its box a number of times drawn from
  // its amount to its max (excluded); the rewards in order. Empty for an unknown id.
  std::vector<Item> OpenMultiBox(std::string_view a_boxId);
  // The first multi-box of the id; null for an empty id or without a list.
  const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const;
  // GachaBox::GetPossibleRewards of the first box of the id; none without one.
  std::optional<std::vector<Item>> GetPossibleReward(std::string_view a_boxId) const;

 private:
  const GachaBox* FindBox(std::string_view a_boxId) const;
  RandomSource& Random() const { return m_random ? *m_random : RandomSource::Default(); }

  RandomSource* m_random = nullptr;
};

}  // namespace Ferrule
