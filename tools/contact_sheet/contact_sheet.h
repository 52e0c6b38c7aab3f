#pragma once
// Contact sheets: every picture of some asset folders, or every skeleton with its skins and
// animations, drawn into one PNG through the engine's own loader and painter, so that what a
// person reviews is what the game shows.
//
// Pictures are grouped by folder under the folder's title, each fitted into a cell over a
// checker that shows transparency, with its name below. Skeletons show their skins in the
// setup pose and each animation sampled at five times. Groups share rows when they fit.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct SheetOptions {
  int cell = 112;      // pixels of one picture cell (square)
  int columns = 24;
  bool enlarge = false;  // small pictures are scaled up to fill their cell too
  // Skeleton sheets show only the animations whose names contain one of these (all when empty).
  std::vector<std::string> animations;
  // A picture drawn on a bone of every skeleton that has it, at the picture's own world size
  // and unturned, as a follower would carry it (a gun on its holder's bone, say).
  std::string holdBone;
  std::string holdPicture;
};

// The asset addresses of every picture (.svg, .png) under the folders (relative to the
// assets root; a file names itself), folder by folder. A folder that does not exist is
// reported in o_missing.
std::vector<std::string> CollectPictures(const std::vector<std::string>& a_folders, std::vector<std::string>& o_missing);

// The asset addresses of every skeleton file (.json) under the folders, sorted.
std::vector<std::string> CollectSkeletons(const std::vector<std::string>& a_folders, std::vector<std::string>& o_missing);

// Draws the pictures and writes the sheet. False (with a logged error) when nothing could
// be drawn or the file could not be written; pictures that fail to load are drawn as a red
// cross and counted in o_failed.
bool WritePictureSheet(const std::vector<std::string>& a_addresses, const SheetOptions& a_options,
                       const std::filesystem::path& a_output, int& o_failed);

// The same for skeletons.
bool WriteSkeletonSheet(const std::vector<std::string>& a_addresses, const SheetOptions& a_options,
                        const std::filesystem::path& a_output, int& o_failed);

}  // namespace tools
