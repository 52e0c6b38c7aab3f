/*
 * Finds sound files by address, reads their length from the file's headers without decoding the
 * sound, and shares the clips through a cache keyed by path. Single loads and folder loads both go
 * through LoadPath, which tries the cache, reads the length, lets the audio backend prepare the
 * clip and stores it only when all of that has worked. The first four bytes decide between WAV and
 * OGG, not the extension. Failures are logged with the address or file name.
 */
#include "platform/engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

// Lowest byte first: 44 AC 00 00 gives 0xAC44, or 44100. Each byte is widened before the shift,
// since shifting a high byte by 24 as a signed int could overflow.
std::uint32_t Le32(const unsigned char* a_p) {
  return static_cast<std::uint32_t>(a_p[0]) | static_cast<std::uint32_t>(a_p[1]) << 8 |
         static_cast<std::uint32_t>(a_p[2]) << 16 | static_cast<std::uint32_t>(a_p[3]) << 24;
}

std::uint64_t Le64(const unsigned char* a_p) {
  return static_cast<std::uint64_t>(Le32(a_p)) | static_cast<std::uint64_t>(Le32(a_p + 4)) << 32;
}

bool ReadWavLength(std::ifstream& a_file, double& o_seconds, std::string& o_error) {
  unsigned char header[12];
  if (!a_file.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header + 8, "WAVE", 4) != 0) {
    o_error = "not a WAVE file";
    return false;
  }
  std::uint32_t byteRate = 0;
  bool haveFormat = false;
  // Walk the chunks until the sound data; the format chunk comes first in valid files.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!a_file.read(reinterpret_cast<char*>(chunk), 8)) break;
    const std::uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char format[16];
      if (size < 16 || !a_file.read(reinterpret_cast<char*>(format), 16)) break;
      byteRate = Le32(format + 8);
      haveFormat = true;
      // Skips the rest of the format chunk. Chunks are padded to an even size, so a size of 17
      // skips 1 byte and 1 of padding.
      a_file.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || byteRate == 0) {
        o_error = "the format is missing or has no byte rate";
        return false;
      }
      // Bytes of sound over bytes per second: 352800 at a rate of 176400 is 2 seconds.
      o_seconds = static_cast<double>(size) / byteRate;
      return true;
    } else {
      a_file.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
  }
  o_error = "no sound data";
  return false;
}

bool ReadOggLength(std::ifstream& a_file, double& o_seconds, std::string& o_error) {
  // The sample rate sits in the Vorbis identification header of the first page; the
  // position of the last page, in samples, is the length.
  std::array<unsigned char, 256> start{};
  a_file.seekg(0);
  a_file.read(reinterpret_cast<char*>(start.data()), start.size());
  const auto got = static_cast<std::size_t>(a_file.gcount());
  static constexpr unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  const auto it = std::search(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(got), std::begin(kVorbis), std::end(kVorbis));
  const std::size_t at = static_cast<std::size_t>(it - start.begin());
  // A failed search leaves the position at the end of what was read, so this one test catches both
  // a missing header and one cut off before the sample rate ends.
  if (at + 16 > got) {
    o_error = "not an Ogg Vorbis file";
    return false;
  }
  // The rate follows 7 bytes of packet type and name, 4 of version and 1 of channel count.
  const std::uint32_t rate = Le32(start.data() + at + 12);
  if (rate == 0) {
    o_error = "the sample rate is 0";
    return false;
  }
  // A file shorter than the buffer has set the fail state above, and seeking would not work until
  // it is cleared.
  a_file.clear();
  a_file.seekg(0, std::ios::end);
  const std::streamoff size = a_file.tellg();
  // An Ogg page is smaller than 64 KiB, so this much of the end can hold a whole last page without
  // reading the full file.
  const std::streamoff tail = std::min<std::streamoff>(size, 65536);
  std::vector<unsigned char> end(static_cast<std::size_t>(tail));
  a_file.seekg(size - tail);
  a_file.read(reinterpret_cast<char*>(end.data()), tail);
  // Searches backwards, so the first match is the last page. Starting 14 bytes before the end
  // keeps the 8-byte position at offset 6 inside the buffer; a tail of 14 bytes or less skips the
  // loop.
  for (std::size_t i = end.size() >= 14 ? end.size() - 14 : 0; i-- > 0;) {
    if (std::memcmp(end.data() + i, "OggS", 4) == 0) {
      const std::uint64_t granule = Le64(end.data() + i + 6);
      o_seconds = static_cast<double>(granule) / rate;
      return true;
    }
  }
  o_error = "no last page";
  return false;
}

// Weak pointers: the cache does not keep a clip alive. Once its last user lets go, the next load
// reads the file again and replaces the expired entry.
std::unordered_map<std::string, std::weak_ptr<const AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache;
  return cache;
}

std::shared_ptr<const AudioClip> LoadPath(const std::filesystem::path& a_path, std::string_view a_address) {
  const std::string key = a_path.string();
  if (const auto it = Cache().find(key); it != Cache().end()) {
    if (auto live = it->second.lock()) return live;
  }
  double length = 0.0;
  std::string error;
  if (!ReadClipLength(a_path, length, error)) {
    Log::Error(fmt::format("Unable to load sound {}: {}.", a_address, error));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(a_path.stem().string(), a_path, length);
  if (!AudioDevice::Backend().Prepare(*clip, error)) {
    Log::Error(fmt::format("Unable to load sound {}: {}.", a_address, error));
    return nullptr;
  }
  Cache()[key] = clip;
  return clip;
}

}  // namespace

bool ReadClipLength(const std::filesystem::path& a_path, double& o_seconds, std::string& o_error) {
  std::ifstream file(a_path, std::ios::binary);
  if (!file) {
    o_error = "the file cannot be read";
    return false;
  }
  // Zeroed, so a file shorter than four bytes matches neither mark.
  char magic[4] = {};
  file.read(magic, 4);
  file.seekg(0);
  if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWavLength(file, o_seconds, o_error);
  if (std::memcmp(magic, "OggS", 4) == 0) return ReadOggLength(file, o_seconds, o_error);
  o_error = "neither WAV nor OGG";
  return false;
}

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view a_address) {
  const std::filesystem::path path = AssetPaths::Resolve(a_address);
  if (path.empty()) {
    Log::Error(fmt::format("Unable to load sound {}: the address leaves the assets folder.", a_address));
    return nullptr;
  }
  return LoadPath(path, a_address);
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::LoadFolder(std::string_view a_address) {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  const std::filesystem::path folder = AssetPaths::Resolve(a_address);
  // With an error code, a folder that cannot be opened is reported here instead of throwing.
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
    Log::Error(fmt::format("Unable to find the sound folder {}.", a_address));
    return clips;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".wav" || extension == ".ogg")) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the same list on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // A file that fails is logged and left out, and the rest still load.
    if (auto clip = LoadPath(file, file.filename().string())) clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace engine
