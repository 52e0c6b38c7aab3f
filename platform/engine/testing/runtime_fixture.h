#pragma once
// A fresh engine runtime for each test, with helpers to run frames by hand.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine::testing {

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : m_runtime(std::make_unique<Runtime>()) {}
  ~RuntimeTest() override { m_runtime.reset(); }
  // The runtime ends before the derived fixture's members, which destroy hooks may use.
  void TearDown() override { m_runtime.reset(); }

  Runtime& runtime() { return *m_runtime; }
  void Frame(double a_delta = 1.0 / 60.0) { m_runtime->RunFrame(a_delta); }
  void Frames(int a_count, double a_delta = 1.0 / 60.0) { m_runtime->RunFrames(a_count, a_delta); }

  LogCapture m_log;

 private:
  std::unique_ptr<Runtime> m_runtime;
};

}  // namespace engine::testing
