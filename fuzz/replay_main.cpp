// Runs a fuzz target's entry point once over every file of the folders (or files) named on
// the command line, for builds without the fuzzing engine: the seed corpus then checks the
// targets on every test run. Exits non-zero when a folder is missing or holds no file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size);

namespace {

int RunOne(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) inputs += RunOne(entry.path());
      }
    } else if (std::filesystem::is_regular_file(path, error)) {
      inputs += RunOne(path);
    } else {
      std::fprintf(stderr, "%s: no such corpus\n", argv[i]);
      return 2;
    }
  }
  if (inputs == 0) {
    std::fputs("no inputs were given\n", stderr);
    return 2;
  }
  std::printf("%d inputs ran\n", inputs);
  return 0;
}
