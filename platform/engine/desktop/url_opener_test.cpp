/*
 * Tests which addresses reach the launcher and which are refused, then runs LaunchDetached itself.
 * The fixture installs a launcher that only records argument vectors, so its tests start no
 * browser. The LaunchDetached tests go past that launcher and fork real processes. Captured log
 * errors show that a refusal or failed start is reported once.
 */
#include "platform/engine/desktop/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/desktop/launch.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  // Declared before m_launcher because members are destroyed in reverse order: the lambda uses
  // these two through this, and must be uninstalled while they still exist.
  std::vector<std::vector<std::string>> m_launched;
  bool m_launchResult = true;
  ScopedUrlLauncher m_launcher{[this](const std::vector<std::string>& a_argv) {
    m_launched.push_back(a_argv);
    // Read at the time of the call, so a test can choose the outcome after the fixture is built.
    return m_launchResult;
  }};
  LogCapture m_log;
};

TEST_F(UrlOpenerTest, WebAddressesGoToXdgOpenAsOneArgument) {
  const char* addresses[] = {
      "https://orvane.example/privacy",
      "http://orvane.example",
      "HTTPS://orvane.example/a?b=c&d='e';$(f)|g",
      "https://orvane.example/%20spaced",
  };
  for (const char* address : addresses) {
    // Emptied for each address, so the count of one below belongs to this address alone.
    m_launched.clear();
    EXPECT_TRUE(UrlOpener::Open(address)) << address;
    ASSERT_EQ(m_launched.size(), 1u) << address;
    // The address arrives unchanged: the upper-case scheme is not normalised, and characters a
    // shell would act on stay inside the second element.
    EXPECT_EQ(m_launched[0], (std::vector<std::string>{"xdg-open", address}));
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(UrlOpenerTest, OtherSchemesAndMalformedAddressesAreRefusedWithAnError) {
  const char* refused[] = {
      "",
      "orvane.example",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://orvane.example",
      "mailto:someone@orvane.example",
      "-https://orvane.example",
      " https://orvane.example",
      "https://",
      "http:/orvane.example",
      "httpx://orvane.example",
      "https://orvane.example/a b",
      "https://orvane.example/\nsecond-line",
      "https://orvane.example/\x7f",
  };
  for (const char* address : refused) {
    m_log.Clear();
    EXPECT_FALSE(UrlOpener::Open(address)) << address;
    ASSERT_EQ(m_log.Errors().size(), 1u) << address;
  }
  EXPECT_TRUE(m_launched.empty());
  m_log.Clear();
  UrlOpener::Open("file:///etc/passwd");
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Refused to open \"file:///etc/passwd\": only http and https addresses are opened"});
  m_log.Clear();
  // The newline is byte 0x0A, below 0x20, so the log shows '?' in its place; the space in "forged
  // line" is kept.
  UrlOpener::Open("https://x/\nforged line");
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Refused to open \"https://x/?forged line\": only http and https addresses are opened"});
}

TEST_F(UrlOpenerTest, AFailedLaunchIsReportedAsFailure) {
  m_launchResult = false;
  EXPECT_FALSE(UrlOpener::Open("https://orvane.example"));
  // The launcher was reached, so the false came from its result and not from a refused address.
  EXPECT_EQ(m_launched.size(), 1u);
}

TEST(LaunchDetached, PassesArgumentsToTheProgramWithoutAShell) {
  // touch makes a file named exactly by its argument; a shell would have split it or run
  // the command substitution.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("orvane-launch-" + std::to_string(getpid()));
  // touch does not create missing folders, so this one has to exist before the launch.
  std::filesystem::create_directories(folder);
  const std::filesystem::path target = folder / "a b;$(touch injected)'";
  ASSERT_TRUE(LaunchDetached({"touch", target.string()}));
  // LaunchDetached returns once exec has succeeded, not when touch is done. The loop polls up to
  // 500 times at 10 ms, about 5 seconds, and stops as soon as the file appears.
  for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(folder / "injected"));
  // A command run by a shell would use the inherited working directory, so that place is checked
  // as well as the folder.
  EXPECT_FALSE(std::filesystem::exists("injected"));
  std::filesystem::remove_all(folder);
}

TEST(LaunchDetached, AProgramThatCannotStartIsAnErrorNotASuccess) {
  LogCapture log;
  EXPECT_FALSE(LaunchDetached({"/nonexistent/orvane-no-such-program", "x"}));
  // exec fails in the grandchild, whose errno comes back through the pipe and is turned into this
  // text by the calling process.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cannot start /nonexistent/orvane-no-such-program: No such file or directory"});
  log.Clear();
  EXPECT_FALSE(LaunchDetached({}));
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
