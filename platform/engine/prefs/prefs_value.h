#pragma once
// The values a preference can hold, and the batch of changes a save writes out.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// An int, a float or a string; the alternative is the type the value was written as.
using PrefValue = std::variant<int, float, std::string>;

// Every stored value by key.
using PrefsTable = std::map<std::string, PrefValue, std::less<>>;

// What a save writes, applied in this order: wipe everything (when clearAll), then each key
// of writes gets its value, or is deleted where it holds none.
struct PrefsChanges {
  bool clearAll = false;
  std::map<std::string, std::optional<PrefValue>, std::less<>> writes;

  bool Empty() const { return !clearAll && writes.empty(); }
};

}  // namespace engine
