/*
 * Simulates a web probe by choosing a result and a delay up front, then completing the task
 * through Later. The starting values describe a time-out, and the branches replace them when the
 * address, the reachability or the configured reply calls for another outcome.
 */
#include "platform/services/network/network.h"

#include <algorithm>

#include "platform/services/common/later.h"

namespace services {
namespace {

bool IsWebAddress(std::string_view a_url) {
  auto startsWith = [&](std::string_view a_prefix) {
    if (a_url.size() <= a_prefix.size()) return false;
    for (std::size_t i = 0; i < a_prefix.size(); ++i) {
      const char c = a_url[i];
      const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      if (lower != a_prefix[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

engine::Task<ProbeResult> Network::Head(std::string_view a_url, double a_timeoutSeconds) {
  ++m_probes;
  engine::TaskSource<ProbeResult> source;
  engine::Task<ProbeResult> task = source.GetTask();
  // A negative or NaN time-out becomes 0, so the delay is never negative on that account.
  const double timeout = a_timeoutSeconds > 0.0 ? a_timeoutSeconds : 0.0;
  double delay = timeout;
  ProbeResult result = ProbeResult::ConnectionError;
  if (!IsWebAddress(a_url)) {
    delay = 0.0;
    result = ProbeResult::ProtocolError;
  } else if (m_settings.reachability == NetworkReachability::NotReachable) {
    delay = std::min(m_settings.probe.delaySeconds, timeout);
  } else if (m_settings.probe.answers && m_settings.probe.delaySeconds <= timeout) {
    delay = m_settings.probe.delaySeconds;
    result = m_settings.probeResult;
  }
  Later(delay, [source, result]() mutable { source.TrySetResult(result); });
  return task;
}

}  // namespace services
