#pragma once
// Json: the framework's JSON value. Objects keep their keys in the order they were written,
// so records come out with their fields in declaration order. Big integers that do not fit
// in 64 bits live in it as raw literals (json_big_integer.h); read and write text only
// through ParseJson and WriteJson, which keep them exact.

#include <nlohmann/json.hpp>

namespace Ferrule {

using Json = nlohmann::ordered_json;

}  // namespace Ferrule
