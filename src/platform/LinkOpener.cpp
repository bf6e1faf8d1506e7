// The one link check, and the recording opener.
#include "platform/LinkOpener.h"

namespace tw {

namespace {

constexpr std::size_t kMaxLinkBytes = 2048;
constexpr std::size_t kShownBytes = 120;
const std::string kScheme = "https://";

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Host names only: a user part ("a@b") or anything a shell or a handler might read as syntax is refused.
bool isPlainHost(const std::string& host) {
  // The empty test comes first because front() and back() need a character. Testing both ends for
  // a letter or digit refuses "-a.com" and "a.com.".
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

}  // namespace

// The refusal is one line, whatever the link holds.
std::string shownLink(const std::string& url) {
  std::string out = url.substr(0, kShownBytes);
  for (char& c : out) {
    // Each byte outside printable ASCII becomes its own '?', so a two-byte character shows as two.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  }
  return url.size() > kShownBytes ? out + "..." : out;
}

bool admitLink(const std::string& url, std::ostream& err) {
  const std::optional<std::string> fault = linkFault(url);
  if (fault) err << "link refused (" << *fault << "): " << shownLink(url) << "\n";
  return !fault;
}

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

bool RecordingLinkOpener::open(const std::string& url) {
  // A refused link is reported on err_ and not kept, so opened_ holds accepted links only, in
  // order and with repeats.
  if (!admitLink(url, err_)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace tw
