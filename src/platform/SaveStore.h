// Named, typed save records, one JSON file each, written so that a crash never leaves half a record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

namespace tw {

using SaveValue = std::variant<std::int32_t, double, std::string>;

// Writes the whole text of a record into an open temporary file; false when it could not.
// The store's default is fwrite; tests pass one that fails half-way, as a full disk would.
using SaveWriter = std::function<bool(std::FILE* file, const std::string& bytes)>;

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

  // Writes the record now: temporary file, fsync, rename over the old file.
  // False, with one line on the store's error stream, when it cannot.
  bool flush();

 private:
  friend class SaveStore;
  SaveRecord(std::string name, std::filesystem::path file, std::ostream& err, const SaveWriter& writer)
      : name_(std::move(name)), file_(std::move(file)), err_(err), writer_(writer) {}

  std::string name_;
  std::filesystem::path file_;  // empty for a refused name: the record lives in memory only
  std::ostream& err_;
  const SaveWriter& writer_;
  std::map<std::string, SaveValue> values_;
};

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dir, std::ostream& err = std::cerr);
  SaveStore(std::filesystem::path dir, std::ostream& err, SaveWriter writer);
  SaveStore(const SaveStore&) = delete;  // records keep references into the store
  SaveStore& operator=(const SaveStore&) = delete;

  // The record <dir>/<name>.json, read on the first open only; a missing file is an empty record.
  // A file that cannot be read is set aside as <name>.json.corrupt and the record starts empty.
  // A name other than letters, digits, '_' and '-' is refused: the record is never backed by a file.
  SaveRecord& open(const std::string& name);

  // {"Ostrel": {"selectCnt": 4, ...}} for every record opened so far.
  nlohmann::json toJson() const;

 private:
  void load(SaveRecord& record);

  std::filesystem::path dir_;
  std::ostream& err_;
  SaveWriter writer_;
  std::map<std::string, std::unique_ptr<SaveRecord>> records_;  // records never move: references stay valid
};

}  // namespace tw
