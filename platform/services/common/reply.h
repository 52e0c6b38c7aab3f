#pragma once
// Reply: how a stand-in answers one kind of request: after some seconds of real time, or
// never (a service that hangs), and how many attempts fail before the first success.

namespace services {

struct Reply {
  double delaySeconds = 0.5;
  bool answers = true;  // false: the request is never answered
  int failures = 0;     // attempts that fail before one succeeds; negative: every attempt fails

  // Whether attempt a_attempt (counted from 0) fails.
  bool Fails(int a_attempt) const { return failures < 0 || a_attempt < failures; }
};

}  // namespace services
