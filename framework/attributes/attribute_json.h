#pragma once
// JSON forms of attribute records, as configuration tables hold them; enums are numbers:
//   Attribute             {"id","minValue","maxValue","currentValue"}
//   BigAttribute          {"id","value"} (value a bare integer of any length)
//   AttributeModifier     {"attribute","type","value","flags"}
//   BigAttributeModifier  {"attribute","type","value","divider","flags"}
// Reading throws JsonFormatError on a malformed record and leaves the target unchanged.

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/big_attribute.h"
#include "framework/json/json.h"

namespace Ferrule {

void to_json(Json& o_json, const Attribute& a_attribute);
void from_json(const Json& a_json, Attribute& o_attribute);
void to_json(Json& o_json, const BigAttribute& a_attribute);
void from_json(const Json& a_json, BigAttribute& o_attribute);
void to_json(Json& o_json, const AttributeModifier& a_mf);
void from_json(const Json& a_json, AttributeModifier& o_mf);
void to_json(Json& o_json, const BigAttributeModifier& a_mf);
void from_json(const Json& a_json, BigAttributeModifier& o_mf);

}  // namespace Ferrule
