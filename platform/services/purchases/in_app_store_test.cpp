/*
 * Each purchase test calls Purchase and then runs frames, since the posted answer needs one to
 * arrive. The tests cover the success rule, a store set not to answer, a store destroyed before
 * its answer, and price texts with scoped installation. The callbacks write to locals captured by
 * reference, so those locals must outlive the frame that runs them.
 */
#include "platform/services/purchases/in_app_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/testing/runtime_fixture.h"

namespace services {
namespace {

class InAppStoreTest : public engine::testing::RuntimeTest {};

TEST_F(InAppStoreTest, AnswersOnALaterFrameAsConfigured) {
  const struct {
    const char* productId;
    bool succeeds;
    bool expected;
  } cases[] = {
      {"velmora.bundle_vip", true, true},
      {"velmora.bundle_vip", false, false},
      {"", true, false},  // no product of that id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.productId << "\" " << c.succeeds);
    InAppStore store({c.succeeds, true, {}});
    std::vector<bool> answers;
    store.Purchase(c.productId, [&](bool a_success) { answers.push_back(a_success); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    ASSERT_EQ(store.Requests().size(), 1u);
    EXPECT_EQ(store.Requests()[0].succeeded, std::nullopt);
    Frame();
    // Comparing the whole vector also catches a callback that runs twice, not just a wrong
    // outcome.
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    EXPECT_EQ(store.Requests()[0].productId, c.productId);
    EXPECT_EQ(store.Requests()[0].succeeded, c.expected);
  }
}

TEST_F(InAppStoreTest, AStoreThatNeverAnswersKeepsThePurchasePending) {
  InAppStore store({true, false, {}});
  bool answered = false;
  store.Purchase("gems_1", [&](bool) { answered = true; });
  // An answering store needs one frame, so five leave ample room for a stray answer to show
  // itself.
  Frames(5);
  EXPECT_FALSE(answered);
  EXPECT_EQ(store.Requests()[0].succeeded, std::nullopt);
}

TEST_F(InAppStoreTest, AnAnswerOutlivingItsStoreStillReachesTheCaller) {
  std::vector<bool> answers;
  {
    auto store = std::make_shared<InAppStore>();
    store->Purchase("gems_1", [&](bool a_success) { answers.push_back(a_success); });
  }
  // The block held the only shared pointer, so the store is gone by now and the closure skips its
  // request but still runs the callback.
  Frame();
  EXPECT_EQ(answers, std::vector<bool>{true}) << "the purchase went through before the store was dropped";
}

TEST_F(InAppStoreTest, GivesConfiguredPriceTextsAndInstallsForTheProgram) {
  auto store = std::make_shared<InAppStore>(InAppStore::Settings{true, true, {{"gems_1", "0.99 EUR"}}});
  {
    ScopedInAppStore scope(store);
    EXPECT_EQ(InAppStore::Current(), store);
    EXPECT_EQ(InAppStore::Current()->PriceText("gems_1"), "0.99 EUR");
    EXPECT_EQ(InAppStore::Current()->PriceText("gems_2"), std::nullopt);
  }
  // The local pointer keeps this store alive, so a store newly made by Current() cannot reuse its
  // address and compare equal by chance.
  EXPECT_NE(InAppStore::Current(), store) << "the previous store is back";
}

}  // namespace
}  // namespace services
