#pragma once
// Starting another program without waiting for it: the argument vector is handed to
// execvp as it is (the first element is looked up on PATH), no shell sees it, its standard
// streams go to /dev/null, and it is detached so this program never has to collect it.

#include <string>
#include <vector>

namespace engine {

// False, with an error in the log, when the program could not be started.
bool LaunchDetached(const std::vector<std::string>& a_argv);

}  // namespace engine
