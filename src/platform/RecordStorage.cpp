/*
 * Serves records from one map and moves those set aside into another, so loading them then reports
 * Missing.
 */
#include "platform/RecordStorage.h"

namespace tw {

RecordStorage::~RecordStorage() = default;

RecordStorage::Loaded MemoryRecords::load(const std::string& name) {
  const auto it = texts.find(name);
  if (it == texts.end()) return {};
  return {Loaded::State::Found, it->second};
}

std::optional<std::string> MemoryRecords::save(const std::string& name, const std::string& text) {
  texts[name] = text;
  return std::nullopt;
}

std::string MemoryRecords::setAside(const std::string& name) {
  // For an unknown name, operator[] first inserts an empty text, and that is set aside.
  setAsideTexts[name] = texts[name];
  texts.erase(name);
  return "set aside in memory";
}

}  // namespace tw
