/*
 * Covers the parsing of modifier texts and the way the effects table handles a repeated id. Both
 * use values built in code and do not go through Read.
 */
#include "game/core/configs/effects_config.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::AttributeModifier;
using Ferrule::EModifierType;
using Ferrule::EPayloadFlags;

TEST(EffectDataTest, ModifierEntriesParseTheirFields) {
  struct Case {
    const char* entry;
    std::optional<AttributeModifier> modifier;
  };
  // A comma is a decimal mark in the third field, where "2,5" is 2.5, but a separator in the
  // fourth. The type may be a name or a number, 2 being MULTIPLY, and spaces around the value are
  // ignored. The last five entries lack a field or hold one that cannot be read, and give no
  // modifier.
  const Case cases[] = {
      {"12|ADD|2,5|CLAMP,ROUND", AttributeModifier{12, EModifierType::ADD, 2.5f, EPayloadFlags::CLAMP | EPayloadFlags::ROUND}},
      {"1|MULTIPLY|1.5", AttributeModifier{1, EModifierType::MULTIPLY, 1.5f}},
      {"3|2| -4e1 ", AttributeModifier{3, EModifierType::MULTIPLY, -40.0f}},
      {"4|SET|7|ICE,WATER,128", AttributeModifier{4, EModifierType::SET, 7.0f, EPayloadFlags::ICE | EPayloadFlags::OVERFLOW}},
      {"4|SET|7|ICE|extra", AttributeModifier{4, EModifierType::SET, 7.0f}},  // more than four fields: no flags
      {"-1|ADD|1", AttributeModifier{-1, EModifierType::ADD, 1.0f}},
      {"", std::nullopt},
      {"1|ADD", std::nullopt},
      {"x|ADD|1", std::nullopt},
      {"1|HEAL|1", std::nullopt},
      {"1|ADD|one", std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(EffectData::ParseModifier(test.entry), test.modifier) << "\"" << test.entry << "\"";
  }
}

TEST(EffectsConfigTest, ARepeatedIdStopsTheFilling) {
  engine::LogCapture log;
  EffectsConfig effects;
  EXPECT_EQ(effects.Get("E_HEAL_FULL"), nullptr) << "never built";
  // The two effects sharing an id differ in kind, so the type found later tells which one was
  // kept.
  effects.allEffects = {{{"E_HEAL_FULL", EffectData::EType::ATTRIBUTE_MODIFIER, 0.0f, std::nullopt},
                         {"E_HEAL_FULL", EffectData::EType::SPAWN_OBJECT, 3.0f, std::nullopt},
                         {"E_HEAL_ON_KILL", EffectData::EType::ATTRIBUTE_MODIFIER, 0.0f, std::nullopt}}};
  effects.Build();
  EXPECT_EQ(effects.Get("E_HEAL_FULL")->type, EffectData::EType::ATTRIBUTE_MODIFIER);
  // Its own id is unique, but it comes after the repeat, where Build has stopped.
  EXPECT_EQ(effects.Get("E_HEAL_ON_KILL"), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Effect \"E_HEAL_FULL\" is configured twice; later effects were not added."});
}

}  // namespace
}  // namespace game
