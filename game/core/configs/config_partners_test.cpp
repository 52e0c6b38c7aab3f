/*
 * Checks partner lookup by id, by rarity and by first unowned, and how a repeated id cuts the
 * build short. Records are made by hand and indexed with Build, so the stricter checks in Read
 * play no part.
 */
#include "game/core/configs/config_partners.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/log/log.h"

namespace game {
namespace {

PartnerData Partner(std::string a_id, std::int32_t a_rarity) {
  PartnerData partner;
  partner.id = std::move(a_id);
  partner.rarity = a_rarity;
  return partner;
}

TEST(ConfigPartnersTest, PartnersByIdRarityAndFirstUnowned) {
  Config_Partners partners;
  EXPECT_EQ(partners.GetData("1"), nullptr) << "before the build";
  // Partner 7 sits between those of rarity 0, so positions within the rarity differ from positions
  // in data: the second common partner is data[2].
  partners.data = {{Partner("1", 0), Partner("7", 2), Partner("2", 0), Partner("3", 0)}};
  partners.Build();
  const Config_Partners copy = partners;  // the tables hold indices, so a copy reads its own rows

  EXPECT_EQ(copy.GetData("7")->rarity, 2);
  EXPECT_EQ(copy.GetData(""), nullptr);
  EXPECT_EQ(copy.GetData("9"), nullptr);
  const std::optional<std::vector<const PartnerData*>> common = copy.GetByRarity(0);
  ASSERT_TRUE(common);
  ASSERT_EQ(common->size(), 3u);
  EXPECT_EQ((*common)[1]->id, "2") << "in configured order";
  EXPECT_EQ((*common)[1], &(*copy.data)[2]);
  EXPECT_FALSE(copy.GetByRarity(4));

  std::set<std::string> owned = {"1"};
  // The lambda holds owned by reference, so assigning a new set below changes its answers without
  // making it again.
  const auto isOwned = [&](const PartnerData& a_partner) { return owned.contains(a_partner.id); };
  EXPECT_EQ(copy.GetFirstUnowned(0, isOwned)->id, "2");
  owned = {"1", "2", "3"};
  EXPECT_EQ(copy.GetFirstUnowned(0, isOwned), nullptr) << "all owned";
  EXPECT_EQ(copy.GetFirstUnowned(3, isOwned), nullptr) << "no partner of the rarity";
}

TEST(ConfigPartnersTest, ARepeatedIdStopsTheBuild) {
  engine::LogCapture log;
  Config_Partners partners;
  // The repeat is the first record of rarity 1 and stops the build before partner 5, so that
  // rarity ends up with no list.
  partners.data = {{Partner("1", 0), Partner("1", 1), Partner("5", 1)}};
  partners.Build();
  EXPECT_EQ(partners.GetData("1")->rarity, 0);
  EXPECT_EQ(partners.GetData("5"), nullptr);
  EXPECT_FALSE(partners.GetByRarity(1));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Partner \"1\" is configured twice; later partners were not added."});
}

}  // namespace
}  // namespace game
