// Opening links in the browser: only plain https links. Each backend opens them its own way
// (desktop/SystemLinkOpener.h without a shell, the web backend through window.open).
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// Why a link may not be opened, or nullopt when it may: an https link with a host, printable ASCII only
// (no spaces, no control characters), at most 2048 bytes. Every opener applies this one check.
std::optional<std::string> linkFault(const std::string& url);
// The link, made safe to show on one line and cut short.
std::string shownLink(const std::string& url);
// True when the link passes the check; else one line on err saying why it was refused.
bool admitLink(const std::string& url, std::ostream& err);

class LinkOpener {
 public:
  virtual ~LinkOpener();
  // True when the link was handed on; false, with one line on the opener's error stream, when refused.
  virtual bool open(const std::string& url) = 0;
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
