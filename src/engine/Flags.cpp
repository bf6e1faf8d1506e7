/*
 * Reads and sets declared flags by name: both look the name up in one map and report a missing
 * one, where a read gives false and a set changes nothing.
 */
#include "engine/Flags.h"

#include "platform/Runtime.h"

namespace tw {

bool Flags::get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    undeclared(name);
    return false;
  }
  return it->second;
}

void Flags::set(const std::string& name) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    undeclared(name);
    return;
  }
  // Setting a true flag again ends here, so listeners hear of a name once; the value is stored
  // before the signal, so a listener reads true.
  if (it->second) return;
  it->second = true;
  changed.emit(name);
}

void Flags::undeclared(const std::string& name) const {
  if (runtime_) runtime_->fault("room flag \"" + name + "\" is not declared");
}

nlohmann::json Flags::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values_) j[k] = v;
  return j;
}

}  // namespace tw
