/*
 * Checks how one payload entry, its fields split at the bar, becomes an AttributeModifier or
 * nothing, and how an EffectsConfig table is filled and read. Tables are given their allEffects
 * first and then built, since Get answers from what Build has added.
 */
#include "framework/effects/effects_config.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

TEST(EffectDataTest, ModifierEntriesParseTheirFields) {
  struct Case {
    const char* entry;
    std::optional<AttributeModifier> modifier;
  };
  // The type may be a name or a number, so "2" gives MULTIPLY, and "2,5" reads as 2.5. In
  // "ICE,WATER,128" the unknown name costs only itself: ICE and OVERFLOW remain. A bad id, type or
  // value rejects the whole entry.
  const Case cases[] = {
      {"12|ADD|2,5|CLAMP,ROUND", AttributeModifier{12, EModifierType::ADD, 2.5f, EPayloadFlags::CLAMP | EPayloadFlags::ROUND}},
      {"1|MULTIPLY|1.5", AttributeModifier{1, EModifierType::MULTIPLY, 1.5f}},
      {"3|2| -4e1 ", AttributeModifier{3, EModifierType::MULTIPLY, -40.0f}},
      {"4|SET|7|ICE,WATER,128", AttributeModifier{4, EModifierType::SET, 7.0f, EPayloadFlags::ICE | EPayloadFlags::OVERFLOW}},
      {"4|SET|7|ICE|extra", AttributeModifier{4, EModifierType::SET, 7.0f}},  // more than four fields: no flags
      {"5|ADD|1|", AttributeModifier{5, EModifierType::ADD, 1.0f}},           // an empty flags field
      {"-1|ADD|1", AttributeModifier{-1, EModifierType::ADD, 1.0f}},
      {"", std::nullopt},
      {"1|ADD", std::nullopt},
      {"x|ADD|1", std::nullopt},
      {"1|HEAL|1", std::nullopt},
      {"1|ADD|one", std::nullopt},
      {"1|ADD|inf", std::nullopt},
      {"1|ADD|1e60", std::nullopt},  // beyond the float range
  };
  for (const Case& test : cases) {
    EXPECT_EQ(EffectData::ParseModifier(test.entry), test.modifier) << "\"" << test.entry << "\"";
  }
}

TEST(EffectsConfigTest, ARepeatedIdStopsTheFilling) {
  engine::LogCapture log;
  EffectsConfig effects;
  EXPECT_EQ(effects.Get("E_HEAL_FULL"), nullptr) << "never built";
  effects.allEffects = {{std::make_shared<EffectData>(EffectData{"E_HEAL_FULL", EffectData::EType::ATTRIBUTE_MODIFIER, 0.0f, {}}),
                         std::make_shared<EffectData>(EffectData{"E_HEAL_FULL", EffectData::EType::SPAWN_OBJECT, 3.0f, {}}),
                         std::make_shared<EffectData>(EffectData{"E_HEAL_ON_KILL", EffectData::EType::ATTRIBUTE_MODIFIER, 0.0f, {}})}};
  effects.Build();
  EXPECT_EQ(effects.Get("E_HEAL_FULL")->type, EffectData::EType::ATTRIBUTE_MODIFIER);
  // This id is unique, but it stands after the repeated one, and Build stops there. The first
  // definition of the repeated id stays in the table.
  EXPECT_EQ(effects.Get("E_HEAL_ON_KILL"), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Effect \"E_HEAL_FULL\" is configured twice; later effects were not added."});
}

TEST(EffectsConfigTest, GetHandsOutACopyOrTheTablesOwn) {
  EffectsConfig effects;
  effects.allEffects = {{std::make_shared<EffectData>(
      EffectData{"E_SHIELD", EffectData::EType::ATTRIBUTE_MAX_VALUE_MODIFIER, 4.0f, std::vector<std::string>{"2|ADD|10"}})}};
  effects.Build();
  const std::shared_ptr<EffectData> own = effects.Get("E_SHIELD", false);
  const std::shared_ptr<EffectData> copy = effects.Get("E_SHIELD");
  ASSERT_TRUE(own && copy);
  // Shared pointers compare by identity here, so with false Get returns the very object that
  // allEffects holds, and changing it would change the table.
  EXPECT_EQ(own, effects.allEffects->front());
  EXPECT_NE(copy, own);
  copy->payload->push_back("3|ADD|1");
  EXPECT_EQ(own->payload->size(), 1u) << "the copy has its own payload";
  EXPECT_EQ(effects.Get("E_NONE"), nullptr);
}

}  // namespace
}  // namespace Ferrule
