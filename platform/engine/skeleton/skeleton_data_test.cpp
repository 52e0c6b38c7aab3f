/*
 * Tests reading skeleton files and posing from them. Parse runs on JSON written in the tests, both
 * faulty and valid, and the checks compare its error text or the fields it filled. Load needs the
 * runtime fixture, since it reads a real asset and reports failures to the log held in m_log. The
 * last test builds a Skeleton over parsed data and follows bone positions through a change of
 * pose.
 */
#include "platform/engine/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/skeleton/skeleton.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

struct BadFileCase {
  const char* json;
  const char* error;
};

TEST(SkeletonDataTest, MalformedFilesAreRefusedWithAReason) {
  // Each text is sound up to its one fault, so the exact message shows which check refused it. In
  // the fourth case "b" does exist, but it is listed after "a", and a parent must already have
  // been read.
  const BadFileCase cases[] = {
      {"[1, 2]", "The skeleton file is not a JSON object."},
      {"{\"bones\": [", "The skeleton file is not a JSON object."},
      {"{}", "skeleton: it has no bones."},
      {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
       "bone \"a\": parent \"b\" is not a bone defined before it."},
      {R"({"bones": [{"name": "root"}, {"name": "loose"}]})", "bone \"loose\" has no parent; only the first bone may be the root."},
      {R"({"bones": [{"name": "root", "x": "far"}]})", "bone \"root\": \"x\" is not a number."},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})", "slot \"s\": bone \"nope\" does not exist."},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "fffzff"}]})",
       "slot \"s\": colour \"fffzff\" is not hexadecimal."},
      {R"({"bones": [{"name": "root"}], "skins": {"default": {"s": {}}}})", "skin \"default\": slot \"s\" does not exist."},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": -1, "value": 0}]}}}}})",
       "animation \"a\" bone \"root\": a key has a negative time."},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"arm": {}}}}})", "animation \"a\" bone \"arm\" does not exist."},
      {R"({"bones": [{"name": "root"}], "events": {"e": {"int": 1.5}}})", "event \"e\": \"int\" is not a whole number in range."},
  };
  for (const BadFileCase& c : cases) {
    // A fresh string for each case keeps the message of the previous one from satisfying the
    // comparison.
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(c.json, error), nullptr) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
}

TEST(SkeletonDataTest, ReadsEveryPart) {
  std::string error;
  // The rotate keys are out of time order and no duration is given. The last key is at 0.4 and the
  // event at 0.7, so the duration comes out as 0.7.
  const auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "scaleX": 2}],
    "slots": [{"name": "arm", "bone": "arm", "color": "ff000080", "attachment": "a"}],
    "skins": {"default": {"arm": {"a": {"sprite": "Assets/x.png", "width": 2, "height": 0.5}}}},
    "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0.4, "value": 1}, {"time": 0.2, "value": 0}]}},
                            "events": [{"time": 0.7, "name": "ping"}]}}
  })", error);
  ASSERT_NE(data, nullptr) << error;
  EXPECT_EQ(data->bones[1].parent, 0);
  EXPECT_FLOAT_EQ(data->bones[1].scaleX, 2.0f);
  // The last byte of the colour is alpha: hexadecimal 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(data->slots[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(data->DefaultSkin()->Find(0, "a")->sprite, "Assets/x.png");
  const AnimationData* wave = data->FindAnimation("wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->bones[0].rotate.front().time, 0.2f) << "keys are put in time order";
  EXPECT_FLOAT_EQ(wave->duration, 0.7f) << "the last key or event gives the duration";
  ASSERT_EQ(data->events.size(), 1u);
  EXPECT_EQ(data->events[0].name, "ping") << "an event used without a declaration is declared";
}

class SkeletonLoadTest : public testing::RuntimeTest {};

TEST_F(SkeletonLoadTest, LoadsByAddressAndSharesTheData) {
  const auto first = SkeletonData::Load("Assets/_OrvaneVisual/Skeletons/unit_basic.json");
  ASSERT_NE(first, nullptr);
  // Shared pointers compare by address, so an equal copy read a second time would fail here.
  EXPECT_EQ(SkeletonData::Load("Assets/_OrvaneVisual/Skeletons/unit_basic.json"), first);
  for (const char* name : {"empty_idle", "empty_move", "empty_attack", "hit", "death"}) {
    EXPECT_NE(first->FindAnimation(name), nullptr) << name;
  }
  EXPECT_EQ(SkeletonData::Load("Assets/_OrvaneVisual/Skeletons/missing.json"), nullptr);
  // The whole log is compared, so the successful loads above must not have logged an error either.
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Unable to read skeleton Assets/_OrvaneVisual/Skeletons/missing.json."}));
}

TEST(SkeletonPoseTest, WorldTransformsFollowTheParentChain) {
  std::string error;
  const auto data = SkeletonData::Parse(R"({"bones": [{"name": "root", "x": 1},
      {"name": "arm", "parent": "root", "x": 2, "rotation": 90}, {"name": "hand", "parent": "arm", "x": 1, "scaleX": 3}]})",
                                        error);
  ASSERT_NE(data, nullptr) << error;
  Skeleton skeleton(data);
  const Affine2& hand = skeleton.FindBone("hand")->world;
  // The root sits at x 1 and the arm at 1 + 2 = 3. The arm's quarter turn makes the hand's offset
  // (1, 0) into (0, 1), giving (3, 1). No update is called first: construction already computes
  // the world transforms.
  EXPECT_NEAR(hand.tx, 3.0f, 1e-5f);
  EXPECT_NEAR(hand.ty, 1.0f, 1e-5f) << "the arm turns the hand's offset upward";
  skeleton.FindBone("arm")->rotation = 0.0f;
  // Changing a local rotation takes effect in the world transforms through this call. With the arm
  // straight the offsets add up: 1 + 2 + 1 = 4.
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(skeleton.FindBone("hand")->world.tx, 4.0f, 1e-5f);
  skeleton.SetBonesToSetupPose();
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90.0f);
}

}  // namespace
}  // namespace engine
