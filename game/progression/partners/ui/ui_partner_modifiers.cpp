/*
 * Turns a partner level into text rows and shows them in pooled row objects. RowTexts looks up the
 * data of the level and of the one after it, pairs their entries by index and builds the texts.
 * Refresh then writes those texts into m_entries in order, creating a row only when the pool is
 * too short.
 */
#include "game/progression/partners/ui/ui_partner_modifiers.h"

#include <limits>

#include "game/core/configs/orvane_configs.h"
#include "game/progression/partners/partner_statics.h"
#include "game/progression/partners/partners_controller.h"
#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace game {

std::string UIPartnerModifiers::NextValueText(const std::string& a_value, bool a_changed) {
  const std::string alpha = a_changed ? "F" : "0";
  // The doubled digit is the alpha byte: "12" gives "<color=#4CF055FF> 12</color>" when changed
  // and "<color=#4CF05500> 12</color>" when not, so an unchanged value still takes up its room in
  // the line.
  return "<color=#4CF055" + alpha + alpha + "> " + a_value + "</color>";
}

std::vector<OrvaneStatics::BonusTexts> UIPartnerModifiers::RowTexts(const Ferrule::Item& a_item, bool a_withNextValues) {
  std::vector<OrvaneStatics::BonusTexts> rows;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return rows;
  Ferrule::Item next = a_item;
  // At the largest 32-bit amount the next level stays the same, which avoids overflow and makes
  // its values count as unchanged.
  next.amount = a_item.amount < std::numeric_limits<std::int32_t>::max() ? a_item.amount + 1 : a_item.amount;

  const std::optional<ObjectAttributesData> now = configs->itemsAttributes.Get(a_item);
  const std::optional<ObjectAttributesData> then = configs->itemsAttributes.Get(next);
  if (now && then && now->modifiers) {
    for (std::size_t i = 0; i < now->modifiers->size(); ++i) {
      const Ferrule::AttributeModifier& modifier = (*now->modifiers)[i];
      std::string nextText;
      if (a_withNextValues) {
        const Ferrule::AttributeModifier following = then->GetAttributeModifier(static_cast<std::int32_t>(i));
        // Change is judged on the raw numbers, not on the formatted texts.
        nextText = NextValueText(OrvaneStatics::GetAttributeMfData(following, "").value, following.value != modifier.value);
      }
      rows.push_back(OrvaneStatics::GetAttributeMfData(modifier, nextText));
    }
  }

  const PartnerData* data = PartnerStatics::GetData(a_item.id);
  const auto rewards = PartnersController::GetCumulativeRewardForLevel(data, a_item.amount);
  const auto nextRewards = PartnersController::GetCumulativeRewardForLevel(data, next.amount);
  if (rewards && nextRewards) {
    for (std::size_t i = 0; i < rewards->size(); ++i) {
      const Ferrule::Item& reward = (*rewards)[i];
      std::string nextText;
      // The next level's reward list may be shorter; a reward without a partner at the same index
      // gets no next value.
      if (a_withNextValues && i < nextRewards->size()) {
        const Ferrule::Item& following = (*nextRewards)[i];
        nextText = NextValueText(OrvaneStatics::GetNonAttributeMfData(following, "").value, following.amount != reward.amount);
      }
      rows.push_back(OrvaneStatics::GetNonAttributeMfData(reward, nextText));
    }
  }
  return rows;
}

void UIPartnerModifiers::Refresh(const Ferrule::Item& a_item, bool a_withNextValues) {
  for (const engine::Ref<UIPartnerModifier>& row : m_entries) {
    if (UIPartnerModifier* live = row.Get()) live->Owner().SetActive(false);
  }
  // With dead references dropped, the loop can use m_entries[i] without a null check, and new rows
  // are appended exactly at index i.
  std::erase_if(m_entries, [](const engine::Ref<UIPartnerModifier>& a_row) { return !a_row; });
  const std::vector<OrvaneStatics::BonusTexts> rows = RowTexts(a_item, a_withNextValues);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= m_entries.size()) {
      engine::SceneObject* object = engine::Templates::Instantiate(m_mfPrefab, m_entriesParent.Get());
      UIPartnerModifier* row = object ? object->GetComponent<UIPartnerModifier>() : nullptr;
      if (!row) {
        if (object) engine::Destroy(object);
        // If the template yields no usable row, the rows filled so far stay visible and the rest
        // are left out.
        return;
      }
      m_entries.emplace_back(row);
    }
    UIPartnerModifier* row = m_entries[i].Get();
    row->Refresh(rows[i]);
    row->Owner().SetActive(true);
  }
}

}  // namespace game
