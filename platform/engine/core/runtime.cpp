/*
 * Drives the frame and ends objects. RunFrame advances the clock, swaps scenes, drains posted
 * work, runs the phases, starts and updates, and last flushes queued destruction. Components sit
 * in m_components with the parallel byte array m_without; a destroyed one leaves a null hole, so
 * indices hold still while a pass walks the list, until CompactRegistry closes the gaps. The
 * queues for work, starts and destruction are moved aside before they are run, so hooks can add to
 * them meanwhile.
 */
#include "platform/engine/core/runtime.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>

#include "platform/engine/core/component.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/routines/cancellation.h"

namespace engine {

Runtime* Runtime::s_current = nullptr;

Runtime::Runtime() {
  if (s_current) {
    std::fputs("A second engine runtime was made while one is alive.\n", stderr);
    std::abort();
  }
  s_current = this;
  m_scenes = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
  // Set first: from here on Post refuses later-frame work and RunPosted drops what was already
  // queued.
  m_ending = true;
  EndEverything();
  m_scenes.reset();
  // Scene destructors destroy their roots through Runtime::Current(), so the pointer is cleared
  // after them.
  s_current = nullptr;
}

void Runtime::EndEverything() {
  // Objects end while the runtime they call into still exists; then the work still waiting
  // (continuations of cancelled tasks) and the parts. Each may make more objects or work,
  // so a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    m_scenes->UnloadAll();
    // DestroyNow ends the holder's children and components but leaves the holder itself to the
    // reset that follows.
    if (m_constructionHolder) DestroyNow(m_constructionHolder.get());
    m_constructionHolder.reset();
    if (m_posted.empty() && m_parts.empty()) return;
    RunPosted();
    while (!m_parts.empty()) {
      std::shared_ptr<void> part = std::move(m_parts.back().part);
      // The slot goes before the part is freed, so FindPart no longer returns a part whose
      // destructor is running. A part added by that destructor is taken by this same loop.
      m_parts.pop_back();
      part.reset();
    }
    RunPosted();
  }
  Log::Error("Engine parts kept making work while the runtime ended; the rest is dropped.");
  m_posted.clear();
  m_parts.clear();
}

Runtime& Runtime::Current() {
  if (!s_current) {
    std::fputs("The engine runtime was used before it was made.\n", stderr);
    std::abort();
  }
  return *s_current;
}

bool Runtime::Exists() { return s_current != nullptr; }

void Runtime::RunFrame(double a_unscaledDelta) {
  // A negative delta counts as a frame of no time, which keeps unscaledTotal from running
  // backwards.
  if (a_unscaledDelta < 0.0) a_unscaledDelta = 0.0;
  m_inFrame = true;
  m_time.unscaledDelta = a_unscaledDelta;
  m_time.delta = a_unscaledDelta * m_time.timeScale;
  m_time.unscaledTotal += m_time.unscaledDelta;
  m_time.total += m_time.delta;

  m_scenes->ProcessPendingLoads();
  RunPosted();
  Phase(FramePhase::FrameStart).Raise();
  Phase(FramePhase::Input).Raise();
  Phase(FramePhase::Physics).Raise();
  RunStarts();
  RunUpdates(false);
  Phase(FramePhase::Routines).Raise();
  RunUpdates(true);
  Phase(FramePhase::Tweens).Raise();
  Phase(FramePhase::Draw).Raise();
  Phase(FramePhase::EndOfFrame).Raise();
  FlushDestroyed();

  ++m_time.frameCount;
  m_inFrame = false;
}

void Runtime::RunFrames(int a_frames, double a_delta) {
  for (int i = 0; i < a_frames; ++i) RunFrame(a_delta);
}

void Runtime::RunFor(double a_seconds, double a_delta) {
  // The 1e-9 absorbs rounding: 60 frames of 1/60 s may add up to slightly less than 1.0, which
  // would otherwise cost a 61st frame. Needs a_delta above zero, since time would not advance.
  const double end = m_time.unscaledTotal + a_seconds - 1e-9;
  while (m_time.unscaledTotal < end) RunFrame(a_delta);
}

void Runtime::Post(std::function<void()> a_work, bool a_laterFrame) {
  if (!a_work) return;
  if (m_ending && a_laterFrame) return;  // no later frame will come
  // Example: later-frame work posted during frame 7 gets 8 and waits. Posted between frames, the
  // count already names the coming frame, so the work may run there.
  const std::int64_t frame = a_laterFrame && m_inFrame ? m_time.frameCount + 1 : m_time.frameCount;
  m_posted.push_back({frame, a_laterFrame, std::move(a_work)});
}

void Runtime::RunPosted() {
  // Work posted while this runs joins the pass. The bound stops work that keeps posting
  // more of itself from holding the frame forever.
  constexpr std::size_t kMaxPerPass = 100000;
  std::size_t ran = 0;
  bool progressed = true;
  while (progressed && !m_posted.empty()) {
    progressed = false;
    // Running work may push to m_posted, so the batch is walked apart from it; the new pieces form
    // the next batch of this pass.
    std::vector<PostedWork> batch = std::move(m_posted);
    m_posted.clear();
    std::vector<PostedWork> waiting;
    for (std::size_t i = 0; i < batch.size(); ++i) {
      // The local copy takes the captures along, so they are freed at the end of this turn, before
      // the next piece runs.
      PostedWork item = std::move(batch[i]);
      if (item.laterFrame && m_ending) {
        progressed = true;  // dropping it may post its cancellation
        continue;
      }
      if (item.laterFrame && item.frame > m_time.frameCount) {
        waiting.push_back(std::move(item));
        continue;
      }
      if (ran == kMaxPerPass) {
        Log::Error("Posted work kept posting more; the rest waits for the next frame.");
        waiting.push_back(std::move(item));
        for (std::size_t j = i + 1; j < batch.size(); ++j) waiting.push_back(std::move(batch[j]));
        // Cleared although work ran, or the outer loop would take up the leftovers again at once.
        // A batch that only held work for later frames ends the pass in the same way.
        progressed = false;
        break;
      }
      ++ran;
      progressed = true;
      try {
        item.work();
      } catch (const std::exception& a_error) {
        Log::Error(fmt::format("Posted work failed: {}", a_error.what()));
      } catch (...) {
        Log::Error("Posted work failed with an unknown error.");
      }
    }
    // Older work stays ahead of work posted during this round.
    waiting.insert(waiting.end(), std::make_move_iterator(m_posted.begin()), std::make_move_iterator(m_posted.end()));
    m_posted = std::move(waiting);
  }
}

void Runtime::RunStarts() {
  if (m_pendingStart.empty()) return;
  // A start queued from inside an OnStart lands in the emptied list and waits for the next call.
  auto pending = std::move(m_pendingStart);
  m_pendingStart.clear();
  for (const Ref<Component>& ref : pending) {
    Component* component = ref.Get();
    // An earlier OnStart in this loop may have destroyed the component; its handle then reads as
    // null.
    if (!component) continue;
    component->m_pendingStart = false;
    // One disabled before its start waits until it is live again (it is queued anew then).
    if (component->m_live && !component->m_started) {
      // Set before the call, so that a QueueStart made from inside OnStart returns early.
      component->m_started = true;
      component->OnStart();
    }
  }
}

void Runtime::RunUpdates(bool a_late) {
  // Components attached during this pass wait for their start in the next frame.
  const std::size_t count = m_components.size();
  const std::uint8_t without = a_late ? kNoLateUpdate : kNoUpdate;
  // Walks by index because an update may attach components and make the vector reallocate, which
  // would invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    if (m_without[i] & without) continue;
    Component* component = m_components[i];
    // Checked anew each turn: an earlier update in this pass may have left a null here or changed
    // the component's state.
    if (!component || !component->m_live || !component->m_started) continue;
    if (a_late) {
      component->LateUpdate();
    } else {
      component->Update();
    }
  }
}

void Runtime::NotifyFocus(bool a_focused) {
  const std::size_t count = m_components.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Unlike an update, this notice also reaches live components whose OnStart has not run yet.
    if (Component* component = m_components[i]; component && component->m_live) component->OnApplicationFocus(a_focused);
  }
}

void Runtime::NotifyQuit() {
  const std::size_t count = m_components.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* component = m_components[i]; component && component->m_live) component->OnApplicationQuit();
  }
}

void Runtime::RegisterComponent(Component* a_component) {
  // The size before the push is the index of the new entry. m_without must grow in step, since
  // both arrays share that index.
  a_component->m_registryIndex = m_components.size();
  m_components.push_back(a_component);
  m_without.push_back(0);
  ++m_componentCount;
}

void Runtime::UnregisterComponent(Component* a_component) {
  const std::size_t index = a_component->m_registryIndex;
  // The entry must still name this component, so a second call changes nothing. It is nulled
  // rather than erased, because erasing would shift the entries that other components'
  // m_registryIndex values and a running pass refer to.
  if (index < m_components.size() && m_components[index] == a_component) {
    m_components[index] = nullptr;
    m_without[index] = 0;
    ++m_holes;
    --m_componentCount;
  }
}

void Runtime::MarkWithoutUpdate(const Component* a_component, bool a_late) {
  const std::size_t index = a_component->m_registryIndex;
  if (index < m_components.size() && m_components[index] == a_component) m_without[index] |= a_late ? kNoLateUpdate : kNoUpdate;
}

void Runtime::QueueStart(Component* a_component) {
  if (a_component->m_pendingStart || a_component->m_started) return;
  a_component->m_pendingStart = true;
  m_pendingStart.emplace_back(a_component);
}

void Runtime::QueueDestroy(Object* a_object) {
  if (a_object->m_destroyPending) return;
  a_object->m_destroyPending = true;
  // Queued by id, not by pointer: the object may end before the flush, for instance along with its
  // parent, and Find then returns null for it.
  m_pendingDestroy.push_back(a_object->Id());
}

void Runtime::FlushDestroyed() {
  // Destroy hooks may destroy more; those go in the same flush. The bound guards against
  // hooks that destroy and recreate forever.
  for (int round = 0; round < 64 && !m_pendingDestroy.empty(); ++round) {
    auto pending = std::move(m_pendingDestroy);
    m_pendingDestroy.clear();
    for (ObjectId id : pending) {
      Object* object = ObjectRegistry::Find(id);
      if (!object) continue;
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyNow(sceneObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyNow(component);
      }
    }
  }
  if (!m_pendingDestroy.empty()) Log::Error("Objects kept destroying others for 64 rounds in one frame; the rest wait.");
  // The update passes of this frame are over, so entries can move without one being skipped or run
  // twice.
  CompactRegistry();
}

void Runtime::CompactRegistry() {
  // Compacts only when there are at least 256 holes and they make up a quarter of the list or
  // more. Example: 300 holes in 1000 entries give 1200, enough to compact; in 2000 entries the
  // same 1200 falls short.
  if (m_holes < 256 || m_holes * 4 < m_components.size()) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* component = m_components[i];
    if (!component) continue;
    component->m_registryIndex = out;
    m_without[out] = m_without[i];
    // out never passes i, so entries slide down without overwriting unread ones and attach order
    // is kept.
    m_components[out++] = component;
  }
  m_components.resize(out);
  m_without.resize(out);
  m_holes = 0;
}

void Runtime::DestroyNow(SceneObject* a_object) {
  if (!a_object || a_object->m_destroying) return;
  // Set before hooks run, so a request from one of this object's own hooks to destroy it again
  // returns at once.
  a_object->m_destroying = true;
  // Children end first; each child takes itself out of our list as it goes.
  while (!a_object->m_children.empty()) DestroyNow(a_object->m_children.back().get());
  for (Component* component : a_object->Components()) component->Shutdown();
  detail::EndLifetime(a_object->Id());
  // Detach hands over ownership, so the object is already out of its parent's or scene's list when
  // the reset frees it.
  std::unique_ptr<SceneObject> self = a_object->Detach();
  if (!self && a_object == m_constructionHolder.get()) return;  // the holder is owned here
  self.reset();
}

void Runtime::DestroyNow(Component* a_component) {
  if (!a_component || a_component->m_shutDown) return;
  a_component->Shutdown();
  // Frees the component, so a_component dangles afterwards. Shutdown comes first, while the owner
  // still holds it.
  a_component->Owner().RemoveComponent(a_component);
}

SceneObject& Runtime::ConstructionHolder() {
  if (!m_constructionHolder) {
    // Made directly rather than through Create, so it belongs to no scene and lookups over the
    // loaded scenes do not reach what is being built. Being inactive, it makes all objects under
    // it inactive in the hierarchy.
    m_constructionHolder.reset(new SceneObject("(construction)"));
    m_constructionHolder->m_activeSelf = false;
  }
  return *m_constructionHolder;
}

void Runtime::OnSceneReplaced() { m_time.sceneLoadTotal = m_time.total; }

}  // namespace engine
