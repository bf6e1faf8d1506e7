#include "platform/desktop/SystemLinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

extern char** environ;

namespace tw {

SystemLinkOpener::SystemLinkOpener(std::ostream& err) : SystemLinkOpener(&SystemLinkOpener::spawnDetached, err) {}

SystemLinkOpener::SystemLinkOpener(Spawn spawn, std::ostream& err) : spawn_(std::move(spawn)), err_(err) {}

bool SystemLinkOpener::open(const std::string& url) {
  if (!admitLink(url, err_)) return false;
  // The link is one argv element of xdg-open itself: no shell ever sees it, and as it starts with
  // "https://" it can never be taken for an option.
  if (spawn_({"xdg-open", url})) return true;
  err_ << "link not opened (xdg-open could not be started): " << shownLink(url) << "\n";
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

}  // namespace tw
