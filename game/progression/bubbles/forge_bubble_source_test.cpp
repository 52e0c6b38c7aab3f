// The forge's bubble reads the real forge controller: it shows while a forged piece better
// than the worn one waits, and follows forges, equips and sales.

#include <gtest/gtest.h>

#include "game/economy/forge/testing/forge_fixture.h"
#include "game/progression/bubbles/economy_bubbles.h"
#include "game/progression/bubbles/notification_bubble_view.h"

namespace game {
namespace {

using Kind = EquipmentData::EType;

class ForgeBubbleSourceTest : public testing::ForgeTest {};

TEST_F(ForgeBubbleSourceTest, TheNewPieceBubbleFollowsWhatWaitsAtTheRealForge) {
  UseQueue({Piece("FORGE_2", 5), Piece("FORGE_2", 7)});
  Start();
  Wear(Kind::FORGE_2, 5);
  GiveParts(2);
  auto* bubble = AttachNotificationBubble<UINotificationBubble_ForgeNewItem>(*engine::SceneObject::Create("Button"));
  auto shown = [bubble] { return bubble->Owner().ActiveSelf(); };
  EXPECT_FALSE(shown()) << "nothing waits";

  Forge().Forge();
  EXPECT_FALSE(shown()) << "a piece at the worn level is no news";
  Forge().SellItem();
  Forge().Forge();
  EXPECT_TRUE(shown()) << "a better piece waits";
  Forge().SellItem();
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace game
