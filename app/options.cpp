/*
 * Turns the command line into an Options value through CLI11 and works out which services file a
 * run uses. Options are bound directly to the fields, so a field whose option is absent keeps its
 * default.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/engine/storage/data_folder.h"

namespace app {

std::optional<int> ParseOptions(int a_argc, char** a_argv, Options& o_options) {
  CLI::App cli{"Orvane: a squad of six fights an endless chain of stages; merge guns to grow stronger."};
  cli.add_flag("--headless", o_options.headless, "Run the game loop without a window");
  cli.add_flag("--autoplay", o_options.autoplay,
               "Let a scripted player play through the pointer, printing its progress and a summary "
               "(a test driver; use a fresh --data-dir to watch a new game)");
  // Zero is accepted and differs from leaving the option out: with --frames 0 the loop's first
  // check, 0 >= 0, already stops it.
  cli.add_option("--frames", o_options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", o_options.seconds, "Stop after S seconds of game time")->check(CLI::NonNegativeNumber);
  cli.add_flag("--quit-when-playing", o_options.quitWhenPlaying,
               "Stop after the first frame of the main scene and print how long the start took");
  cli.add_option("--data-dir", o_options.dataDir,
                 "Folder of the saved game (default: $XDG_DATA_HOME/orvane or ~/.local/share/orvane)");
  // The field is optional, so an explicit seed of 0 is still told apart from no seed.
  cli.add_option("--seed", o_options.seed, "Seed of the random source");
  auto* screenshot = cli.add_option("--screenshot", o_options.screenshot,
                                    "Write the frame drawn at --at seconds of game time as a PNG file, then stop "
                                    "(unless --frames or --seconds run longer)");
  // Giving --at without --screenshot is a parse error rather than a setting that is silently
  // ignored.
  cli.add_option("--at", o_options.screenshotAt, "Game time in seconds of the --screenshot frame (default 0)")
      ->check(CLI::NonNegativeNumber)
      ->needs(screenshot);
  cli.add_option("--services", o_options.servicesFile,
                 "JSON settings of the stand-in services (default: services.json in the data folder)");
  cli.add_option("--campaign", o_options.campaign, "Install campaign the attribution stand-in reports");
  cli.add_option("--media-source", o_options.mediaSource, "Media source the attribution stand-in reports");
  cli.add_option("--install-time", o_options.installTime,
                 "Install time the attribution stand-in reports (yyyy-MM-dd HH:mm:ss.SSS, UTC)");
  try {
    cli.parse(a_argc, a_argv);
  } catch (const CLI::ParseError& error) {
    // Help requests arrive as exceptions too. The exit call prints the help or the error and
    // returns the matching code, 0 for help.
    return cli.exit(error);
  }
  return std::nullopt;
}

std::filesystem::path ServicesFile(const Options& a_options) {
  // A path given by the user is returned as it is, without checking that the file exists; the
  // default depends on the data folder, which must be set first.
  if (!a_options.servicesFile.empty()) return a_options.servicesFile;
  return engine::DataFolder::Path() / "services.json";
}

}  // namespace app
