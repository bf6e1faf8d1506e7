// Links on the desktop: xdg-open started with the link as its one argument, no shell, not waited for.
// Depends on POSIX (posix_spawnp, waitpid) and a thread that reaps the child.
#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace tw {

class SystemLinkOpener : public LinkOpener {
 public:
  // Starts argv[0] from PATH with argv; true when it started.
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

  explicit SystemLinkOpener(std::ostream& err = std::cerr);
  explicit SystemLinkOpener(Spawn spawn, std::ostream& err = std::cerr);  // tests see the exact argv
  bool open(const std::string& url) override;

  // The real spawn: posix_spawnp, stdin and stdout on /dev/null, the child reaped by a detached thread.
  static bool spawnDetached(const std::vector<std::string>& argv);

 private:
  Spawn spawn_;
  std::ostream& err_;
};

}  // namespace tw
