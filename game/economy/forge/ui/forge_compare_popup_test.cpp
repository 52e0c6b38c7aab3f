/*
 * Checks the compare popup by handing it pairs of pieces and reading back its arrows, sides,
 * buttons and texts. The fixture registers the templates and loads the English texts first, then
 * StartPlaying brings the mode up and instantiates the popup. Each test drives one popup through
 * several Toggle calls, so a call also has to undo what the pair before it left on view.
 */
#include <gmock/gmock.h>

#include <string>

#include "framework/bignum/big_num_statics.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

class ForgeComparePopupTest : public testing::TimedPlayTest {
 protected:
  ForgeComparePopupTest() {
    BoardTemplates::Register();
    RegisterForgeScreenTemplates();
    LoadEnglish();
  }

  void StartPlaying() {
    BuildMode();
    ASSERT_TRUE(RunUntilPlaying());
    Frame();
    engine::SceneObject* object = engine::Templates::Instantiate(kForgeCompareAddress);
    ASSERT_TRUE(object);
    m_popup = object->GetComponent<UIForgeEquipmentItemInfo>();
    ASSERT_TRUE(m_popup);
  }
  // Looks at the object's own active flag and not at its parents, so an arrow or side is judged
  // apart from the popup around it.
  static bool Shown(const engine::Component* a_component) { return a_component->Owner().ActiveSelf(); }

  UIForgeEquipmentItemInfo* m_popup = nullptr;
};

TEST_F(ForgeComparePopupTest, ArrowsPointFromTheLowerLevelToTheHigherOne) {
  StartPlaying();
  struct Case {
    std::int32_t worn, fresh;
    bool shown;
    float wornRotation, freshRotation;
  };
  // Up is 0 degrees, down 180 in the template.
  const Case cases[] = {
      {5, 7, true, 180.0f, 0.0f},
      {7, 5, true, 0.0f, 180.0f},
      {6, 6, false, 0.0f, 0.0f},
  };
  for (const Case& test : cases) {
    const Ferrule::Item worn("FORGE_2", "FORGE_2", test.worn);
    const Ferrule::Item fresh("FORGE_2", "FORGE_2", test.fresh);
    // Going from 5 against 7 to 7 against 5 must turn both arrows round, and 6 against 6 must then
    // hide arrows that were on view.
    m_popup->Toggle(true, &worn, &fresh);
    SCOPED_TRACE("worn " + std::to_string(test.worn) + ", new " + std::to_string(test.fresh));
    EXPECT_EQ(Shown(m_popup->m_equippedArrow.Get()), test.shown);
    EXPECT_EQ(Shown(m_popup->m_newArrow.Get()), test.shown);
    // Hidden arrows may keep any rotation, so the zeros of the equal case are not compared.
    if (!test.shown) continue;
    EXPECT_EQ(m_popup->m_equippedArrow->Owner().GetTransform().LocalRotation(), test.wornRotation);
    EXPECT_EQ(m_popup->m_newArrow->Owner().GetTransform().LocalRotation(), test.freshRotation);
    const engine::Color up = m_popup->m_arrowColors[0];
    // The first colour belongs to an arrow pointing up: the new side has it at 7 against 5 worn
    // and must not have it at 5 against 7.
    EXPECT_EQ(m_popup->m_newArrow->GetColor() == up, test.fresh > test.worn);
  }
}

TEST_F(ForgeComparePopupTest, SidesSellButtonAndTitlesFollowThePair) {
  StartPlaying();
  const Ferrule::Item fresh("FORGE_3", "FORGE_3", 4);
  // The first piece of a kind can only be equipped: no worn side, no sell, no arrows.
  m_popup->Toggle(true, nullptr, &fresh);
  EXPECT_TRUE(Shown(m_popup));
  EXPECT_FALSE(Shown(m_popup->m_equippedItem.Get()));
  // The hidden side must also forget its piece, not just disappear.
  EXPECT_FALSE(m_popup->m_equippedItem->CurrentItem);
  ASSERT_TRUE(m_popup->m_newOneItem->CurrentItem);
  EXPECT_EQ(*m_popup->m_newOneItem->CurrentItem, fresh);
  EXPECT_FALSE(Shown(m_popup->m_sellButton.Get()));
  EXPECT_FALSE(Shown(m_popup->m_newArrow.Get()));
  EXPECT_EQ(m_popup->m_sellReward->Text(),
            Ferrule::BigNumStatics::ToUIStringWithIcon(OrvaneStatics::GetEquipmentSellProfit()));
  EXPECT_EQ(m_popup->m_titles[1]->Text(), "Gloves");

  // A worn piece alone: the new side hides, selling is offered.
  const Ferrule::Item worn("FORGE_3", "FORGE_3", 2);
  // There is no close in between: the second Toggle alone has to swap the sides and bring the sell
  // button back.
  m_popup->Toggle(true, &worn, nullptr);
  EXPECT_TRUE(Shown(m_popup->m_equippedItem.Get()));
  EXPECT_FALSE(Shown(m_popup->m_newOneItem.Get()));
  EXPECT_TRUE(Shown(m_popup->m_sellButton.Get()));

  // An id that names no kind still shows, with the first kind's icon and an error.
  engine::LogCapture log;
  const Ferrule::Item odd("FORGE_3", "NOT_A_KIND", 1);
  m_popup->Toggle(true, &odd, nullptr);
  EXPECT_THAT(log.Errors(), ::testing::Contains("NOT_A_KIND is not a valid equipment type"));

  // The first wait lets the popup finish opening before the click, the second lets it finish
  // closing before the check.
  Frames(60);
  m_popup->m_closeButton->Click();
  Frames(60);
  EXPECT_FALSE(Shown(m_popup));
}

}  // namespace
}  // namespace game
