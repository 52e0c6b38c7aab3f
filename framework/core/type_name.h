#pragma once
// The plain name of a C++ type, without namespaces or template arguments' qualifiers, used
// for the objects the framework makes on demand (a manager's object is named after its type).

#include <string>
#include <typeinfo>

namespace Ferrule {

// "game::MainGameMode" gives "MainGameMode"; a template keeps its arguments as written.
std::string PlainTypeName(const std::type_info& a_type);

template <class T>
std::string PlainTypeName() {
  return PlainTypeName(typeid(T));
}

}  // namespace Ferrule
