/*
 * Reads whole files and replaces them in one step through POSIX calls. A write goes through a
 * fixed order: make the folder, fill and flush a temporary file, close it, rename it over the
 * target, then flush the folder. Until the rename the target is untouched, so the failure paths
 * before it only have to remove the temporary file. A read collects the bytes in a local string
 * and hands them over only once the end of the file was reached.
 */
#include "framework/persistence/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

namespace Ferrule::file_io {
namespace {

// Returning false lets a bool caller report and leave in one statement; a null o_error just drops
// the reason.
bool Fail(std::string* o_error, std::string a_reason) {
  if (o_error) *o_error = std::move(a_reason);
  return false;
}

// Reads errno, so it must run before any other call that could change it, such as the removal of
// the temporary file.
std::string SystemError(std::string_view a_what, const std::filesystem::path& a_path) {
  return fmt::format("{} {}: {}", a_what, a_path.string(), std::strerror(errno));
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int a_fd) : m_fd(a_fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int fd = m_fd;
    // Cleared before the close, even one that fails, so that the destructor cannot close the same
    // number a second time.
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

bool WriteAll(int a_fd, std::string_view a_bytes) {
  while (!a_bytes.empty()) {
    const ssize_t written = ::write(a_fd, a_bytes.data(), a_bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the bytes; the loop goes on with the rest.
    a_bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& a_file, std::string_view a_bytes, std::string* o_error) {
  // A bare file name has an empty parent path, which could be neither created nor opened.
  const std::filesystem::path folder = a_file.has_parent_path() ? a_file.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Fail(o_error, fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));

  std::filesystem::path temporary = a_file;
  // Beside the target, so the rename stays within one folder: "a.dat" is written as "a.dat.tmp".
  // O_TRUNC below clears what an interrupted write left there.
  temporary += ".tmp";
  {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return Fail(o_error, SystemError("cannot create", temporary));
    // The flush comes before the rename; otherwise a crash could leave the target's name on bytes
    // that never reached the disk.
    if (!WriteAll(fd.Get(), a_bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
      const std::string reason = SystemError("cannot write", temporary);
      std::filesystem::remove(temporary, error);
      return Fail(o_error, reason);
    }
  }
  if (::rename(temporary.c_str(), a_file.c_str()) != 0) {
    const std::string reason = SystemError("cannot replace", a_file);
    std::filesystem::remove(temporary, error);
    return Fail(o_error, reason);
  }
  // The rename itself lives in the folder; flush it too, so that it survives a power cut.
  FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place, so a folder that cannot be opened or flushed does not turn
  // the result into a failure.
  if (folderFd.Get() >= 0) ::fsync(folderFd.Get());
  return true;
}

ReadStatus ReadWholeFile(const std::filesystem::path& a_file, std::string& o_bytes, std::string* o_error) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(a_file, error);
  // Tested before error, which may be set for a missing path as well.
  if (status.type() == std::filesystem::file_type::not_found) return ReadStatus::Missing;
  if (error || !std::filesystem::is_regular_file(status)) {
    Fail(o_error, fmt::format("{} is not a readable file", a_file.string()));
    return ReadStatus::Failed;
  }
  std::ifstream in(a_file, std::ios::binary);
  std::string bytes;
  char chunk[4096];
  while (in && (in.read(chunk, sizeof chunk), in.gcount() > 0)) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  // Success needs the end of the file: 5000 bytes arrive as 4096 and then 904, and that short read
  // sets eof. A stream that never opened skips the loop and is caught here.
  if (!in.is_open() || in.bad() || !in.eof()) {
    Fail(o_error, fmt::format("cannot read {}", a_file.string()));
    return ReadStatus::Failed;
  }
  o_bytes = std::move(bytes);
  return ReadStatus::Read;
}

}  // namespace Ferrule::file_io
