// The rich-text markup of labels: any text parses, and the runs it gives hold only text
// that was in the markup.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  const std::string_view markup = fuzz::AsText(a_data, a_size);
  std::size_t textBytes = 0;
  for (const engine::RichRun& run : engine::ParseRichText(markup)) {
    if (run.kind == engine::RichRun::Kind::Text) textBytes += run.text.size();
    if (run.size < 0.0f) __builtin_trap();
  }
  if (textBytes > markup.size()) __builtin_trap();
  engine::StripRichText(markup);
  if (engine::PlainRuns(markup).size() > 1) __builtin_trap();
  return 0;
}
