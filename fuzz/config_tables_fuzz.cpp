// The configuration table loader: the first byte picks one table file of the game, the rest
// replaces its text in a copy of the tables folder, and the whole folder is loaded. A load
// either succeeds or is refused with one line naming the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fuzz/fuzz_support.h"
#include "game/core/configs/orvane_configs.h"

namespace {

const char* const kFiles[] = {
    game::ConfigFiles::RARITY_COLORS, game::ConfigFiles::GENERAL, game::ConfigFiles::ITEMS_ATTRIBUTES,
    game::ConfigFiles::STAGES,        game::ConfigFiles::STAGE_VISUALS, game::ConfigFiles::EQUIPMENT,
    game::ConfigFiles::EQUIPMENT_SPRITES, game::ConfigFiles::UPGRADES, game::ConfigFiles::MISSIONS,
    game::ConfigFiles::EFFECTS,       game::ConfigFiles::SHOP,    game::ConfigFiles::AD_CAPS,
    game::ConfigFiles::FORGE,         game::ConfigFiles::PARTNERS, game::ConfigFiles::UNITS,
    game::ConfigFiles::SUPER_MERGE,   game::ConfigFiles::GUNS,
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

void Write(const std::filesystem::path& a_file, std::string_view a_text) {
  std::ofstream out(a_file, std::ios::binary | std::ios::trunc);
  out.write(a_text.data(), static_cast<std::streamsize>(a_text.size()));
}

std::string ReadAll(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A private copy of the game's tables, made once; its folder is removed at exit.
struct Tables {
  std::filesystem::path folder;
  std::vector<std::string> originals;

  Tables() {
    folder = std::filesystem::temp_directory_path() / ("orvane-config-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : kFiles) {
      originals.push_back(ReadAll(game::ConfigTablesFolder() / file));
      Write(folder / file, originals.back());
    }
    std::atexit([] { std::filesystem::remove_all(Get().folder); });
  }
  static Tables& Get() {
    static Tables* tables = new Tables();
    return *tables;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  if (a_size == 0) return 0;
  Tables& tables = Tables::Get();
  const std::size_t index = a_data[0] % kFileCount;
  Write(tables.folder / kFiles[index], fuzz::AsText(a_data + 1, a_size - 1));
  game::OrvaneConfigTables loaded;
  std::string error;
  if (!game::LoadConfigTables(tables.folder, loaded, error)) {
    if (error.find("Configuration table") == std::string::npos) __builtin_trap();
  }
  Write(tables.folder / kFiles[index], tables.originals[index]);
  return 0;
}
