/*
 * Runs probes against a simulated clock and checks both the result and the moment of completion.
 * Each case is one path through Network::Head, with the same time-out of 3 seconds.
 */
#include "platform/services/network/network.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/testing/runtime_fixture.h"

namespace services {
namespace {

class NetworkTest : public engine::testing::RuntimeTest {};

// The expected time is the shorter of delay and time-out when an answer comes: a delay of 5.0 ends
// at 3.0 with ConnectionError, one of 0.5 ends at 0.5. A refused address has no delay.
TEST_F(NetworkTest, AProbeAlwaysCompletesByItsTimeOut) {
  const struct {
    const char* name;
    NetworkReachability reachability;
    Reply probe;
    ProbeResult configured;
    const char* url;
    ProbeResult result;
    double after;  // seconds until it completes
  } cases[] = {
      {"answers in time", NetworkReachability::ReachableViaLocalAreaNetwork, {0.5, true, 0}, ProbeResult::Success, "https://example.com/",
       ProbeResult::Success, 0.5},
      {"answers with an error", NetworkReachability::ReachableViaCarrierDataNetwork, {0.5, true, 0}, ProbeResult::ProtocolError,
       "https://example.com/", ProbeResult::ProtocolError, 0.5},
      {"answers too late", NetworkReachability::ReachableViaLocalAreaNetwork, {5.0, true, 0}, ProbeResult::Success, "https://example.com/",
       ProbeResult::ConnectionError, 3.0},
      {"never answers", NetworkReachability::ReachableViaLocalAreaNetwork, {0.5, false, 0}, ProbeResult::Success, "https://example.com/",
       ProbeResult::ConnectionError, 3.0},
      {"no network", NetworkReachability::NotReachable, {0.5, true, 0}, ProbeResult::Success, "https://example.com/",
       ProbeResult::ConnectionError, 0.5},
      {"not a web address", NetworkReachability::ReachableViaLocalAreaNetwork, {0.5, true, 0}, ProbeResult::Success, "ftp://example.com/",
       ProbeResult::ProtocolError, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = std::make_shared<Network>(NetworkSettings{c.reachability, c.probe, c.configured});
    EXPECT_EQ(network->InternetReachability(), c.reachability);
    const engine::Task<ProbeResult> probe = network->Head(c.url, 3.0);
    const double start = runtime().Clock().unscaledTotal;
    std::optional<double> doneAfter;
    // Runs on for 6 seconds, past the longest configured delay of 5, so a late answer would have
    // had time to change the result.
    while (runtime().Clock().unscaledTotal - start < 6.0) {
      Frame(0.1);
      // Keeps only the first frame in which the probe was seen done.
      if (probe.IsDone() && !doneAfter) doneAfter = runtime().Clock().unscaledTotal - start;
    }
    ASSERT_TRUE(probe.IsSucceeded());
    EXPECT_EQ(probe.Result(), c.result);
    // The tolerance is wider than one frame of 0.1 seconds, since completion is noticed only after
    // a whole frame.
    EXPECT_NEAR(*doneAfter, c.after, 0.15);
  }
}

}  // namespace
}  // namespace services
