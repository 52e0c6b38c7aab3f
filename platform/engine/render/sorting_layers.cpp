/*
 * Keeps one process-wide list of layer names, in which a name's position is its rank, and a
 * version number that rises with each replacement. SortingLayerName compares that version with its
 * own to decide whether its cached rank still holds.
 */
#include "platform/engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

struct LayerState {
  std::vector<std::string> names{"Default"};
  std::set<std::string, std::less<>> warned;
  // Starts above the 0 of a fresh SortingLayerName, so its first Rank call does a lookup.
  unsigned version = 1;
};

LayerState& State() {
  static LayerState state;
  return state;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> a_names) {
  LayerState& state = State();
  if (std::find(a_names.begin(), a_names.end(), "Default") == a_names.end()) a_names.insert(a_names.begin(), "Default");
  state.names = std::move(a_names);
  // Names are judged afresh against the new list, so one that is still unknown warns again.
  state.warned.clear();
  ++state.version;
}

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

unsigned SortingLayers::Version() { return State().version; }

int SortingLayers::Rank(std::string_view a_name) {
  LayerState& state = State();
  for (std::size_t i = 0; i < state.names.size(); ++i) {
    if (state.names[i] == a_name) return static_cast<int>(i);
  }
  if (state.warned.insert(std::string(a_name)).second) {
    Log::Warning(fmt::format("Unknown sorting layer \"{}\"; drawing it in Default.", a_name));
  }
  // The recursion ends at once, because Set makes sure that "Default" is in the list.
  return Rank("Default");
}

int SortingLayerName::Rank() const {
  if (m_version != SortingLayers::Version()) {
    m_rank = SortingLayers::Rank(m_name);
    m_version = SortingLayers::Version();
  }
  return m_rank;
}

}  // namespace engine
