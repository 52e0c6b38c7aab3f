#pragma once
// SkeletonData: the read-only description of a skeleton, loaded from a JSON file under the
// assets folder and shared by every skeleton made from it.
//
// The file (all lengths in world units, angles in degrees, colours "RRGGBBAA" or "RRGGBB"):
//   {
//     "bones": [ {"name": "root"},
//                {"name": "body", "parent": "root", "x": 0, "y": 0.4, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],          // parents come before children
//     "slots": [ {"name": "body", "bone": "body", "color": "ffffffff",
//                 "attachment": "body"} ],              // listed in drawing order
//     "skins": { "default": { "<slot>": { "<attachment>": {"sprite": "<address>",
//                 "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                 "width": 1, "height": 1} } },
//                "<skin>": { ... } },
//     "events": { "<name>": {"int": 0, "float": 0, "string": ""} },   // optional
//     "animations": { "<name>": {
//         "duration": 1.0,                               // optional: the last key otherwise
//         "bones": { "<bone>": { "rotate": [{"time": 0, "value": 0}],
//                                "translate": [{"time": 0, "x": 0, "y": 0}],
//                                "scale": [{"time": 0, "x": 1, "y": 1}] } },
//         "slots": { "<slot>": { "attachment": [{"time": 0, "name": "<attachment or null>"}],
//                                "color": [{"time": 0, "color": "ff0000ff"}] } },
//         "events": [ {"time": 0.3, "name": "<event>"} ] } }
//   }
// Keys hold their value up to the next key when marked "curve": "stepped", and ease
// linearly to it otherwise. Bone keys are relative to the setup pose: rotation and
// translation are added to it, scale multiplies it. An event used without a declaration
// gets one with empty values.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // empty: nothing shown in the setup pose
};

// A picture placed on a slot's bone.
struct AttachmentData {
  std::string name;
  std::string sprite;  // asset address
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float width = 1.0f;
  float height = 1.0f;
};

struct SkinData {
  std::string name;
  std::map<std::pair<int, std::string>, AttachmentData> attachments;  // (slot, name)
  const AttachmentData* Find(int a_slot, const std::string& a_name) const;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

template <class V>
struct Keyframe {
  float time = 0.0f;
  V value{};
  bool stepped = false;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<Vec2>> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<std::string>> attachment;  // empty name: show nothing
  std::vector<Keyframe<Color>> color;
};

struct EventKey {
  float time = 0.0f;
  int event = 0;  // index into SkeletonData::events
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // by time
};

class SkeletonData {
 public:
  // Reads a skeleton file; on failure returns null and says why in o_error.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view a_json, std::string& o_error);
  // Loads (once, then from a cache) the file at an asset address; null with an error
  // logged when it is missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view a_address);

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkinData> skins;
  std::vector<EventData> events;
  std::vector<AnimationData> animations;

  int FindBone(std::string_view a_name) const;
  int FindSlot(std::string_view a_name) const;
  const SkinData* FindSkin(std::string_view a_name) const;
  const SkinData* DefaultSkin() const { return FindSkin("default"); }
  const AnimationData* FindAnimation(std::string_view a_name) const;
};

}  // namespace engine
