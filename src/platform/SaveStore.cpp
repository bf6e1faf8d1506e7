// Save records: parsing and checking a stored record, setting a bad one aside, whole writes.
#include "platform/SaveStore.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace tw {

using nlohmann::json;

namespace {

constexpr int kFormat = 1;
constexpr std::size_t kMaxNameLength = 100;

// Names become file names: nothing that could climb out of the directory or hide a suffix.
bool isPlainName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-';
    if (!ok) return false;
  }
  return true;
}

// Every report is one line, whatever a name or a path holds.
std::string printable(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return out;
}

// One stored value into out; the fault when it is not one of the three typed forms.
std::optional<std::string> parseValue(const json& typed, SaveValue& out) {
  const std::string notTyped = "is not one of {\"int\"}, {\"real\"}, {\"text\"}";
  if (!typed.is_object() || typed.size() != 1) return notTyped;
  const std::string& tag = typed.begin().key();
  const json& v = typed.begin().value();
  if (tag == "int" && v.is_number_integer()) {
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                          : v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return "is an int outside 32 bits";
    out = static_cast<std::int32_t>(v.get<std::int64_t>());
  } else if (tag == "real" && v.is_number()) {
    const double d = v.get<double>();
    if (!std::isfinite(d)) return "is not a finite real";
    out = d;
  } else if (tag == "text" && v.is_string()) {
    out = v.get<std::string>();
  } else {
    return notTyped;
  }
  return std::nullopt;
}

// Reads the values of a record into out; the fault when the text is not a whole, well-formed
// record. A single value that cannot be read costs only itself: its key goes to dropped, and the
// language, unlocks and times beside it are kept.
std::optional<std::string> parseRecord(const std::string& text, const std::string& name,
                                       std::map<std::string, SaveValue>& out, std::vector<std::string>& dropped) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return "not valid JSON (truncated or garbled)";
  if (!doc.is_object()) return "not a JSON object";
  const auto format = doc.find("format");
  if (format == doc.end() || !format->is_number_integer() || *format != kFormat) return "format is not 1";
  const auto record = doc.find("record");
  if (record == doc.end() || !record->is_string()) return "no record name";
  if (*record != name) return "holds the record \"" + printable(record->get<std::string>()) + "\"";
  const auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "no \"values\" object";

  for (const auto& [key, typed] : values->items()) {
    SaveValue v;
    if (const auto fault = parseValue(typed, v)) {
      dropped.push_back("\"" + printable(key) + "\" " + *fault);
      continue;
    }
    out[key] = std::move(v);
  }
  return std::nullopt;
}

std::string fileText(const std::string& name, const std::map<std::string, SaveValue>& values) {
  json typed = json::object();
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) typed[key] = json::object({{"int", *i}});
    if (const auto* d = std::get_if<double>(&value)) typed[key] = json::object({{"real", *d}});
    if (const auto* t = std::get_if<std::string>(&value)) typed[key] = json::object({{"text", *t}});
  }
  const json doc = {{"format", kFormat}, {"record", name}, {"values", typed}};
  // A text that is not UTF-8 is written with replacement characters rather than not at all.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

template <typename T>
std::optional<T> typedValue(const std::map<std::string, SaveValue>& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace

bool SaveRecord::has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<std::int32_t> SaveRecord::getInt(const std::string& key) const {
  return typedValue<std::int32_t>(values_, key);
}
std::optional<double> SaveRecord::getReal(const std::string& key) const { return typedValue<double>(values_, key); }
std::optional<std::string> SaveRecord::getText(const std::string& key) const {
  return typedValue<std::string>(values_, key);
}

void SaveRecord::setInt(const std::string& key, std::int32_t value) { values_[key] = value; }

void SaveRecord::setReal(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    err_ << "save: record \"" << printable(name_) << "\": real \"" << printable(key) << "\" is not finite; not stored\n";
    return;
  }
  values_[key] = value;
}

void SaveRecord::setText(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool SaveRecord::flush() {
  // Already said once when the record was opened: a record we could not read is never overwritten.
  if (!unreadable_.empty()) return false;
  if (storage_ == nullptr) {
    err_ << "save: record \"" << printable(name_) << "\" has a refused name and is kept in memory only\n";
    return false;
  }
  if (const auto fault = storage_->save(name_, fileText(name_, values_))) {
    err_ << "save: " << printable(*fault) << "\n";
    return false;
  }
  return true;
}

SaveStore::SaveStore(RecordStorage& storage, std::ostream& err) : storage_(storage), err_(err) {}

SaveRecord& SaveStore::open(const std::string& name) {
  if (const auto it = records_.find(name); it != records_.end()) return *it->second;
  const bool plain = isPlainName(name);
  std::unique_ptr<SaveRecord> record(new SaveRecord(name, plain ? &storage_ : nullptr, err_));
  if (plain) {
    load(*record);
  } else {
    err_ << "save: record name \"" << printable(name)
         << "\" refused (only letters, digits, '_' and '-'); kept in memory only\n";
  }
  return *records_.emplace(name, std::move(record)).first->second;
}

void SaveStore::load(SaveRecord& record) {
  const RecordStorage::Loaded stored = storage_.load(record.name_);
  if (stored.state == RecordStorage::Loaded::State::Missing) return;  // a new install

  const std::string where = storage_.where(record.name_);
  if (stored.state == RecordStorage::Loaded::State::Unreadable) {
    // Not damaged, only out of reach (a permission, a folder in its place): the player's progress
    // may be whole in there, so it stays where it is and this run writes nothing over it.
    record.unreadable_ = stored.text;
    err_ << "save: " << printable(where) << ": " << printable(stored.text)
         << "; left as it is and not written in this run; this run's progress is kept in memory only\n";
    return;
  }
  std::map<std::string, SaveValue> values;
  std::vector<std::string> dropped;
  const std::optional<std::string> fault = parseRecord(stored.text, record.name_, values, dropped);
  if (!fault) {
    record.values_ = std::move(values);
    if (!dropped.empty()) {
      std::string list;
      for (const auto& d : dropped) list += (list.empty() ? "" : ", ") + d;
      err_ << "save: " << printable(where) << ": value " << list << "; dropped, the other values are kept\n";
    }
    return;
  }

  // Keep the bad record for whoever wants to look at it, and start as a new install.
  const std::string aside = storage_.setAside(record.name_);
  err_ << "save: " << printable(where) << ": " << *fault << "; " << printable(aside) << "; starting with an empty record\n";
}

json SaveStore::toJson() const {
  json all = json::object();
  for (const auto& [name, record] : records_) {
    json values = json::object();
    for (const auto& [key, value] : record->values()) {
      std::visit([&values, &key = key](const auto& v) { values[key] = v; }, value);
    }
    all[name] = values;
  }
  return all;
}

}  // namespace tw
