/*
 * Decides from two stored values whether to show a prompt, spawns it asynchronously and acts on
 * the button pressed. An ask passes the condition, the stored answer and the delay before
 * ShowRateUsPanel; the spawn's completion wires the buttons, and each answer is stored before the
 * prompt closes. m_spawning covers the gap until the object arrives, UIRateUsInstance the time
 * after that. Completions and button actions hold a Ref and test it, since the controller may be
 * gone when they run.
 */
#include "framework/rateus/rate_us_controller.h"

#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "framework/persistence/persistence.h"
#include "framework/rateus/last_show_text.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/services/review/store_review.h"

namespace Ferrule {

void RateUsController::ShowRateUs(int a_intParam, bool a_boolParam, float a_floatParam) {
  if (!ShowRateUsCondition(a_intParam, a_boolParam, a_floatParam)) return;
  const std::int32_t result = GetRateUsResult();
  // Any result other than 0 and -1, even an unknown one such as 2, is treated like a yes and shows
  // nothing.
  if (result == kNotAnswered || (result == kAnsweredNo && IsRateUsDelayElapsed())) ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
  if (IsRateUsDelayElapsed()) ShowRateUsPanel();
}

std::int32_t RateUsController::GetRateUsResult() {
  return Persistence::GetEncrypted<std::int32_t>(RateUsResultSaveKey, kNotAnswered);
}

bool RateUsController::IsRateUsDelayElapsed() {
  const std::string text = Persistence::GetEncrypted<std::string>(RateUsLastShow, std::string());
  if (text.empty()) return true;
  const std::optional<engine::DateTime> lastShow = ParseLastShowText(text);
  if (!lastShow) {
    engine::Log::Warning(fmt::format("The time of the last rate-us refusal \"{}\" cannot be read; the delay counts as over.", text),
                         this);
    return true;
  }
  // A stored time ahead of the clock gives a negative span, so the delay keeps running until the
  // clock has passed that time by RateUsDelaySec.
  return (engine::DateTime::UtcNow() - *lastShow).TotalSeconds() >= static_cast<double>(RateUsDelaySec);
}

void RateUsController::ShowRateUsPanel() {
  // One prompt at a time: the spawn is asynchronous, so without this two asks in a row
  // would each spawn one.
  if (m_spawning) return;
  if (const UIRateUs* shown = UIRateUsInstance.Get(); shown && shown->IsShown()) return;
  const engine::Ref<RateUsController> self(this);
  Spawn(UIInfoPanelRef, [self](Panel* a_panel) {
    RateUsController* controller = self.Get();
    auto* prompt = dynamic_cast<UIRateUs*>(a_panel);
    // The cast holds only if the object's Panel is itself the UIRateUs; a missing Panel arrives as
    // null and ends here too.
    if (!controller || !prompt) return;
    // Each action reaches the controller's most derived answer while the controller lives.
    prompt->ToggleListeners(
        true, [self] { if (RateUsController* c = self.Get()) c->OnYesClick(); },
        [self] { if (RateUsController* c = self.Get()) c->OnNoClick(); },
        [self] { if (RateUsController* c = self.Get()) c->OnCloseClick(); });
    prompt->Show();
  });
}

void RateUsController::Spawn(const std::string& a_ref, std::function<void(Panel*)> a_callback) {
  engine::SceneObject* parent = RateUsPanelParent ? RateUsPanelParent.Get() : &Owner();
  // Set before the load starts, so a second ask in the same frame already sees it.
  m_spawning = true;
  const engine::Ref<RateUsController> self(this);
  engine::Templates::InstantiateAsync(a_ref, parent, std::nullopt, engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([self, callback = std::move(a_callback)](const engine::Task<engine::Ref<engine::SceneObject>>& a_spawn) {
        RateUsController* controller = self.Get();
        if (!controller) return;
        // Cleared ahead of the failure exits; otherwise one failed load would block every later
        // prompt.
        controller->m_spawning = false;
        if (!a_spawn.IsSucceeded()) return;
        engine::SceneObject* object = a_spawn.Result().Get();
        if (!object) return;
        // Assigned before the callback shows the prompt, because ClosePrompt finds the prompt
        // through this field.
        controller->UIRateUsInstance = object->GetComponent<UIRateUs>();
        if (callback) callback(object->GetComponent<Panel>());
      });
}

void RateUsController::OnYesClick() {
  // Stored before the review starts, so an error of the service cannot lose the yes.
  Persistence::SaveEncrypted(RateUsResultSaveKey, kAnsweredYes);
  PlatformNativeRateUs();
  ClosePrompt();
}

void RateUsController::OnNoClick() {
  StoreRefusal();
  ClosePrompt();
}

void RateUsController::OnCloseClick() {
  StoreRefusal();
  ClosePrompt();
}

void RateUsController::StoreRefusal() {
  // A stored -1 without its time would count as an elapsed delay, so the batch holds both writes
  // together until it leaves scope.
  const Persistence::SaveBatch batch;
  Persistence::SaveEncrypted(RateUsResultSaveKey, kAnsweredNo);
  Persistence::SaveEncrypted(RateUsLastShow, ToLastShowText(engine::DateTime::UtcNow()));
}

void RateUsController::ClosePrompt() {
  UIRateUs* prompt = UIRateUsInstance.Get();
  if (!prompt) return;
  // The listeners go first because the close may wait for the opening animation, and a second
  // press in that time would store another answer.
  prompt->ToggleListeners(false, {}, {}, {});
  prompt->Close();
}

void RateUsController::PlatformNativeRateUs() { StartRoutine(AskUserForReview()); }

engine::Routine RateUsController::AskUserForReview() {
  // The coroutine frame holds this shared_ptr, which keeps the service alive across both waits.
  const std::shared_ptr<services::StoreReview> review = services::StoreReview::Current();
  const services::ReviewFlowRequest request = co_await review->RequestReviewFlow();
  if (!request.Succeeded()) {
    engine::Log::Error(fmt::format("The store's review flow could not be requested: error code {}.", request.errorCode), this);
    co_return;
  }
  const services::ReviewFlowLaunch launch = co_await review->LaunchReviewFlow(*request.info);
  if (!launch.Succeeded()) {
    engine::Log::Error(fmt::format("The store's review flow could not be launched: error code {}.", launch.errorCode), this);
  }
}

}  // namespace Ferrule
