#include "platform/engine/desktop/launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

void ReportAndExit(int a_pipe, int a_exitCode) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(a_pipe, &error, sizeof error);
  _exit(a_exitCode);
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& a_argv) {
  if (a_argv.empty() || a_argv.front().empty()) {
    Log::Error("Cannot start a program: no program was named");
    return false;
  }
  // Everything the child needs is made before fork: after it only plain system calls run.
  std::vector<char*> argv;
  argv.reserve(a_argv.size() + 1);
  for (const std::string& argument : a_argv) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The grandchild writes errno here when exec fails; a successful exec closes the pipe.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    Log::Error(fmt::format("Cannot start {}: {}", a_argv.front(), std::strerror(errno)));
    return false;
  }

  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    Log::Error(fmt::format("Cannot start {}: {}", a_argv.front(), std::strerror(error)));
    return false;
  }
  if (child == 0) {
    // The middle process leaves at once; its child is adopted by init and never becomes a
    // zombie of ours. A new session keeps the terminal's Ctrl+C away from it.
    close(report[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild < 0) ReportAndExit(report[1], 1);
    if (grandchild > 0) _exit(0);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      dup2(devNull, STDIN_FILENO);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
      if (devNull > STDERR_FILENO) close(devNull);
    }
    execvp(argv[0], argv.data());
    ReportAndExit(report[1], 127);
  }

  close(report[1]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) {
    Log::Error(fmt::format("Cannot start {}: {}", a_argv.front(), std::strerror(error)));
    return false;
  }
  return true;
}

}  // namespace engine
