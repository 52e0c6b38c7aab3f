#pragma once
// ForgeSaveData: the forge's stored record, the piece that waits for the player's decision
// and the piece forged last, so that a piece forged before the game ends is still there
// (its parts and its forge count are already spent).
//   {"itemForSale": item|null, "newForgedItem": item|null}

#include <optional>

#include "framework/items/item.h"
#include "framework/json/json.h"

namespace game {

struct ForgeSaveData {
  std::optional<Ferrule::Item> itemForSale;
  std::optional<Ferrule::Item> newForgedItem;

  bool operator==(const ForgeSaveData&) const = default;
};

void to_json(Ferrule::Json& o_json, const ForgeSaveData& a_data);
// Throws Ferrule::JsonFormatError on a malformed record; absent members stay empty.
void from_json(const Ferrule::Json& a_json, ForgeSaveData& o_data);

}  // namespace game
