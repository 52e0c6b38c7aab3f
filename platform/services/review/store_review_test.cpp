/*
 * The tests start operations, run frames and compare the finished tasks with the service's own
 * request log. A launch needs the info from a finished request, so a full pass takes two frames,
 * one for each answer. RequestAndLaunch plays that pass for a table of error codes; the other
 * tests call the service directly to check tokens, silence and scoped installation.
 */
#include "platform/services/review/store_review.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/testing/runtime_fixture.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using Kind = StoreReview::Request::Kind;

class StoreReviewTest : public engine::testing::RuntimeTest {
 protected:
  // Requests a flow and, when it is given, launches it, as the game's review routine does.
  // Gives the two error codes seen (none for a step not reached).
  std::pair<std::optional<int>, std::optional<int>> RequestAndLaunch(StoreReview& a_service) {
    const engine::Task<ReviewFlowRequest> request = a_service.RequestReviewFlow();
    EXPECT_FALSE(request.IsDone()) << "an outside answer never arrives inside the call";
    Frame();
    if (!request.IsSucceeded()) return {};
    const ReviewFlowRequest flow = request.Result();
    // The launch is skipped here because info is empty on failure and must not be dereferenced.
    if (!flow.Succeeded()) return {flow.errorCode, std::nullopt};
    const engine::Task<ReviewFlowLaunch> launch = a_service.LaunchReviewFlow(*flow.info);
    Frame();
    if (!launch.IsSucceeded()) return {0, std::nullopt};
    // The leading 0 stands for the request that succeeded, so a launch failing with 17 gives {0,
    // 17}.
    return {0, launch.Result().errorCode};
  }
};

TEST_F(StoreReviewTest, AnswersAsConfiguredAndLogsEveryRequest) {
  const struct {
    int requestError;
    int launchError;
    std::optional<int> seenRequest;
    std::optional<int> seenLaunch;
  } cases[] = {
      {0, 0, 0, 0},
      {0, 17, 0, 17},
      {-100, 0, -100, std::nullopt},  // no flow, so nothing to launch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.requestError << " " << c.launchError);
    // The log belongs to the fixture and outlasts each case, so without this an earlier case's
    // message could satisfy the check below. It also means the check after the loop sees just the
    // last case, which must remain the one with -100.
    m_log.Clear();
    StoreReview service({c.requestError, c.launchError, true});
    const auto [request, launch] = RequestAndLaunch(service);
    EXPECT_EQ(request, c.seenRequest);
    EXPECT_EQ(launch, c.seenLaunch);

    const std::vector<StoreReview::Request>& logged = service.Requests();
    // A failed request leaves one entry and a launch adds a second. The assertion stops the test
    // before an entry that is not there is indexed.
    ASSERT_EQ(logged.size(), c.seenLaunch ? 2u : 1u);
    EXPECT_EQ(logged[0].kind, Kind::RequestReviewFlow);
    EXPECT_EQ(logged[0].errorCode, c.requestError);
    if (c.seenLaunch) {
      EXPECT_EQ(logged[1].errorCode, c.launchError);
    }
    EXPECT_TRUE(m_log.Contains("Store review: a review flow was requested."));
  }
  EXPECT_TRUE(m_log.Contains("Store review: the review flow request failed with error code -100."));
}

TEST_F(StoreReviewTest, LaunchNeedsInfoItsRequestGaveAndLaunchesOnce) {
  StoreReview service;
  const engine::Task<ReviewFlowRequest> request = service.RequestReviewFlow();
  Frame();
  const ReviewInfo info = *request.Result().info;

  // A new service gives token 1 to its first request, so this one is 2, which has not been handed
  // out.
  const engine::Task<ReviewFlowLaunch> made_up = service.LaunchReviewFlow(ReviewInfo{info.token + 1});
  const engine::Task<ReviewFlowLaunch> first = service.LaunchReviewFlow(info);
  // Both launches with the real info come before the next frame, which shows that the first call
  // spends the token without waiting for its answer.
  const engine::Task<ReviewFlowLaunch> second = service.LaunchReviewFlow(info);
  Frame();
  EXPECT_EQ(made_up.Result().errorCode, StoreReview::kInvalidReviewInfo);
  EXPECT_TRUE(first.Result().Succeeded());
  EXPECT_EQ(second.Result().errorCode, StoreReview::kInvalidReviewInfo);
}

TEST_F(StoreReviewTest, ServiceThatNeverAnswersLeavesBothOperationsPending) {
  StoreReview service({0, 0, false});
  const engine::Task<ReviewFlowRequest> request = service.RequestReviewFlow();
  // No request has given token 1, yet the launch stays pending and does not fail with
  // kInvalidReviewInfo, because a silent service returns before it looks at the token.
  const engine::Task<ReviewFlowLaunch> launch = service.LaunchReviewFlow(ReviewInfo{1});
  Frames(5);
  EXPECT_FALSE(request.IsDone());
  EXPECT_FALSE(launch.IsDone());
  EXPECT_EQ(service.Requests().back().errorCode, std::nullopt);
}

TEST_F(StoreReviewTest, ScopedServiceIsTheCurrentOneWhileItLives) {
  // This call fills the slot if it was empty, so the scope has a real service to save and the last
  // check can expect the same object back.
  const std::shared_ptr<StoreReview> program = StoreReview::Current();
  {
    const auto failing = std::make_shared<StoreReview>(StoreReview::Settings{5, 0, true});
    const ScopedStoreReview scope(failing);
    EXPECT_EQ(StoreReview::Current(), failing);
  }
  EXPECT_EQ(StoreReview::Current(), program);
}

}  // namespace
}  // namespace services
