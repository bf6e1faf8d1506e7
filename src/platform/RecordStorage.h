// Where save records are kept, as whole texts by name: files on the desktop, localStorage in the
// browser, memory in tests. The save store above it parses, checks and formats the records; a
// storage only keeps, gives back and sets aside texts, and replaces a text whole or not at all.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace tw {

class RecordStorage {
 public:
  struct Loaded {
    enum class State { Missing, Found, Unreadable };
    State state = State::Missing;
    std::string text;  // Found: the record's text; Unreadable: why it could not be read
  };

  virtual ~RecordStorage();
  // The stored text of a record; Missing for a new install.
  virtual Loaded load(const std::string& name) = 0;
  // Replaces the record's text at once, so that a crash or a full store leaves the old text whole.
  // nullopt when it is kept; else one line that says what went wrong.
  virtual std::optional<std::string> save(const std::string& name, const std::string& text) = 0;
  // Keeps a record that could not be read where someone can look at it, out of the game's way;
  // says what became of it ("set aside as Ostrel.json.corrupt").
  virtual std::string setAside(const std::string& name) = 0;
  // Where the record lives, for messages: a file path, a storage key.
  virtual std::string where(const std::string& name) const = 0;
};

// Records kept for the run only.
class MemoryRecords : public RecordStorage {
 public:
  Loaded load(const std::string& name) override;
  std::optional<std::string> save(const std::string& name, const std::string& text) override;
  std::string setAside(const std::string& name) override;
  std::string where(const std::string& name) const override { return "memory:" + name; }

  std::map<std::string, std::string> texts, setAsideTexts;
};

}  // namespace tw
