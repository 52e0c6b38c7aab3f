// orvane_contact_sheet: draws the game's pictures or skeletons into one PNG for review.
//
//   orvane_contact_sheet [--skeletons [--animations NAME,...] [--hold BONE=PICTURE]]
//                        [--out FILE] [--cell PIXELS] [--columns N] [--enlarge] [FOLDER ...]
//   orvane_contact_sheet --stages [--out FILE] [ENVIRONMENT ...]
//
// FOLDER (or a single file) is relative to the assets folder ($ORVANE_ASSETS or the source
// tree's assets/); the default is every picture under _OrvaneVisual, or every skeleton under
// _OrvaneVisual/Skeletons with --skeletons. --stages draws a battle preview per environment
// (all of them by default). Exit status 0 when everything loaded, 1 when a
// picture or skeleton failed (the sheet is still written), 2 on bad arguments or no sheet.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "stage_preview.h"

namespace {

void Usage() {
  std::puts("usage: orvane_contact_sheet [--skeletons [--animations NAME,...] [--hold BONE=PICTURE]] [--out FILE]\n"
            "                            [--cell PIXELS] [--columns N] [--enlarge] [FOLDER ...]\n"
            "       orvane_contact_sheet --stages [--out FILE] [ENVIRONMENT ...]");
}

bool ReadCount(const char* a_text, int a_min, int a_max, int& o_value) {
  char* end = nullptr;
  const long value = std::strtol(a_text, &end, 10);
  if (!end || *end != '\0' || value < a_min || value > a_max) return false;
  o_value = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int a_argc, char** a_argv) {
  tools::SheetOptions options;
  bool skeletons = false;
  bool stages = false;
  std::string output;
  std::vector<std::string> folders;
  for (int i = 1; i < a_argc; ++i) {
    const std::string arg = a_argv[i];
    const bool hasValue = i + 1 < a_argc;
    if (arg == "--skeletons") {
      skeletons = true;
    } else if (arg == "--stages") {
      stages = true;
    } else if (arg == "--enlarge") {
      options.enlarge = true;
    } else if (arg == "--animations" && hasValue) {
      std::string names = a_argv[++i];
      for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        if (comma > start) options.animations.push_back(names.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (arg == "--hold" && hasValue) {
      const std::string hold = a_argv[++i];
      const std::size_t equals = hold.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == hold.size()) {
        Usage();
        return 2;
      }
      options.holdBone = hold.substr(0, equals);
      options.holdPicture = hold.substr(equals + 1);
    } else if (arg == "--out" && hasValue) {
      output = a_argv[++i];
    } else if (arg == "--cell" && hasValue && ReadCount(a_argv[i + 1], 16, 1024, options.cell)) {
      ++i;
    } else if (arg == "--columns" && hasValue && ReadCount(a_argv[i + 1], 1, 200, options.columns)) {
      ++i;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] != '-') {
      folders.push_back(arg);
    } else {
      Usage();
      return 2;
    }
  }
  if (stages) {
    if (output.empty()) output = "contact_sheet_stages.png";
    int failed = 0;
    if (!tools::WriteStagePreviews(folders, output, failed)) return 2;
    std::printf("Stage previews drawn into %s; %d pictures failed to load.\n", output.c_str(), failed);
    return failed > 0 ? 1 : 0;
  }
  if (folders.empty()) folders.push_back(skeletons ? "_OrvaneVisual/Skeletons" : "_OrvaneVisual");
  if (output.empty()) output = skeletons ? "contact_sheet_skeletons.png" : "contact_sheet.png";

  std::vector<std::string> missing;
  const std::vector<std::string> addresses =
      skeletons ? tools::CollectSkeletons(folders, missing) : tools::CollectPictures(folders, missing);
  for (const std::string& folder : missing) std::fprintf(stderr, "No folder %s in the assets folder.\n", folder.c_str());

  int failed = 0;
  const bool written = skeletons ? tools::WriteSkeletonSheet(addresses, options, output, failed)
                                 : tools::WritePictureSheet(addresses, options, output, failed);
  if (!written) return 2;
  std::printf("%zu %s drawn into %s; %d failed to load.\n", addresses.size(), skeletons ? "skeletons" : "pictures",
              output.c_str(), failed);
  return failed > 0 || !missing.empty() ? 1 : 0;
}
