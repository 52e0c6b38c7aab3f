// orvane_save_check DATA_FOLDER: prints the check of the save in the folder as one line of
// JSON and exits with 0 when the save is whole, 1 when it is not, 2 on a wrong command line.

#include <cstdio>

#include "framework/json/json_writer.h"
#include "tools/save_check/save_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: orvane_save_check DATA_FOLDER\n", stderr);
    return 2;
  }
  const tools::SaveReport report = tools::CheckSave(argv[1]);
  std::printf("%s\n", Ferrule::WriteJson(report.ToJson()).c_str());
  return report.Whole() ? 0 : 1;
}
