#pragma once
// Network: the stand-in of the platform's reachability check and of the web request used
// as a connectivity probe. It sends no traffic: the reachability is the configured answer,
// and a probe answers the configured result after the configured delay.
//
// Rules: a probe always completes, on the main thread in a later frame: with its result
// when the answer comes within the time-out, else with ConnectionError at the time-out.
// Addresses other than http or https fail with ProtocolError; without reachability a probe
// fails with ConnectionError.

#include <memory>
#include <string_view>

#include "platform/engine/routines/task.h"
#include "platform/services/common/services_settings.h"
#include "platform/services/network/network_types.h"

namespace services {

class Network : public std::enable_shared_from_this<Network> {
 public:
  explicit Network(NetworkSettings a_settings) : m_settings(a_settings) {}

  NetworkReachability InternetReachability() const { return m_settings.reachability; }
  engine::Task<ProbeResult> Head(std::string_view a_url, double a_timeoutSeconds);

  NetworkSettings& Settings() { return m_settings; }
  int ProbeRequests() const { return m_probes; }

 private:
  NetworkSettings m_settings;
  int m_probes = 0;
};

}  // namespace services
