#pragma once
// The command line of the orvane program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool autoplay = false;               // the scripted player plays (a test driver)
  std::optional<std::int64_t> frames;  // stop after this many frames
  std::optional<double> seconds;       // stop after this much game time
  bool quitWhenPlaying = false;        // stop after the first frame of the main scene
  std::string dataDir;                 // empty: the XDG data folder
  std::optional<std::uint64_t> seed;   // empty: seeded from the clock
  std::string screenshot;              // empty: none; else the PNG file to write
  double screenshotAt = 0.0;           // game seconds of the frame to capture
  std::string servicesFile;            // empty: <data folder>/services.json when it exists
  // Conversion data of the attribution stand-in (over the services file).
  std::optional<std::string> campaign;
  std::optional<std::string> mediaSource;
  std::optional<std::string> installTime;
};

// Parses the arguments. Returns the exit code to leave with when the program should not run
// (--help, or an error already printed).
std::optional<int> ParseOptions(int a_argc, char** a_argv, Options& o_options);

// The services file of this run: --services, or services.json in the data folder.
std::filesystem::path ServicesFile(const Options& a_options);

}  // namespace app
