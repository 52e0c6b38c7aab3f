/*
 * Builds tiny sound files in memory and checks the length read from them, then checks loading of
 * clips from the Assets folder. The Put helpers append numbers and text; Wav and Ogg string them
 * into headers whose fields a case can set wrong on purpose. The length tests write those bytes to
 * a folder of their own, while the load tests run on the runtime fixture and read its error log.
 */
#include "platform/engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, as WAV and Ogg store numbers: 44100 (0xAC44) goes out as 44 AC 00 00 in hex.
void Put32(Bytes& o_bytes, std::uint32_t a_value) {
  for (int i = 0; i < 4; ++i) o_bytes.push_back(static_cast<unsigned char>(a_value >> (8 * i)));
}
void Put16(Bytes& o_bytes, std::uint16_t a_value) {
  o_bytes.push_back(static_cast<unsigned char>(a_value));
  o_bytes.push_back(static_cast<unsigned char>(a_value >> 8));
}
void PutText(Bytes& o_bytes, const char* a_text) {
  while (*a_text) o_bytes.push_back(static_cast<unsigned char>(*a_text++));
}

// A mono 16-bit WAV of a_frames frames, with an extra chunk before the format when asked.
Bytes Wav(std::uint32_t a_rate, std::uint32_t a_frames, bool a_extraChunk, std::uint32_t a_byteRate) {
  Bytes bytes;
  PutText(bytes, "RIFF");
  // The RIFF size stays 0 though real files carry one; cases built this way still expect a length,
  // so reading must not depend on it.
  Put32(bytes, 0);
  PutText(bytes, "WAVE");
  if (a_extraChunk) {
    PutText(bytes, "LIST");
    // The odd size 3 makes the reader skip the pad byte too; without that it would look for the
    // next chunk one byte early.
    Put32(bytes, 3);
    PutText(bytes, "abc");
    bytes.push_back(0);  // chunks are padded to an even size
  }
  PutText(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);
  Put16(bytes, 1);
  Put32(bytes, a_rate);
  Put32(bytes, a_byteRate);
  Put16(bytes, 2);
  Put16(bytes, 16);
  PutText(bytes, "data");
  Put32(bytes, a_frames * 2);
  bytes.resize(bytes.size() + a_frames * 2, 0);
  return bytes;
}

// The first and last pages of an Ogg Vorbis stream, which is all the length needs.
Bytes Ogg(std::uint32_t a_rate, std::uint64_t a_samples) {
  Bytes bytes;
  PutText(bytes, "OggS");
  bytes.resize(bytes.size() + 24, 0);
  bytes.push_back(0x01);
  PutText(bytes, "vorbis");
  Put32(bytes, 0);
  bytes.push_back(2);
  Put32(bytes, a_rate);
  bytes.resize(bytes.size() + 40, 0);
  PutText(bytes, "OggS");
  bytes.push_back(0);
  bytes.push_back(4);
  // The last page's position is the total sample count, in 64 bits with the low half first; 88200
  // at a rate of 44100 gives 2 seconds.
  Put32(bytes, static_cast<std::uint32_t>(a_samples));
  Put32(bytes, static_cast<std::uint32_t>(a_samples >> 32));
  bytes.resize(bytes.size() + 20, 0);
  return bytes;
}

class ClipLengthTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& a_name, const Bytes& a_bytes) {
    const std::filesystem::path path = m_folder / a_name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a reader opens the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
    return path;
  }
  void SetUp() override {
    m_folder = std::filesystem::temp_directory_path() / ("orvane_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::filesystem::path m_folder;
};

TEST_F(ClipLengthTest, LengthsFromHeaders) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    double seconds;
    const char* error;
  };
  // The expected length is data bytes over byte rate: plain.wav has 11025 frames of 2 bytes, so
  // 22050 / 44100 = 0.5 s, and listed.wav 32000 / 16000 = 2 s. text.wav shows that the extension
  // alone does not make a WAV.
  const Case cases[] = {
      {"plain.wav", Wav(22050, 11025, false, 44100), true, 0.5, ""},
      {"listed.wav", Wav(8000, 16000, true, 16000), true, 2.0, ""},
      {"silent_rate.wav", Wav(22050, 100, false, 0), false, 0.0, "the format is missing or has no byte rate"},
      {"vorbis.ogg", Ogg(44100, 88200), true, 2.0, ""},
      {"rate_zero.ogg", Ogg(0, 10), false, 0.0, "the sample rate is 0"},
      {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}, false, 0.0, "neither WAV nor OGG"},
  };
  for (const Case& c : cases) {
    double seconds = -1.0;
    std::string error;
    EXPECT_EQ(ReadClipLength(Write(c.name, c.bytes), seconds, error), c.ok) << c.name;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.name;
    } else {
      EXPECT_EQ(error, c.error) << c.name;
    }
  }
  double seconds = 0.0;
  std::string error;
  EXPECT_FALSE(ReadClipLength(m_folder / "missing.wav", seconds, error));
  EXPECT_EQ(error, "the file cannot be read");
}

class ClipLoadTest : public testing::RuntimeTest {};

TEST_F(ClipLoadTest, ShippedClipsCoverEverySoundTheGamePlays) {
  std::set<std::string> names;
  for (const auto& clip : AudioClips::LoadFolder("Assets/sounds")) {
    EXPECT_GT(clip->Length(), 0.0) << clip->Name();
    names.insert(clip->Name());
  }
  for (const char* name : {"S_Merge", "S_CurrencyAdd", "S_Click", "S_Upgrade", "S_Step", "S_ForgeHit", "S_Shot", "Music_Main"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ClipLoadTest, LoadsByAddressOnceAndRefusesBadOnes) {
  const auto merge = AudioClips::Load("Assets/sounds/S_Merge.wav");
  ASSERT_NE(merge, nullptr);
  EXPECT_EQ(merge->Name(), "S_Merge");
  // Compares pointers: the second load must hand back the same clip, not an equal copy.
  EXPECT_EQ(AudioClips::Load("Assets/sounds/S_Merge.wav"), merge);
  EXPECT_EQ(AudioClips::Load("Assets/../secret.wav"), nullptr);
  EXPECT_EQ(AudioClips::Load("Assets/sounds/S_Nothing.wav"), nullptr);
  // The whole list is compared, so the successful loads must have logged no error, and the two
  // refusals come in call order.
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{
                                "Unable to load sound Assets/../secret.wav: the address leaves the assets folder.",
                                "Unable to load sound Assets/sounds/S_Nothing.wav: the file cannot be read."}));
}

}  // namespace
}  // namespace engine
