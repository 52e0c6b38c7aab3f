/*
 * Drains the input queue in the input phase, pointers before keys, and turns the entries into
 * calls on scene objects found by walking up from the raycast hit. Each pointer keeps one event
 * record between calls: a press fixes its targets there, moves and the release read them, and the
 * end of the release clears them. Hover is brought up to date before a press, drag or wheel step
 * is delivered, and again after a release. Handlers may change the event or destroy elements, so
 * targets are held as refs and copied to locals before delivery.
 */
#include "platform/engine/ui/ui_dispatcher.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"
#include "platform/engine/ui/canvas_walk.h"

namespace engine {
namespace {

UiDispatcher* g_current = nullptr;
constexpr std::uintptr_t kInputHook = 1;
constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

UiDispatcher::UiDispatcher(Runtime& a_runtime) : m_runtime(a_runtime) {
  g_current = this;
  m_runtime.Phase(FramePhase::Input).Add(this, kInputHook, [this] { Process(); });
}

UiDispatcher::~UiDispatcher() {
  // The runtime may already be gone or replaced by another one; the checks run in this order so
  // that the stored reference is used only while it still names the current runtime.
  if (Runtime::Exists() && &Runtime::Current() == &m_runtime) m_runtime.Phase(FramePhase::Input).Remove(this, kInputHook);
  if (g_current == this) g_current = nullptr;
}

UiDispatcher* UiDispatcher::Current() { return g_current; }

bool UiDispatcher::IsDragging() const {
  return std::any_of(m_pointers.begin(), m_pointers.end(), [](const auto& a_p) { return a_p.second.event.dragging; });
}

const PointerEvent* UiDispatcher::Pointer(int a_pointerId) const {
  auto it = m_pointers.find(a_pointerId);
  return it == m_pointers.end() ? nullptr : &it->second.event;
}

Component* UiDispatcher::Focus() const {
  Component* focus = m_focus.Get();
  return focus && focus->IsActiveAndEnabled() ? focus : nullptr;
}

// A component that can't take keys counts as null and so clears the focus. The new focus is stored
// before either callback runs, so a handler that asks who holds it gets the new answer; the old
// holder hears of its loss first, and only while it is live.
void UiDispatcher::SetFocus(Component* a_receiver) {
  if (a_receiver && !dynamic_cast<KeyboardReceiver*>(a_receiver)) a_receiver = nullptr;
  Component* old = m_focus.Get();
  if (old == a_receiver) return;
  m_focus = a_receiver;
  if (old && old->IsActiveAndEnabled()) dynamic_cast<KeyboardReceiver*>(old)->OnFocusChanged(false);
  if (a_receiver) dynamic_cast<KeyboardReceiver*>(a_receiver)->OnFocusChanged(true);
}

void UiDispatcher::Process() {
  const std::vector<PointerInput> inputs = m_queue.TakePointer();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // Of several moves of one pointer in a row only the last matters: each costs a raycast.
    const PointerInput& input = inputs[i];
    // Skipped moves aren't lost to the delta, which is measured from the last handled position:
    // with the pointer at x 5, queued moves to 10, 14 and 20 give one move with a delta of 15. A
    // press or another pointer's move between them ends the run.
    if (input.kind == PointerInput::Kind::Move && i + 1 < inputs.size() &&
        inputs[i + 1].kind == PointerInput::Kind::Move && inputs[i + 1].pointerId == input.pointerId) {
      continue;
    }
    HandlePointer(input);
  }
  for (const KeyInput& key : m_queue.TakeKeys()) HandleKey(key);
  // The holder gets no OnFocusChanged here, and enabling it again later doesn't bring the focus
  // back.
  if (m_focus && !Focus()) m_focus.Reset();  // disabled or destroyed while focused
}

void UiDispatcher::HandlePointer(const PointerInput& a_input) {
  // Asked before operator[] creates the entry, so that a pointer's first input has a zero delta
  // instead of a jump from the default position.
  const bool seen = m_pointers.contains(a_input.pointerId);
  PointerState& state = m_pointers[a_input.pointerId];
  PointerEvent& event = state.event;
  event.pointerId = a_input.pointerId;
  event.delta = seen ? a_input.position - event.position : Vec2{};
  event.position = a_input.position;
  event.hit = RaycastUi(event.position);

  switch (a_input.kind) {
    case PointerInput::Kind::Move:
      UpdateHover(state, event.hit.Get());
      if (event.pressed) MoveWhilePressed(state);
      break;
    case PointerInput::Kind::Down:
      if (event.pressed) break;  // a second button while one is held
      event.button = a_input.button;
      UpdateHover(state, event.hit.Get());
      Press(state);
      break;
    case PointerInput::Kind::Up:
      if (!event.pressed || event.button != a_input.button) break;
      Release(state);
      // A finger that lifts is gone; the mouse stays where it is.
      UpdateHover(state, a_input.pointerId >= 0 ? nullptr : RaycastUi(event.position));
      break;
    case PointerInput::Kind::Wheel: {
      UpdateHover(state, event.hit.Get());
      event.scrollDelta = a_input.wheel;
      const Ref<SceneObject> target = NearestWith<ScrollReceiver>(event.hit.Get());
      Deliver<ScrollReceiver>(target, [&](ScrollReceiver& a_r) { a_r.OnScroll(event); });
      event.scrollDelta = {};
      break;
    }
  }
}

void UiDispatcher::UpdateHover(PointerState& a_state, SceneObject* a_hit) {
  std::vector<Ref<SceneObject>> path;
  for (SceneObject* at = a_hit; at; at = at->Parent()) path.emplace_back(at);
  const std::vector<Ref<SceneObject>> old = std::move(a_state.hovered);
  // Stored before any handler runs. An ancestor common to both paths gets neither call, and the
  // exits all come before the first enter.
  a_state.hovered = path;
  auto contains = [](const std::vector<Ref<SceneObject>>& a_list, const Ref<SceneObject>& a_item) {
    return std::find(a_list.begin(), a_list.end(), a_item) != a_list.end();
  };
  PointerEvent& event = a_state.event;
  for (const Ref<SceneObject>& left : old) {
    if (!contains(path, left)) Deliver<PointerExitReceiver>(left, [&](PointerExitReceiver& a_r) { a_r.OnPointerExit(event); });
  }
  for (const Ref<SceneObject>& entered : path) {
    if (!contains(old, entered)) {
      Deliver<PointerEnterReceiver>(entered, [&](PointerEnterReceiver& a_r) { a_r.OnPointerEnter(event); });
    }
  }
}

void UiDispatcher::Press(PointerState& a_state) {
  PointerEvent& event = a_state.event;
  event.pressed = true;
  event.dragging = false;
  event.mayClick = true;
  // Set before the handlers are called: one that clears it lets the drag begin on the next move,
  // however short.
  event.waitForThreshold = true;
  event.pressPosition = event.position;
  event.delta = {};

  SceneObject* hit = event.hit.Get();
  SceneObject* downTarget = NearestWith<PointerDownReceiver>(hit);
  SceneObject* clickTarget = NearestWith<ClickReceiver>(hit);
  // Pressing anywhere but the focused element ends its editing.
  if (Component* focus = Focus(); focus && &focus->Owner() != downTarget && &focus->Owner() != clickTarget) SetFocus(nullptr);

  event.pressTarget = downTarget ? downTarget : clickTarget;
  event.clickTarget = clickTarget;
  const double now = m_runtime.Clock().unscaledTotal;
  // The time runs from the release that made the last click to this press. After a first click at
  // 1.00 s, a press on the same target at 1.20 s raises the count to 2, while one at 1.35 s starts
  // again at 1.
  if (clickTarget && event.clickTarget == m_lastClickTarget && now - m_lastClickTime < kDoubleClickSeconds) {
    ++event.clickCount;
  } else {
    event.clickCount = 1;
  }
  event.dragTarget = NearestWith<DragReceiver>(event.hit.Get());

  const Ref<SceneObject> pressed = event.pressTarget;
  Deliver<PointerDownReceiver>(pressed, [&](PointerDownReceiver& a_r) { a_r.OnPointerDown(event); });
  const Ref<SceneObject> dragged = event.dragTarget;
  Deliver<PotentialDragReceiver>(dragged, [&](PotentialDragReceiver& a_r) { a_r.OnPotentialDrag(event); });
}

void UiDispatcher::MoveWhilePressed(PointerState& a_state) {
  PointerEvent& event = a_state.event;
  if (!event.dragTarget.Get()) return;
  const Ref<SceneObject> dragged = event.dragTarget;
  if (!event.dragging) {
    if (event.waitForThreshold && Vec2::Distance(event.position, event.pressPosition) < m_dragThreshold) return;
    event.dragging = true;
    event.mayClick = false;
    if (event.pressTarget && !(event.pressTarget == dragged)) {
      // The drag takes the pointer from a different pressed element (a button in a list).
      const Ref<SceneObject> pressed = event.pressTarget;
      // Emptied before the delivery so that Release doesn't send the same element a second up.
      event.pressTarget.Reset();
      Deliver<PointerUpReceiver>(pressed, [&](PointerUpReceiver& a_r) { a_r.OnPointerUp(event); });
    }
    Deliver<BeginDragReceiver>(dragged, [&](BeginDragReceiver& a_r) { a_r.OnBeginDrag(event); });
  }
  Deliver<DragReceiver>(dragged, [&](DragReceiver& a_r) { a_r.OnDrag(event); });
}

void UiDispatcher::Release(PointerState& a_state) {
  PointerEvent& event = a_state.event;
  const Ref<SceneObject> pressed = event.pressTarget;
  const Ref<SceneObject> clicked = event.clickTarget;
  const Ref<SceneObject> dragged = event.dragTarget;
  const bool wasDragging = event.dragging;

  Deliver<PointerUpReceiver>(pressed, [&](PointerUpReceiver& a_r) { a_r.OnPointerUp(event); });
  if (event.mayClick && clicked.Get() && NearestWith<ClickReceiver>(event.hit.Get()) == clicked.Get()) {
    m_lastClickTime = m_runtime.Clock().unscaledTotal;
    m_lastClickTarget = clicked;
    Deliver<ClickReceiver>(clicked, [&](ClickReceiver& a_r) { a_r.OnPointerClick(event); });
  }
  if (wasDragging) {
    const Ref<SceneObject> dropTarget = NearestWith<DropReceiver>(event.hit.Get());
    Deliver<DropReceiver>(dropTarget, [&](DropReceiver& a_r) { a_r.OnDrop(event); });
    Deliver<EndDragReceiver>(dragged, [&](EndDragReceiver& a_r) { a_r.OnEndDrag(event); });
  }
  // Reset only after the deliveries, so drop and end-drag handlers still see the drag as under
  // way.
  event.pressed = false;
  event.dragging = false;
  event.mayClick = false;
  event.pressTarget.Reset();
  event.clickTarget.Reset();
  event.dragTarget.Reset();
}

void UiDispatcher::HandleKey(const KeyInput& a_key) {
  // Looked up for each key: when one key ends the editing, the rest of the same batch finds no
  // focus and is dropped. SetFocus admits only keyboard receivers, so the cast below can't give
  // null.
  Component* focus = Focus();
  if (!focus) return;
  auto* receiver = dynamic_cast<KeyboardReceiver*>(focus);
  if (a_key.kind == KeyInput::Kind::Text) {
    receiver->OnTextInput(a_key.text);
  } else {
    receiver->OnKey(a_key.key);
  }
}

}  // namespace engine
