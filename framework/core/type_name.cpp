/*
 * Demangles the type's name, falling back to the raw name on failure, and cuts off the leading
 * qualifiers.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Ferrule {

std::string PlainTypeName(const std::type_info& a_type) {
  int status = 0;
  // The demangler allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(a_type.name(), nullptr, nullptr, &status),
                                                   std::free);
  const std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(a_type.name());
  // Cut at the last "::" outside template arguments.
  std::size_t start = 0;
  // For "game::Box<game::Item>" the first "::" sets start to 6; the second is at depth 1 and is
  // ignored, giving "Box<game::Item>".
  int depth = 0;
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace Ferrule
