#pragma once
// ScrambledRecords: the publisher's stored records ("afattrdataset2", "afrofdataset",
// "playtimedata"): JSON scrambled with XOREncryption under the settings' record key, kept
// as text preferences.
//
// Rules: a missing key or an empty text reads as no record, silently. A text that is not
// Base64, or not JSON once unscrambled, reads as no record too, with an error naming the
// key (never the content); the stored text is left for a later write to replace. Without
// a record key nothing is read or written, with an error.

#include <optional>
#include <string_view>

#include "framework/json/json.h"

namespace publisher {

class ScrambledRecords {
 public:
  static std::optional<Ferrule::Json> Read(std::string_view a_prefKey);
  // False, with an error, when there is no record key.
  static bool Write(std::string_view a_prefKey, const Ferrule::Json& a_value);
};

}  // namespace publisher
