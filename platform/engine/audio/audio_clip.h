#pragma once
// AudioClip: one sound file (WAV or OGG Vorbis) under the assets folder, known by its name
// (the file name without extension, "S_Merge" for sounds/S_Merge.wav) and its length.
// Clips are shared and never change; the audio backend keeps its decoded form beside them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string a_name, std::filesystem::path a_path, double a_length)
      : m_name(std::move(a_name)), m_path(std::move(a_path)), m_length(a_length) {}

  const std::string& Name() const { return m_name; }
  const std::filesystem::path& Path() const { return m_path; }
  // Seconds of sound at normal speed.
  double Length() const { return m_length; }

  // The backend's decoded form, made by the backend with the given serial.
  std::shared_ptr<void> Native(std::uint64_t a_backend) const { return m_nativeOwner == a_backend ? m_native : nullptr; }
  void SetNative(std::uint64_t a_backend, std::shared_ptr<void> a_native) const {
    m_nativeOwner = a_backend;
    m_native = std::move(a_native);
  }

 private:
  std::string m_name;
  std::filesystem::path m_path;
  double m_length;
  mutable std::uint64_t m_nativeOwner = 0;
  mutable std::shared_ptr<void> m_native;
};

// Reads the length of a WAV or OGG Vorbis file from its headers; false with the reason in
// o_error for a file that is missing, of another kind or malformed.
bool ReadClipLength(const std::filesystem::path& a_path, double& o_seconds, std::string& o_error);

class AudioClips {
 public:
  // The clip of an asset address; null with an error logged when it cannot be read or the
  // backend cannot decode it. Loaded once, then shared.
  static std::shared_ptr<const AudioClip> Load(std::string_view a_address);
  // Every WAV and OGG clip in the folder of an address, by file name.
  static std::vector<std::shared_ptr<const AudioClip>> LoadFolder(std::string_view a_address);
};

}  // namespace engine
