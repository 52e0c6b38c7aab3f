#pragma once
// UnitData: what a unit is begun with: the address of its visual template and the
// attributes it starts from. Enemies get one big HEALTH, squad units nothing.

#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/big_attribute.h"

namespace game {

struct UnitData {
  std::optional<std::string> visualId;  // none: no visual is loaded
  std::vector<Ferrule::Attribute> attributeList;
  std::vector<Ferrule::BigAttribute> bigAttributeList;
};

}  // namespace game
