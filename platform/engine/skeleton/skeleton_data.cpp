/*
 * Reads a skeleton from JSON into a SkeletonData and checks it on the way. Bones, slots, skins,
 * events and animations are parsed in that order, because later parts turn names into indices of
 * earlier ones. The first problem found throws a ParseError, which Parse turns into a null result
 * and an error text, so a caller gets a complete skeleton or none. Load adds file reading, logging
 * and sharing of skeletons that are still in use.
 */
#include "platform/engine/skeleton/skeleton_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Thrown inside the parser only, with the sentence the caller gets.
struct ParseError {
  std::string text;
};

// This never returns, so the code after a failed check can rely on the checked value without an
// else branch.
[[noreturn]] void Fail(std::string a_text) { throw ParseError{std::move(a_text)}; }

// Only a missing key takes the default; a key of another type, null included, is an error.
float Number(const Json& a_object, const char* a_key, float a_default, const std::string& a_where) {
  const auto it = a_object.find(a_key);
  if (it == a_object.end()) return a_default;
  if (!it->is_number()) Fail(fmt::format("{}: \"{}\" is not a number.", a_where, a_key));
  const float value = it->get<float>();
  // A valid JSON number can still be too large for a float, such as 1e39, and must not reach the
  // transforms as infinity.
  if (!std::isfinite(value)) Fail(fmt::format("{}: \"{}\" is not a finite number.", a_where, a_key));
  return value;
}

// Here null counts as missing, unlike in Number. A required text must be present, but it may be
// empty.
std::string Text(const Json& a_object, const char* a_key, const std::string& a_where, bool a_required) {
  const auto it = a_object.find(a_key);
  if (it == a_object.end() || it->is_null()) {
    if (a_required) Fail(fmt::format("{}: \"{}\" is missing.", a_where, a_key));
    return {};
  }
  if (!it->is_string()) Fail(fmt::format("{}: \"{}\" is not a text.", a_where, a_key));
  return it->get<std::string>();
}

// Accepts both letter cases and returns -1 for any character that is not a hexadecimal digit.
int HexDigit(char a_c) {
  if (a_c >= '0' && a_c <= '9') return a_c - '0';
  if (a_c >= 'a' && a_c <= 'f') return a_c - 'a' + 10;
  if (a_c >= 'A' && a_c <= 'F') return a_c - 'A' + 10;
  return -1;
}

Color ParseColor(const std::string& a_text, const std::string& a_where) {
  // Past this check the length is even, so the loop reads whole pairs. Six digits leave alpha at
  // 1: "FF8000" gives 1, 128 / 255 (about 0.502), 0 and 1.
  if (a_text.size() != 6 && a_text.size() != 8) Fail(fmt::format("{}: colour \"{}\" is not RRGGBB or RRGGBBAA.", a_where, a_text));
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < a_text.size() / 2; ++i) {
    const int hi = HexDigit(a_text[2 * i]);
    const int lo = HexDigit(a_text[2 * i + 1]);
    if (hi < 0 || lo < 0) Fail(fmt::format("{}: colour \"{}\" is not hexadecimal.", a_where, a_text));
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

const Json& ArrayAt(const Json& a_object, const char* a_key, const std::string& a_where) {
  static const Json empty = Json::array();
  const auto it = a_object.find(a_key);
  if (it == a_object.end()) return empty;
  if (!it->is_array()) Fail(fmt::format("{}: \"{}\" is not a list.", a_where, a_key));
  return *it;
}

const Json& ObjectAt(const Json& a_object, const char* a_key, const std::string& a_where) {
  // Static for the same reason as the empty list in ArrayAt: callers iterate over the returned
  // reference.
  static const Json empty = Json::object();
  const auto it = a_object.find(a_key);
  if (it == a_object.end()) return empty;
  if (!it->is_object()) Fail(fmt::format("{}: \"{}\" is not an object.", a_where, a_key));
  return *it;
}

// Reads one timeline. Time and curve are handled here for all value types, and a_read takes the
// value from the key object.
template <class V, class Read>
std::vector<Keyframe<V>> ReadKeys(const Json& a_list, const std::string& a_where, Read a_read) {
  std::vector<Keyframe<V>> keys;
  for (const Json& item : a_list) {
    if (!item.is_object()) Fail(fmt::format("{}: a key is not an object.", a_where));
    Keyframe<V> key;
    // A key without a time is placed at 0, so the first key of a timeline may leave it out.
    key.time = Number(item, "time", 0.0f, a_where);
    if (key.time < 0.0f) Fail(fmt::format("{}: a key has a negative time.", a_where));
    key.value = a_read(item);
    const std::string curve = Text(item, "curve", a_where, false);
    if (!curve.empty() && curve != "stepped" && curve != "linear") Fail(fmt::format("{}: unknown curve \"{}\".", a_where, curve));
    // A missing curve and "linear" mean the same; only "stepped" sets the flag.
    key.stepped = curve == "stepped";
    keys.push_back(std::move(key));
  }
  // Keys may be listed in any order. The stable sort keeps file order among equal times, and
  // LastTime depends on the latest key being last.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<V>& a_a, const Keyframe<V>& a_b) { return a_a.time < a_b.time; });
  return keys;
}

void ParseBones(const Json& a_root, SkeletonData& o_data) {
  for (const Json& item : ArrayAt(a_root, "bones", "skeleton")) {
    if (!item.is_object()) Fail("skeleton: a bone is not an object.");
    BoneData bone;
    bone.name = Text(item, "name", "bone", true);
    const std::string where = "bone \"" + bone.name + "\"";
    // Names must be unique, because every later reference is resolved by name to a single index.
    if (o_data.FindBone(bone.name) >= 0) Fail(where + " is defined twice.");
    const std::string parent = Text(item, "parent", where, false);
    if (!parent.empty()) {
      // Only bones already stored can be found, so a parent's index is always lower than its
      // child's. That rules out cycles and a bone being its own parent, and lets
      // Skeleton::UpdateWorldTransform work in one pass.
      bone.parent = o_data.FindBone(parent);
      if (bone.parent < 0) Fail(fmt::format("{}: parent \"{}\" is not a bone defined before it.", where, parent));
    } else if (!o_data.bones.empty()) {
      // The first bone cannot name a parent, as none precedes it, so bone 0 is always the only
      // root.
      Fail(where + " has no parent; only the first bone may be the root.");
    }
    bone.x = Number(item, "x", 0.0f, where);
    bone.y = Number(item, "y", 0.0f, where);
    bone.rotation = Number(item, "rotation", 0.0f, where);
    bone.scaleX = Number(item, "scaleX", 1.0f, where);
    bone.scaleY = Number(item, "scaleY", 1.0f, where);
    o_data.bones.push_back(std::move(bone));
  }
  if (o_data.bones.empty()) Fail("skeleton: it has no bones.");
}

void ParseSlots(const Json& a_root, SkeletonData& o_data) {
  for (const Json& item : ArrayAt(a_root, "slots", "skeleton")) {
    if (!item.is_object()) Fail("skeleton: a slot is not an object.");
    SlotData slot;
    slot.name = Text(item, "name", "slot", true);
    const std::string where = "slot \"" + slot.name + "\"";
    if (o_data.FindSlot(slot.name) >= 0) Fail(where + " is defined twice.");
    const std::string bone = Text(item, "bone", where, true);
    slot.bone = o_data.FindBone(bone);
    // Each stored slot has a valid bone index, which CollectDrawsIn uses without checking.
    if (slot.bone < 0) Fail(fmt::format("{}: bone \"{}\" does not exist.", where, bone));
    const std::string color = Text(item, "color", where, false);
    if (!color.empty()) slot.color = ParseColor(color, where);
    // The name is not checked against the skins, which are read later. If neither the skin in use
    // nor the default one has it, the slot shows nothing.
    slot.attachment = Text(item, "attachment", where, false);
    o_data.slots.push_back(std::move(slot));
  }
}

void ParseSkins(const Json& a_root, SkeletonData& o_data) {
  for (const auto& [skinName, slots] : ObjectAt(a_root, "skins", "skeleton").items()) {
    const std::string where = "skin \"" + skinName + "\"";
    if (!slots.is_object()) Fail(where + " is not an object.");
    SkinData skin;
    skin.name = skinName;
    for (const auto& [slotName, attachments] : slots.items()) {
      // Slots are stored by index, so the skins can be read only after all slots are known.
      const int slot = o_data.FindSlot(slotName);
      if (slot < 0) Fail(fmt::format("{}: slot \"{}\" does not exist.", where, slotName));
      if (!attachments.is_object()) Fail(fmt::format("{}: slot \"{}\" is not an object.", where, slotName));
      for (const auto& [attachmentName, item] : attachments.items()) {
        const std::string at = where + " attachment \"" + attachmentName + "\"";
        if (!item.is_object()) Fail(at + " is not an object.");
        AttachmentData attachment;
        attachment.name = attachmentName;
        // The sprite is optional. In a chosen skin, an attachment without one hides the default
        // skin's picture of the same name, because the lookup stops at the first match.
        attachment.sprite = Text(item, "sprite", at, false);
        attachment.x = Number(item, "x", 0.0f, at);
        attachment.y = Number(item, "y", 0.0f, at);
        attachment.rotation = Number(item, "rotation", 0.0f, at);
        attachment.scaleX = Number(item, "scaleX", 1.0f, at);
        attachment.scaleY = Number(item, "scaleY", 1.0f, at);
        attachment.width = Number(item, "width", 1.0f, at);
        attachment.height = Number(item, "height", 1.0f, at);
        // The key joins slot and name, so two slots may each have their own attachment called the
        // same.
        skin.attachments.emplace(std::make_pair(slot, attachmentName), std::move(attachment));
      }
    }
    o_data.skins.push_back(std::move(skin));
  }
}

// Finds an event by name or adds it with zero values, so an animation may use an event that the
// "events" object does not declare. Adding at the end keeps the indices already handed out valid.
int EventIndex(SkeletonData& o_data, const std::string& a_name) {
  for (std::size_t i = 0; i < o_data.events.size(); ++i) {
    if (o_data.events[i].name == a_name) return static_cast<int>(i);
  }
  o_data.events.push_back({a_name, 0, 0.0f, {}});
  return static_cast<int>(o_data.events.size() - 1);
}

void ParseEvents(const Json& a_root, SkeletonData& o_data) {
  for (const auto& [name, item] : ObjectAt(a_root, "events", "skeleton").items()) {
    const std::string where = "event \"" + name + "\"";
    if (!item.is_object()) Fail(where + " is not an object.");
    EventData event;
    event.name = name;
    event.floatValue = Number(item, "float", 0.0f, where);
    const float intValue = Number(item, "int", 0.0f, where);
    // The value must be whole, so 1.5 is refused, and the limit of 2,000,000,000 stays below the
    // largest 32-bit int, 2,147,483,647, so the cast cannot overflow.
    if (intValue != std::trunc(intValue) || std::fabs(intValue) > 2.0e9f) Fail(where + ": \"int\" is not a whole number in range.");
    event.intValue = static_cast<int>(intValue);
    event.stringValue = Text(item, "string", where, false);
    o_data.events.push_back(std::move(event));
  }
}

// Expects keys already sorted by ReadKeys; an empty timeline counts as 0 and so never lengthens
// the animation.
template <class V>
float LastTime(const std::vector<Keyframe<V>>& a_keys) {
  return a_keys.empty() ? 0.0f : a_keys.back().time;
}

void ParseAnimations(const Json& a_root, SkeletonData& o_data) {
  for (const auto& [name, item] : ObjectAt(a_root, "animations", "skeleton").items()) {
    const std::string where = "animation \"" + name + "\"";
    if (!item.is_object()) Fail(where + " is not an object.");
    AnimationData animation;
    animation.name = name;
    // Collects the latest key time over all bone, slot and event timelines, to serve as the
    // default duration.
    float end = 0.0f;
    for (const auto& [boneName, timelines] : ObjectAt(item, "bones", where).items()) {
      const std::string at = where + " bone \"" + boneName + "\"";
      BoneTimeline timeline;
      timeline.bone = o_data.FindBone(boneName);
      if (timeline.bone < 0) Fail(at + " does not exist.");
      if (!timelines.is_object()) Fail(at + " is not an object.");
      timeline.rotate = ReadKeys<float>(ArrayAt(timelines, "rotate", at), at, [&](const Json& a_key) {
        return Number(a_key, "value", 0.0f, at);
      });
      timeline.translate = ReadKeys<Vec2>(ArrayAt(timelines, "translate", at), at, [&](const Json& a_key) {
        return Vec2{Number(a_key, "x", 0.0f, at), Number(a_key, "y", 0.0f, at)};
      });
      timeline.scale = ReadKeys<Vec2>(ArrayAt(timelines, "scale", at), at, [&](const Json& a_key) {
        // Scale parts default to 1, not 0, so a key that names only x does not flatten the bone in
        // y.
        return Vec2{Number(a_key, "x", 1.0f, at), Number(a_key, "y", 1.0f, at)};
      });
      end = std::max({end, LastTime(timeline.rotate), LastTime(timeline.translate), LastTime(timeline.scale)});
      animation.bones.push_back(std::move(timeline));
    }
    for (const auto& [slotName, timelines] : ObjectAt(item, "slots", where).items()) {
      const std::string at = where + " slot \"" + slotName + "\"";
      SlotTimeline timeline;
      timeline.slot = o_data.FindSlot(slotName);
      if (timeline.slot < 0) Fail(at + " does not exist.");
      if (!timelines.is_object()) Fail(at + " is not an object.");
      timeline.attachment = ReadKeys<std::string>(ArrayAt(timelines, "attachment", at), at, [&](const Json& a_key) {
        // A key with no name, or null, gives an empty text, the value with which a slot shows
        // nothing.
        return Text(a_key, "name", at, false);
      });
      timeline.color = ReadKeys<Color>(ArrayAt(timelines, "color", at), at, [&](const Json& a_key) {
        // A colour key has no default: the text must be there and must parse.
        return ParseColor(Text(a_key, "color", at, true), at);
      });
      end = std::max({end, LastTime(timeline.attachment), LastTime(timeline.color)});
      animation.slots.push_back(std::move(timeline));
    }
    for (const Json& key : ArrayAt(item, "events", where)) {
      if (!key.is_object()) Fail(where + ": an event key is not an object.");
      EventKey event;
      event.time = Number(key, "time", 0.0f, where);
      if (event.time < 0.0f) Fail(where + ": an event has a negative time.");
      // This may add to the data's event list, which is why the data is still writable while
      // animations are parsed.
      event.event = EventIndex(o_data, Text(key, "name", where, true));
      end = std::max(end, event.time);
      animation.events.push_back(event);
    }
    // Events end up in time order, and those at the same time keep their order in the file.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventKey& a_a, const EventKey& a_b) { return a_a.time < a_b.time; });
    // A stated duration wins over the latest key. With keys at 0.2 and 0.5 the default is 0.5,
    // while a stated 1 leaves half a second after the last key.
    animation.duration = Number(item, "duration", end, where);
    if (animation.duration < 0.0f) Fail(where + ": the duration is negative.");
    o_data.animations.push_back(std::move(animation));
  }
}

}  // namespace

// The pointer leads into the skin's own container, so it is good only while the skeleton data
// lives.
const AttachmentData* SkinData::Find(int a_slot, const std::string& a_name) const {
  const auto it = attachments.find({a_slot, a_name});
  return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view a_json, std::string& o_error) {
  // With exceptions turned off, a syntax error gives a discarded value, which the next check
  // catches together with roots that are not objects.
  const Json root = Json::parse(a_json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    o_error = "The skeleton file is not a JSON object.";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    ParseBones(root, *data);
    ParseSlots(root, *data);
    ParseSkins(root, *data);
    ParseEvents(root, *data);
    ParseAnimations(root, *data);
  } catch (const ParseError& a_error) {
    o_error = a_error.text;
    return nullptr;
  } catch (const Json::exception& a_error) {
    // Exceptions from the JSON library end in the same way as ParseError, so neither kind leaves
    // this function.
    o_error = a_error.what();
    return nullptr;
  }
  // Clears any text left from an earlier call, so a filled o_error always goes with a null result.
  o_error.clear();
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view a_address) {
  // Loaded skeletons never change, so every user of an address shares one.
  static std::unordered_map<std::string, std::weak_ptr<const SkeletonData>> s_cache;
  const std::filesystem::path path = AssetPaths::Resolve(a_address);
  // The key is the resolved path, so different addresses that lead to the same file share one
  // entry.
  const std::string key = path.string();
  if (const auto it = s_cache.find(key); it != s_cache.end()) {
    // The cache holds weak pointers and keeps nothing alive. Once the last user lets go, the next
    // load reads the file again.
    if (auto live = it->second.lock()) return live;
  }
  std::ifstream file(path, std::ios::binary);
  // An address that resolves to an empty path is reported in the same way as a file that cannot be
  // opened.
  if (path.empty() || !file) {
    Log::Error(fmt::format("Unable to read skeleton {}.", a_address));
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string error;
  auto data = Parse(text.str(), error);
  if (!data) {
    Log::Error(fmt::format("Skeleton {} is malformed: {}", a_address, error));
    return nullptr;
  }
  // Only successful loads are stored, replacing an expired entry if there is one; a failed address
  // is read and logged again on the next call.
  s_cache[key] = data;
  return data;
}

// Returns the position in file order, or -1. Skeleton uses the same index for its own bones.
int SkeletonData::FindBone(std::string_view a_name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == a_name) return static_cast<int>(i);
  }
  return -1;
}

// The index also gives the slot's place in the drawing order, and skins and slot timelines refer
// to slots by it.
int SkeletonData::FindSlot(std::string_view a_name) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == a_name) return static_cast<int>(i);
  }
  return -1;
}

// Returns a pointer into the skins vector, which Skeleton keeps alongside its shared hold on the
// data.
const SkinData* SkeletonData::FindSkin(std::string_view a_name) const {
  for (const SkinData& skin : skins) {
    if (skin.name == a_name) return &skin;
  }
  return nullptr;
}

// Null means an unknown name; otherwise the pointer lasts as long as this data does.
const AnimationData* SkeletonData::FindAnimation(std::string_view a_name) const {
  for (const AnimationData& animation : animations) {
    if (animation.name == a_name) return &animation;
  }
  return nullptr;
}

}  // namespace engine
