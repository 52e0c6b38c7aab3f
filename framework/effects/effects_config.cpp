/*
 * Indexes the authored definitions by id and serves lookups from that index.
 */
#include "framework/effects/effects_config.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

void EffectsConfig::Build() {
  if (!allEffects) return;
  // Starts from an empty index, so a rebuild drops the old entries.
  m_dataTable.emplace();
  for (std::size_t index = 0; index < allEffects->size(); ++index) {
    const std::shared_ptr<EffectData>& effect = (*allEffects)[index];
    if (!effect) {
      engine::Log::Error(fmt::format("Effect entry {} is empty; later effects were not added.", index));
      return;
    }
    // A failed emplace leaves the first definition in place: ids a, b, a, c end with a and b
    // indexed.
    if (!m_dataTable->emplace(effect->id, effect).second) {
      engine::Log::Error(fmt::format("Effect \"{}\" is configured twice; later effects were not added.", effect->id));
      return;
    }
  }
}

std::shared_ptr<EffectData> EffectsConfig::Get(std::string_view a_id, bool a_copy) const {
  if (!m_dataTable) return nullptr;
  const auto it = m_dataTable->find(a_id);
  if (it == m_dataTable->end()) return nullptr;
  // The copy is shallow in ownership terms: the caller gets a separate definition to change
  // freely.
  return a_copy ? std::make_shared<EffectData>(*it->second) : it->second;
}

}  // namespace Ferrule
