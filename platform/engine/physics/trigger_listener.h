#pragma once
// TriggerListener: mixed into a component that wants to hear of trigger contacts of the
// colliders on its own scene object. The physics step calls it after contacts were found,
// never while the world is being stepped, so the handlers may move, disable or destroy
// anything.

namespace engine {

class Collider2D;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  // a_other is the collider on the other object of the contact.
  virtual void OnTriggerEnter2D(Collider2D& /*a_other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*a_other*/) {}
};

}  // namespace engine
