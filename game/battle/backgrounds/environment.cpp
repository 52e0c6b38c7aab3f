/*
 * Moves the stage background on, either by a scroll tween or by a switch behind the curtain.
 * OnStageSwitchRoutine chooses: a new id goes through FadeToBackground, which darkens the curtain,
 * raises the event, starts SwitchBackground and schedules the clearing; the current id only adds 1
 * to the scroller's move value. The id and the scroller are stored together once a load succeeds,
 * and they decide the next choice.
 */
#include "game/battle/backgrounds/environment.h"

#include <exception>

#include "framework/extensions/extension_methods.h"
#include "game/battle/interfaces/squad_interface.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kDarkenSeconds = 0.25f;
constexpr float kScrollDelay = 0.5f;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

std::string Environment::BackgroundAddress(const std::string& a_envId) {
  return std::string(Constants::Path::STAGE_ENV_BGS_FOLDER) + a_envId + ".prefab";
}

bool Environment::AreSwitchBackgroundConditionsMet(const std::string& a_newEnvId) const {
  // An empty id, as left by ResetStageRoutine, makes even the environment on show count as new.
  return m_currentBgId.empty() || m_currentBgId != a_newEnvId;
}

void Environment::OnStageSwitchRoutine(const std::string& a_envId) {
  const float k = SquadMoveCoefficient();
  if (AreSwitchBackgroundConditionsMet(a_envId)) {
    FadeToBackground(a_envId, k);
    return;
  }
  IScrollBackground* background = m_currentBackground.Get();
  if (!background) return;
  engine::Component* target = m_currentBackground.Component();
  const InterfaceRef<IScrollBackground> scroller = m_currentBackground;
  // Counts from where the background stands now, so a move value of 1 goes on to 2.
  const float to = background->MoveValue() + 1.0f;
  engine::Tweens::To(
      target, [scroller] { return scroller ? scroller->MoveValue() : 0.0f; },
      [scroller](float a_value) {
        // The reference is looked up on every step, since the background may be replaced while it
        // scrolls.
        if (IScrollBackground* live = scroller.Get()) live->SetMoveValue(a_value);
      },
      to, kScrollSeconds * k)
      .SetDelay(kScrollDelay * k)
      .SetEase(engine::Ease::InOutSine);
}

void Environment::FadeToBackground(const std::string& a_envId, float a_k) {
  const engine::Ref<Environment> self(this);
  engine::WorldSprite* curtain = m_backgroundLoader.Get();
  auto whenBlack = [self, a_envId, a_k] {
    Environment* environment = self.Get();
    if (!environment) return;
    environment->e_onSwitchBackground.Raise(a_envId);
    // A handler of the event may have destroyed the switcher, so it is checked again.
    if (!self) return;
    environment->SwitchBackground(a_envId);
    if (engine::WorldSprite* live = environment->m_backgroundLoader.Get()) {
      // Timed from here and not from the end of the load: with a_k = 1 the curtain is black at
      // 0.25 s, starts to clear at 1.25 s and is clear at 2.25 s.
      engine::Tweens::ColorTo(live, kClear, a_k).SetDelay(a_k);
    }
  };
  if (!curtain) {
    // Without a curtain the switch still happens, only unseen.
    whenBlack();
    return;
  }
  // Ends a fade still running from an earlier switch, which would otherwise work against this one.
  engine::Tweens::Kill(curtain);
  engine::Tweens::ColorTo(curtain, kBlack, kDarkenSeconds * a_k).OnComplete(std::move(whenBlack));
}

// The id is taken by value because the coroutine can outlive the caller's string.
engine::Task<> Environment::SwitchBackground(std::string a_prefabId) {
  const engine::Ref<Environment> self(this);
  engine::Ref<engine::SceneObject> object;
  try {
    object = co_await engine::Templates::InstantiateAsync(BackgroundAddress(a_prefabId), &Owner(), std::nullopt,
                                                          engine::CancellationToken::ForLifetimeOf(this));
  } catch (const std::exception&) {
    // Cancelled with the switcher, or an unknown template (already logged).
    co_return;
  }
  // The switcher may have gone during the wait, so members are reached only through the checked
  // reference.
  Environment* environment = self.Get();
  if (!environment || !object) co_return;
  const auto scroller = InterfaceRef<IScrollBackground>::OnObject(*object.Get());
  if (!scroller) {
    Ferrule::ExtensionMethods::CustomDestroy(object);
    co_return;
  }
  // The old background goes only now that the new one is known to have a scroller.
  if (engine::Component* current = environment->m_currentBackground.Component()) {
    Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&current->Owner()));
  }
  environment->m_currentBackground = scroller;
  environment->m_currentBgId = a_prefabId;
}

}  // namespace game
