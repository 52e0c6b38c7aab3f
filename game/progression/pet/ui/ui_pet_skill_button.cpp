/*
 * Draws one pet skill and turns a click into its use. Refresh stores the skill and redraws the
 * lock, icon and cooldown from it; after that the item change event redraws just the part that
 * changed, the cooldown or the lock. The lock, the cooldown check and the click all read the
 * stored copy, so nothing is usable before the first Refresh.
 */
#include "game/progression/pet/ui/ui_pet_skill_button.h"

#include <charconv>

#include "framework/utils/timer_format.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr float kMessageSeconds = 1.2f;

}  // namespace

void UIPetSkillButton::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  GameWideEvents::e_onItemChange.Add(this, &UIPetSkillButton::OnItemChangeEvent);
}

void UIPetSkillButton::OnDisableRoutine() {
  UIButtonClick::OnDisableRoutine();
  GameWideEvents::e_onItemChange.Remove(this, &UIPetSkillButton::OnItemChangeEvent);
}

void UIPetSkillButton::Refresh(const Ferrule::Item& a_item) {
  // Stored first, because the lock and icon steps below read m_item and not the argument.
  m_item = a_item;
  RefreshLockObject();
  RefreshIcon();
  // The cooldown is a separate item under the same id as the skill: its amount is the seconds
  // left, while the full length comes from the skill's max.
  RefreshCooldown(MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, a_item.id), a_item.max);
}

bool UIPetSkillButton::IsLocked() {
  // Counting a missing skill as locked also keeps OnButtonClick from reading m_item->id when it is
  // empty.
  if (!m_item) return true;
  if (engine::Label* unlockAt = m_unlockAtText.Get()) unlockAt->SetText(std::to_string(m_item->amount));
  // Reaching the unlock level is enough: with an unlock level of 1, pet level 0 is locked and 1 is
  // open.
  return MainGameMode::GetItemAmount(Type::PET, Id::MAIN) < m_item->amount;
}

void UIPetSkillButton::RefreshLockObject() {
  const bool locked = IsLocked();
  if (engine::SceneObject* lock = m_lockObject.Get()) lock->SetActive(locked);
}

void UIPetSkillButton::RefreshIcon() {
  if (!m_item) return;
  int number = 0;
  const std::string& id = m_item->id;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // The whole id has to be a number. "1x" parses as 1 but stops before the end, so both icons keep
  // their sprite.
  if (error != std::errc() || end != id.data() + id.size()) return;
  // The sign is tested before the cast, since a negative number would turn into a huge unsigned
  // index. A number outside the list gives a null sprite to both images.
  const engine::SpritePtr sprite =
      number >= 0 && static_cast<std::size_t>(number) < m_skillIcons.size() ? m_skillIcons[static_cast<std::size_t>(number)] : nullptr;
  if (engine::Image* icon = m_icon.Get()) icon->SetSprite(sprite);
  if (engine::Image* black = m_blackIcon.Get()) black->SetSprite(sprite);
}

void UIPetSkillButton::RefreshCooldown(std::int32_t a_remainedSeconds, std::int32_t a_max) {
  const bool cooling = a_remainedSeconds > 0;
  // Index 1 is read while cooling, so the background changes only when both sprites are set.
  if (engine::Image* background = m_background.Get(); background && m_bgSprites.size() > 1) {
    background->SetSprite(m_bgSprites[cooling ? 1 : 0]);
  }
  if (engine::Label* timer = m_timer.Get()) {
    timer->Owner().SetActive(cooling);
    if (cooling) timer->SetText(Ferrule::TimerFormat::ShortTime_ZeroesFree(static_cast<double>(a_remainedSeconds)));
  }
  if (engine::Image* icon = m_icon.Get()) {
    // A cooldown of 0 or less cannot be shared out: the icon shows empty until it is ready.
    const float passed = a_max > 0 ? 1.0f - static_cast<float>(a_remainedSeconds) / static_cast<float>(a_max) : 0.0f;
    // With 15 of 60 seconds left the fill is 1 - 15/60 = 0.75.
    icon->SetFillAmount(cooling ? passed : 1.0f);
  }
}

bool UIPetSkillButton::IsOnCooldown() const {
  return m_item && MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, m_item->id) > 0;
}

void UIPetSkillButton::OnButtonClick() {
  // The lock is tested first, so a skill that is both locked and cooling reports the lock.
  if (IsLocked()) {
    UIMain::ShowMessagePopup(Constants::SID::PET_SKILL_LOCKED, kMessageSeconds);
    return;
  }
  if (IsOnCooldown()) {
    UIMain::ShowMessagePopup(Constants::SID::PET_SKILL_ON_COOLDOWN, kMessageSeconds);
    return;
  }
  const MainGameMode* mode = MainGameMode::Initialized() ? MainGameMode::Live() : nullptr;
  // Without a live mode, or with a pet that is no PetController, the click does nothing.
  if (auto* pet = mode ? dynamic_cast<PetController*>(mode->Pet()) : nullptr) pet->UseSkill(m_item->id);
}

void UIPetSkillButton::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (!m_item) return;
  if (a_current.type == Type::PET_SKILL_COOLDOWN && a_current.id == m_item->id) {
    // Here the full length is the max of the cooldown item itself, not that of the stored skill.
    RefreshCooldown(a_current.amount, a_current.max);
  } else if (a_current.type == Type::PET) {
    RefreshLockObject();
  }
}

}  // namespace game
