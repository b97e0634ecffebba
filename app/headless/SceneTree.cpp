#include "app/headless/SceneTree.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "engine/World.h"

namespace upmerge::app {
namespace {

// The class name of a component without its namespace ("engine::Button" -> "Button").
std::string TypeNameOf(const engine::Component& component) {
  std::string name = typeid(component).name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  if (status == 0 && demangled) name = demangled.get();
#endif
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

void AddLines(const engine::GameObject* obj, int depth, std::vector<std::string>& lines) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += obj->Name();
  const char* separator = " [";
  for (engine::Component* component : obj->Components()) {
    line += separator + TypeNameOf(*component);
    separator = ", ";
  }
  if (!obj->Components().empty()) line += ']';
  if (!obj->ActiveSelf()) line += " (inactive)";
  lines.push_back(line);
  for (engine::GameObject* child : obj->Children()) AddLines(child, depth + 1, lines);
}

}  // namespace

std::vector<std::string> SceneTreeLines(const engine::World& world) {
  std::vector<std::string> lines;
  for (engine::GameObject* root : world.Roots()) AddLines(root, 0, lines);
  return lines;
}

}  // namespace upmerge::app
