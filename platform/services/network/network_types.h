#pragma once
// The answers of the reachability stand-in and of the connectivity probe.

namespace services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The outcome of one web request.
enum class ProbeResult { Success, ConnectionError, ProtocolError };

}  // namespace services
