#pragma once
// What every fuzz target shares: quiet logs (a target is run millions of times and logs
// every refused input) and the view of the input as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/log/log.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* a_data, std::size_t a_size) {
  return {reinterpret_cast<const char*>(a_data), a_size};
}

// Keeps log lines off the console for the life of the process; they are still formatted,
// so the logging of refused input is fuzzed as well.
inline void QuietLogs() {
  static engine::LogCapture* capture = new engine::LogCapture();
  capture->Clear();
}

}  // namespace fuzz
