#pragma once
// WriteWholeFile: how the stand-ins write the state files that a person can read. The text
// goes to a file beside the target and is renamed over it, so that a crash never leaves half
// a file; missing folders are made.

#include <filesystem>
#include <string>

namespace services {

// False, with the reason in o_error, when the file could not be written; the old file then
// stays as it was.
bool WriteWholeFile(const std::filesystem::path& a_file, const std::string& a_text, std::string* o_error);

}  // namespace services
