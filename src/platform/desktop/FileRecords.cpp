// Save records on disk: whole files through a temporary file, fsync and rename.
#include "platform/desktop/FileRecords.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace tw {

namespace fs = std::filesystem;

namespace {

// After the rename, so that the new name itself survives a power cut. Best effort: the data is already safe.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

FileRecords::FileRecords(fs::path dir, FileWriter writer) : dir_(std::move(dir)), writer_(std::move(writer)) {
  if (!writer_) {
    writer_ = [](std::FILE* f, const std::string& bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); };
  }
}

// Temporary files of writes that a crash or a kill cut short: never read, removed at the next start.
void removeStaleTemporaries(const fs::path& dir, const std::string& recordFile) {
  const std::string prefix = recordFile + ".tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.size() == prefix.size() + 6 && n.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(ec)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

RecordStorage::Loaded FileRecords::load(const std::string& name) {
  const fs::path path = file(name);
  removeStaleTemporaries(dir_, path.filename().string());
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return {};
  if (ec) return {Loaded::State::Unreadable, "cannot be read (" + ec.message() + ")"};
  if (!fs::is_regular_file(status)) return {Loaded::State::Unreadable, "is not a regular file"};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return {Loaded::State::Unreadable, std::string("cannot be opened (") + std::strerror(errno) + ")"};
  return {Loaded::State::Found, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

std::optional<std::string> FileRecords::save(const std::string& name, const std::string& text) {
  const fs::path path = file(name);
  const std::string where = path.string();
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) return "cannot create " + dir_.string() + " (" + ec.message() + "); " + where + " not written";

  // The temporary file sits beside the record so that the rename stays on one file system.
  std::string temp = where + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot create a temporary file for " + where + " (" + std::strerror(errno) + ")";
  std::FILE* out = ::fdopen(fd, "wb");
  if (out == nullptr) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return "cannot write " + where + " (" + why + "); the old record is kept";
  }
  errno = 0;
  bool ok = writer_(out, text) && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  std::string why = ok ? "" : (errno ? std::strerror(errno) : "the write was cut short");
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return "cannot write " + where + " (" + why + "); the old record is kept";
  }
  syncDirectory(dir_);
  return std::nullopt;
}

std::string FileRecords::setAside(const std::string& name) {
  const fs::path path = file(name);
  // Every copy set aside is kept: a second damaged record goes beside the first, never over it.
  fs::path aside = path;
  aside += ".corrupt";
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec) && n < 10000; ++n) {
    aside = path;
    aside += ".corrupt-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  return ec ? "could not set it aside (" + ec.message() + ")" : "set aside as " + aside.filename().string();
}

}  // namespace tw
