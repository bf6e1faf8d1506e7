// The one link check, the system opener that starts xdg-open without a shell, and the recording opener.
#include "platform/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace tw {

namespace {

constexpr std::size_t kMaxLinkBytes = 2048;
constexpr std::size_t kShownBytes = 120;
const std::string kScheme = "https://";

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Host names only: a user part ("a@b") or anything a shell or a handler might read as syntax is refused.
bool isPlainHost(const std::string& host) {
  if (host.empty() || !isAlnum(host.front()) || !isAlnum(host.back())) return false;
  for (const char c : host) {
    if (!isAlnum(c) && c != '-' && c != '.') return false;
  }
  return true;
}

bool isPort(const std::string& port) {
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The refusal is one line, whatever the link holds.
std::string shown(const std::string& url) {
  std::string out = url.substr(0, kShownBytes);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  }
  return url.size() > kShownBytes ? out + "..." : out;
}

bool admit(const std::string& url, std::ostream& err) {
  const std::optional<std::string> fault = linkFault(url);
  if (fault) err << "link refused (" << *fault << "): " << shown(url) << "\n";
  return !fault;
}

}  // namespace

std::optional<std::string> linkFault(const std::string& url) {
  if (url.size() > kMaxLinkBytes) return "longer than 2048 bytes";
  for (const char c : url) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7f) return "a space, a control character or a non-ASCII byte";
  }
  if (url.compare(0, kScheme.size(), kScheme) != 0) return "not an https link";
  const std::size_t end = url.find_first_of("/?#", kScheme.size());
  const std::string authority = url.substr(kScheme.size(), end - kScheme.size());
  if (authority.empty()) return "no host";
  const std::size_t colon = authority.find(':');
  if (!isPlainHost(authority.substr(0, colon))) return "the host is not a plain host name";
  if (colon != std::string::npos && !isPort(authority.substr(colon + 1))) return "the port is not a number";
  return std::nullopt;
}

LinkOpener::~LinkOpener() = default;

SystemLinkOpener::SystemLinkOpener(std::ostream& err) : SystemLinkOpener(&SystemLinkOpener::spawnDetached, err) {}

SystemLinkOpener::SystemLinkOpener(Spawn spawn, std::ostream& err) : spawn_(std::move(spawn)), err_(err) {}

bool SystemLinkOpener::open(const std::string& url) {
  if (!admit(url, err_)) return false;
  // The link is one argv element of xdg-open itself: no shell ever sees it, and as it starts with
  // "https://" it can never be taken for an option.
  if (spawn_({"xdg-open", url})) return true;
  err_ << "link not opened (xdg-open could not be started): " << shown(url) << "\n";
  return false;
}

bool SystemLinkOpener::spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The script driver talks over stdin and stdout: the browser must not read the one or write into the other.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;

  // Never wait for the browser, but reap xdg-open when it ends, so no zombie stays behind.
  std::thread([pid] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool RecordingLinkOpener::open(const std::string& url) {
  if (!admit(url, err_)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace tw
