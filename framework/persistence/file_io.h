#pragma once
// Whole-file reads and crash-safe writes for the persistence layer's files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ferrule::file_io {

// Replaces a_file with a_bytes so that a crash leaves either the old file or the whole new
// one, never a cut one: the bytes go to a temporary file beside it, which is flushed to disk
// and renamed over a_file. Missing parent folders are made. False, with the reason in
// o_error, when anything fails; a_file is then as it was.
bool WriteFileAtomically(const std::filesystem::path& a_file, std::string_view a_bytes, std::string* o_error);

enum class ReadStatus { Read, Missing, Failed };

// The whole file into o_bytes. Missing when there is no such file (o_bytes untouched),
// Failed with the reason in o_error when it cannot be read.
ReadStatus ReadWholeFile(const std::filesystem::path& a_file, std::string& o_bytes, std::string* o_error);

}  // namespace Ferrule::file_io
