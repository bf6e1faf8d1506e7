/*
 * Passes links that admitLink accepts on to the page's script.
 */
#include "platform/web/WebLinkOpener.h"

#include <emscripten.h>

namespace tw {
namespace {
EM_JS(void, tw_open_link, (const char* url), { TarnwickWeb.openLink(UTF8ToString(url)); });
}  // namespace

bool WebLinkOpener::open(const std::string& url) {
  if (!admitLink(url, err_)) return false;
  tw_open_link(url.c_str());
  // True means handed over; the page's call returns no result.
  return true;
}

}  // namespace tw
