// The pet window and its parts: the level, price, chance and modifier texts, feeding with
// its payment and roll, the skill buttons' lock, cooldown and clicks, the effect badges of
// a running skill, and the skills info window's rows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/partners/ui/ui_partner_modifier.h"
#include "game/progression/partners/ui/ui_partner_modifiers.h"
#include "game/progression/pet/ui/pet_screens.h"
#include "game/progression/pet/ui/ui_pet.h"
#include "game/progression/pet/ui/ui_pet_active_effect.h"
#include "game/progression/pet/ui/ui_pet_active_effects.h"
#include "game/progression/pet/ui/ui_pet_skill_button.h"
#include "game/progression/pet/ui/ui_pet_skills.h"
#include "game/progression/pet/ui/ui_pet_skills_info.h"
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"
#include "game/progression/testing/pet_idle_fixture.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

TEST(UIPetTextsTest, TheChanceIsAWholePercentRoundedHalfToEven) {
  const std::pair<float, const char*> cases[] = {
      {0.125f, "SID_UPGRADE_CHANCE12%"}, {0.375f, "SID_UPGRADE_CHANCE38%"}, {1.0f, "SID_UPGRADE_CHANCE100%"},
      {0.05f, "SID_UPGRADE_CHANCE5%"},   {3.4e38f, "SID_UPGRADE_CHANCE2147483647%"}};
  for (const auto& [chance, text] : cases) {
    UpgradeRequirementsData requirement;
    requirement.chance = chance;
    EXPECT_EQ(UIPet::ChanceText(&requirement), text);
  }
  // A missing requirement gives an empty text, without even the label.
  EXPECT_EQ(UIPet::ChanceText(nullptr), "");
}

// Runs the pet window on top of the idle fixture, with its parts looked up in the window's object
// tree rather than held as members.
class UIPetTest : public testing::PetIdleTest {
 protected:
  void SetUp() override {
    Start();
    // The screen is built below m_ui, so Start has to come before it.
    m_screen = BuildPetScreen(m_ui->Owner());
    // Feeding draws its roll from this scripted source, so a test decides the outcome by pushing
    // the value beforehand.
    m_screen->m_random = &m_random;
  }
  UIPetSkills* Skills() const { return m_screen->Owner().GetComponentInChildren<UIPetSkills>(); }
  // Finds a button by its skill's id rather than by its place in the row, and returns null when no
  // button has that id.
  UIPetSkillButton* SkillButton(const char* a_id) const {
    for (const engine::Ref<UIPetSkillButton>& button : Skills()->m_entries) {
      if (button->MyItem() && button->MyItem()->id == a_id) return button.Get();
    }
    return nullptr;
  }
  UIPetActiveEffects* Effects() const { return m_screen->Owner().GetComponentInChildren<UIPetActiveEffects>(); }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<UIPet> m_screen;
};

TEST_F(UIPetTest, TheWindowShowsTheLevelsPriceChanceAndNextModifiers) {
  EXPECT_EQ(m_screen->m_currentLevel->Text(), "0");
  EXPECT_EQ(m_screen->m_nextLevel->Text(), "1");
  EXPECT_EQ(m_screen->m_costButton->m_costText->Text(), "<sprite name=BIGNUM_PET_UP>5");
  // The price shows whether the food held pays it, and follows the food held.
  if (const mpz_class food = MainGameMode::GetBigNumAmount(Id::PET_UP); food > 0) MainGameMode::Remove(Ferrule::BigNum(Id::PET_UP, food));
  // The price at level 0 is 5. With no food the button shows sprite 1, and with exactly 5 it shows
  // sprite 0, so holding just the price is enough.
  EXPECT_FALSE(m_screen->m_costButton->Affordable());
  EXPECT_EQ(m_screen->m_costButton->m_background->GetSprite(), m_screen->m_costButton->m_backgroundSprites[1]);
  MainGameMode::Add(Ferrule::BigNum(Id::PET_UP, 5), true);
  EXPECT_TRUE(m_screen->m_costButton->Affordable());
  EXPECT_EQ(m_screen->m_costButton->m_background->GetSprite(), m_screen->m_costButton->m_backgroundSprites[0]);
  EXPECT_EQ(m_screen->m_upgradeChance->Text(), "SID_UPGRADE_CHANCE100%");
  ASSERT_EQ(m_screen->m_modifiers->m_entries.size(), 1u);
  // This row is read again after the level change below, so the test also relies on the redraw
  // reusing it.
  const UIPartnerModifier* row = m_screen->m_modifiers->m_entries[0].Get();
  EXPECT_EQ(row->m_icon->Text(), "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(row->m_value->Text(), "+0.0%<color=#4CF055FF> +2.0%</color>") << "the next level's value in green";

  Set(Type::PET, Id::MAIN, 10);  // a level change redraws
  EXPECT_EQ(m_screen->m_currentLevel->Text(), "10");
  EXPECT_EQ(m_screen->m_nextLevel->Text(), "11");
  EXPECT_EQ(m_screen->m_costButton->m_costText->Text(), "<sprite name=BIGNUM_PET_UP>145");
  EXPECT_EQ(m_screen->m_upgradeChance->Text(), "SID_UPGRADE_CHANCE90%");
  // The two texts fit a step of 2.0% per level: 20.0% at level 10 and 22.0% at level 11.
  EXPECT_EQ(row->m_value->Text(), "+20.0%<color=#4CF055FF> +22.0%</color>");
}

// At level 0 the price is 5, so 4 food buys nothing and no roll is scripted. At level 10 the price
// is 145 and the chance 90%: both rolls leave 200 - 145 = 55 food, and only the level and the
// toast tell success from failure.
TEST_F(UIPetTest, FeedingPaysFirstAndRollsAgainstTheChance) {
  struct Case {
    const char* name;
    std::int32_t level;
    std::int32_t food;
    float roll;  // none when below 0
    std::int32_t levelAfter;
    std::int32_t foodAfter;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {"not enough food", 0, 4, -1.0f, 0, 4, {"SID_NOT_ENOUGH_RESOURCES"}},
      {"a roll at the chance succeeds", 10, 200, 0.9f, 11, 55, {}},
      {"a roll above it fails and keeps the price spent", 10, 200, 0.95f, 10, 55, {"SID_UPGRADE_FAILED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(Type::PET, Id::MAIN, c.level);
    const mpz_class food = MainGameMode::GetBigNumAmount(Id::PET_UP);
    // Adding the difference gives each case its own amount whatever the last one left: the second
    // adds 200 - 4 = 196, the third 200 - 55 = 145.
    MainGameMode::Add(Ferrule::BigNum(Id::PET_UP, c.food - food), true);
    if (c.roll >= 0.0f) m_random.PushUnits({c.roll});
    // Toasts pile up over the cases, so each case compares just those that came after its own
    // click.
    const std::size_t toastsBefore = ToastTexts().size();
    m_screen->m_upButton->Click();
    Frames(2);
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::PET, Id::MAIN), c.levelAfter);
    EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PET_UP), c.foodAfter);
    const std::vector<std::string> toasts = ToastTexts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + static_cast<std::ptrdiff_t>(toastsBefore), toasts.end()), c.toasts);
  }
}

// Takes one button through locked, cooling and ready, with a click in each state. The toasts are
// compared once at the end, which also checks their order.
TEST_F(UIPetTest, SkillButtonsShowTheirLockAndCooldownAndSayWhyTheyCannotBeUsed) {
  ASSERT_EQ(Skills()->m_entries.size(), 3u);
  UIPetSkillButton* first = SkillButton("0");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->m_lockObject->ActiveSelf()) << "level 0 is below the unlock level 1";
  EXPECT_EQ(first->m_unlockAtText->Text(), "1");
  EXPECT_EQ(first->m_icon->GetSprite(), first->m_skillIcons[0]);

  // Locked shows the lock message even with a ready cooldown.
  Set(Type::PET_SKILL_COOLDOWN, "0", 0);
  first->Click();
  // Level 1 meets the unlock level. The lock goes away through the item change event, as the test
  // does not call Refresh.
  Set(Type::PET, Id::MAIN, 1);
  EXPECT_FALSE(first->m_lockObject->ActiveSelf());

  // The cooldown item changes in the store and the button follows by event, so the fill, timer and
  // background below are checked without a direct call.
  Set(Type::PET_SKILL_COOLDOWN, "0", 15);
  EXPECT_FLOAT_EQ(first->m_icon->FillAmount(), 0.75f) << "45 of 60 s have passed";
  EXPECT_TRUE(first->m_timer->Owner().ActiveSelf());
  EXPECT_EQ(first->m_timer->Text(), "0m 15s");
  EXPECT_EQ(first->m_background->GetSprite(), first->m_bgSprites[1]);
  first->Click();

  Set(Type::PET_SKILL_COOLDOWN, "0", 0);
  EXPECT_FLOAT_EQ(first->m_icon->FillAmount(), 1.0f);
  EXPECT_FALSE(first->m_timer->Owner().ActiveSelf());
  EXPECT_EQ(first->m_background->GetSprite(), first->m_bgSprites[0]);
  first->Click();
  // Using the skill starts its cooldown at the full 60 seconds and sets its flag to 1.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, "0"), 60) << "a ready skill is used";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PET_SKILL, "0"), 1);
  Frames(2);
  // Three clicks leave two toasts: the last one used the skill and so gives no message.
  EXPECT_THAT(ToastTexts(), ElementsAre("SID_PET_SKILL_LOCKED", "SID_PET_SKILL_ON_COOLDOWN"));
}

// Calls the button's methods directly with values that its skill list does not give: a length of
// 0, an id that is no number and a number past the icons.
TEST_F(UIPetTest, ACooldownWithoutALengthShowsAnEmptyIconRatherThanDividingByZero) {
  UIPetSkillButton* first = SkillButton("0");
  first->RefreshCooldown(5, 0);
  EXPECT_FLOAT_EQ(first->m_icon->FillAmount(), 0.0f);
  // Skill 0 has already set its icon, so finding that sprite still there shows that the id "x"
  // left it alone and did not clear it.
  first->Refresh(Ferrule::Item(Type::PET_SKILL, "x", 1, 10));
  EXPECT_EQ(first->m_icon->GetSprite(), first->m_skillIcons[0]) << "an id that is no number keeps the icon";
  first->Refresh(Ferrule::Item(Type::PET_SKILL, "7", 1, 10));
  EXPECT_EQ(first->m_icon->GetSprite(), nullptr) << "a number past the icons shows none";
}

// Follows one badge from the use of the skill to its end and on to a second use. The badge is made
// by the item change event, since the list is empty before UseSkill.
TEST_F(UIPetTest, ARunningSkillShowsABadgeThatEmptiesAndHides) {
  Set(Type::PET, Id::MAIN, 5);
  EXPECT_TRUE(Effects()->m_entires.empty());
  m_pet->UseSkill("1");
  // The size is asserted because the next line reads the first element.
  ASSERT_EQ(Effects()->m_entires.size(), 1u);
  UIPetActiveEffect* badge = Effects()->m_entires[0].Get();
  EXPECT_EQ(badge->MySkillItem()->TypeIDPair(), "PET_SKILL_1");
  EXPECT_EQ(badge->maxSliderValue, 30);
  EXPECT_FLOAT_EQ(badge->m_slider->NormalizedValue(), 1.0f);
  EXPECT_EQ(badge->m_timer->Text(), "30");

  PetTicks(15);
  // After 15 of the 30 ticks 15 are left, so the slider and the fill both stand at 15/30 = 0.5.
  EXPECT_FLOAT_EQ(badge->m_slider->NormalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(badge->m_fillBG->FillAmount(), 0.5f);
  EXPECT_EQ(badge->m_timer->Text(), "15");
  PetTicks(15);
  // The badge is only switched off and stays in the list, which is what lets the second use find
  // it by type and id.
  EXPECT_FALSE(badge->Owner().ActiveSelf());

  // The next use shows the same badge again, measured from its new duration.
  Set(Type::PET_SKILL_COOLDOWN, "1", 0);
  m_pet->UseSkill("1");
  // Still one entry, so the second use made no new badge.
  EXPECT_EQ(Effects()->m_entires.size(), 1u);
  EXPECT_TRUE(badge->Owner().ActiveSelf());
  EXPECT_EQ(badge->maxSliderValue, 30);
}

// Opens the window, closes it with its own button and opens it again, checking that the second
// showing adds no rows.
TEST_F(UIPetTest, TheInfoWindowListsTheSkillsAndTwoEmptyRowsOnce) {
  UIPetSkillsInfo* info = BuildPetSkillsInfo(m_ui->Owner());
  // UIMain toggles the window through this reference, so it has to be set before the first
  // TogglePetSkillsInfo.
  m_ui->m_petSkillsInfo = InterfaceRef<IToggleScreen>(info);
  UIMain::TogglePetSkillsInfo(true);
  std::vector<std::string> titles;
  for (const engine::Ref<UIPetSkillsInfoEntry>& row : info->m_entries) titles.push_back(row->m_title->Text());
  EXPECT_THAT(titles, ElementsAre("SID_PET_SKILL_0_TITLE", "SID_PET_SKILL_1_TITLE", "SID_PET_SKILL_2_TITLE",
                                  "SID_PET_SKILL_EMPTY_TITLE", "SID_PET_SKILL_EMPTY_TITLE"));
  // Index 3 is the first row after the three skills, so it is an empty one.
  EXPECT_EQ(info->m_entries[3]->m_description->Text(), "SID_PET_SKILL_EMPTY_DESC");

  info->m_closeButton->Click();
  EXPECT_FALSE(info->Owner().ActiveSelf());
  // Showing the window again enables it and runs RefreshEntries a second time; the count stays at
  // 3 + 2 = 5.
  UIMain::TogglePetSkillsInfo(true);
  EXPECT_EQ(info->m_entries.size(), 5u) << "rows are made once";
  // The row icons load asynchronously, so some frames have to pass before their sprites are
  // checked. The empty rows need an icon too.
  Frames(3);
  for (const engine::Ref<UIPetSkillsInfoEntry>& row : info->m_entries) {
    EXPECT_NE(row->m_icon->GetSprite(), nullptr) << row->m_title->Text();
  }
}

}  // namespace
}  // namespace game
