/*
 * Converts attributes and modifiers, float and big, to and from JSON objects. Every reader works
 * the same way: it requires an object, fills a fresh local record field by field, and assigns that
 * to the target as its last step. An exception from a field therefore leaves the target untouched.
 * Since the local starts from the type's defaults, an absent field yields the default and not the
 * target's earlier value.
 */
#include "framework/attributes/attribute_json.h"

#include <cstdint>

#include "framework/json/json_big_integer.h"
#include "framework/json/json_fields.h"

namespace Ferrule {
namespace {

// Reads an enum through its 32-bit number. raw starts from the current value, so an absent key
// changes nothing. The number is not checked against the named values; combined flags such as 129
// depend on that, and an unknown type also passes through here.
template <class Enum>
void ReadEnum(const Json& a_json, const char* a_key, Enum& o_value) {
  auto raw = static_cast<std::int32_t>(o_value);
  ReadField(a_json, a_key, raw);
  o_value = static_cast<Enum>(raw);
}

}  // namespace

void to_json(Json& o_json, const Attribute& a_attribute) {
  o_json = Json::object();
  o_json["id"] = a_attribute.id;
  o_json["minValue"] = a_attribute.minValue;
  o_json["maxValue"] = a_attribute.maxValue;
  o_json["currentValue"] = a_attribute.currentValue;
}

void from_json(const Json& a_json, Attribute& o_attribute) {
  RequireObject(a_json, "attribute");
  Attribute attribute;
  ReadField(a_json, "id", attribute.id);
  ReadField(a_json, "minValue", attribute.minValue);
  ReadField(a_json, "maxValue", attribute.maxValue);
  ReadField(a_json, "currentValue", attribute.currentValue);
  o_attribute = attribute;
}

void to_json(Json& o_json, const BigAttribute& a_attribute) {
  o_json = Json::object();
  o_json["id"] = a_attribute.id;
  // Goes through the big integer helper because the value may exceed what a JSON number type of 64
  // bits can hold.
  o_json["value"] = BigIntegerToJson(a_attribute.value);
}

void from_json(const Json& a_json, BigAttribute& o_attribute) {
  RequireObject(a_json, "big attribute");
  BigAttribute attribute;
  ReadField(a_json, "id", attribute.id);
  ReadField(a_json, "value", attribute.value);
  // Moved to hand over the big integer's storage instead of copying its digits.
  o_attribute = std::move(attribute);
}

void to_json(Json& o_json, const AttributeModifier& a_mf) {
  o_json = Json::object();
  o_json["attribute"] = a_mf.attribute;
  o_json["type"] = static_cast<std::int32_t>(a_mf.type);
  o_json["value"] = a_mf.value;
  // All flags share one number: CLAMP (1) with OVERFLOW (128) is written as 129.
  o_json["flags"] = static_cast<std::int32_t>(a_mf.flags);
}

void from_json(const Json& a_json, AttributeModifier& o_mf) {
  RequireObject(a_json, "attribute modifier");
  AttributeModifier mf;
  ReadField(a_json, "attribute", mf.attribute);
  ReadEnum(a_json, "type", mf.type);
  ReadField(a_json, "value", mf.value);
  ReadEnum(a_json, "flags", mf.flags);
  o_mf = mf;
}

void to_json(Json& o_json, const BigAttributeModifier& a_mf) {
  o_json = Json::object();
  o_json["attribute"] = a_mf.attribute;
  o_json["type"] = static_cast<std::int32_t>(a_mf.type);
  o_json["value"] = BigIntegerToJson(a_mf.value);
  o_json["divider"] = BigIntegerToJson(a_mf.divider);
  o_json["flags"] = static_cast<std::int32_t>(a_mf.flags);
}

void from_json(const Json& a_json, BigAttributeModifier& o_mf) {
  RequireObject(a_json, "big attribute modifier");
  BigAttributeModifier mf;
  ReadField(a_json, "attribute", mf.attribute);
  ReadEnum(a_json, "type", mf.type);
  ReadField(a_json, "value", mf.value);
  // A record without a divider keeps the default of 1, so its value is used unscaled.
  ReadField(a_json, "divider", mf.divider);
  ReadEnum(a_json, "flags", mf.flags);
  o_mf = std::move(mf);
}

}  // namespace Ferrule
