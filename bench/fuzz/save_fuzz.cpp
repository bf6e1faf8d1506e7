// Save records as a damaged disk or a hand edit could leave them. Whatever the text, the store
// keeps what is sound, and what it writes back reads again as the same record.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/RecordStorage.h"
#include "platform/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tw::MemoryRecords records;
  records.texts["Ostrel"] = std::string(reinterpret_cast<const char*>(data), size);
  std::ostringstream err;
  tw::SaveStore store(records, err);
  tw::SaveRecord& first = store.open("Ostrel");
  const auto kept = first.values();
  first.getInt("selectCnt");
  first.getReal("time1");
  first.getText("lang");
  if (!first.flush()) return 0;
  // A second store over what the first wrote reads the same values back.
  tw::MemoryRecords again;
  again.texts["Ostrel"] = records.texts["Ostrel"];
  tw::SaveStore second(again, err);
  if (second.open("Ostrel").values() != kept) __builtin_trap();
  return 0;
}
