// Named, typed save records, each kept as one JSON text by the backend's record storage (files on
// the desktop, localStorage in the browser), always written whole.
#pragma once

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/RecordStorage.h"

namespace tw {

using SaveValue = std::variant<std::int32_t, double, std::string>;

class SaveRecord {
 public:
  bool has(const std::string& key) const;
  // Each getter answers only for its own type: an int is never read as a real, nor the reverse.
  std::optional<std::int32_t> getInt(const std::string& key) const;
  std::optional<double> getReal(const std::string& key) const;
  std::optional<std::string> getText(const std::string& key) const;

  void setInt(const std::string& key, std::int32_t value);
  // A non-finite real has no JSON form and would corrupt the file: it is refused, the value stays.
  void setReal(const std::string& key, double value);
  void setText(const std::string& key, std::string value);

  const std::map<std::string, SaveValue>& values() const { return values_; }

  // Writes the whole record now; the storage replaces the old text at once.
  // False, with one line on the store's error stream, when it cannot.
  bool flush();

 private:
  friend class SaveStore;
  SaveRecord(std::string name, RecordStorage* storage, std::ostream& err)
      : name_(std::move(name)), storage_(storage), err_(err) {}

  std::string name_;
  RecordStorage* storage_;  // null for a refused name: the record lives in memory only
  std::ostream& err_;
  std::map<std::string, SaveValue> values_;
  std::string unreadable_;  // why the stored record could not be read; then it is never written
};

class SaveStore {
 public:
  explicit SaveStore(RecordStorage& storage, std::ostream& err = std::cerr);
  SaveStore(const SaveStore&) = delete;  // records keep references into the store
  SaveStore& operator=(const SaveStore&) = delete;

  // The record of that name, read on the first open only; a missing record is an empty one.
  // A damaged record is set aside by the storage and the record starts empty; a value that cannot
  // be read is dropped alone. A record that cannot be reached (a permission) is left where it is
  // and not written in this run.
  // A name other than letters, digits, '_' and '-' is refused: the record is never stored.
  SaveRecord& open(const std::string& name);

  // {"Ostrel": {"selectCnt": 4, ...}} for every record opened so far.
  nlohmann::json toJson() const;

 private:
  void load(SaveRecord& record);

  RecordStorage& storage_;
  std::ostream& err_;
  std::map<std::string, std::unique_ptr<SaveRecord>> records_;  // records never move: references stay valid
};

}  // namespace tw
