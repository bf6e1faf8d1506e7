// Opening links in the system browser: only plain https links, and never through a shell.
#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// Why a link may not be opened, or nullopt when it may: an https link with a host, printable ASCII only
// (no spaces, no control characters), at most 2048 bytes. Every opener applies this one check.
std::optional<std::string> linkFault(const std::string& url);

class LinkOpener {
 public:
  virtual ~LinkOpener();
  // True when the link was handed on; false, with one line on the opener's error stream, when refused.
  virtual bool open(const std::string& url) = 0;
};

// Starts xdg-open with the link as its one argument and does not wait for the browser.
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

// For the headless backend: checks links like the system opener and keeps the ones it accepts.
class RecordingLinkOpener : public LinkOpener {
 public:
  explicit RecordingLinkOpener(std::ostream& err = std::cerr) : err_(err) {}
  bool open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::ostream& err_;
  std::vector<std::string> opened_;
};

}  // namespace tw
