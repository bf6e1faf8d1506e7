// A kill at any moment of a write leaves the record old or new, whole, and no temporary file
// after the next start: the game is killed by the system far more often than it crashes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "platform/SaveStore.h"
#include "platform/desktop/FileRecords.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void writeForever(const fs::path& dir, std::int32_t from) {
  FileRecords files(dir);
  std::ostringstream quiet;
  SaveStore store(files, quiet);
  SaveRecord& r = store.open("Ostrel");
  for (std::int32_t n = from;; ++n) {
    r.setInt("writes", n);
    r.setText("loc1", std::string(static_cast<std::size_t>(n % 5000), 'x'));  // records of every size
    r.flush();
  }
}

TEST(SaveKill, EveryKillDuringAWriteLeavesAWholeRecordAndNoTemporaryFile) {
  std::string tmpl = (fs::temp_directory_path() / "tw-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  std::mt19937 random(20261223);
  std::int32_t seen = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForever(dir, seen + 1);
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 6000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    std::ostringstream err;
    FileRecords files(dir);
    SaveStore store(files, err);
    SaveRecord& r = store.open("Ostrel");
    ASSERT_EQ(err.str(), "") << "round " << round;
    const std::int32_t writes = r.getInt("writes").value_or(0);
    ASSERT_GE(writes, seen) << "round " << round << ": an older record than the last one read";
    if (r.has("writes")) {
      ASSERT_EQ(r.getText("loc1")->size(), static_cast<std::size_t>(writes % 5000));
    }
    seen = writes;
    for (const auto& e : fs::directory_iterator(dir)) {
      ASSERT_EQ(e.path().filename(), "Ostrel.json") << "round " << round << ": left " << e.path();
    }
  }
  EXPECT_GT(seen, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tw
