// Links in the browser: a new tab through window.open with noopener (the page opened gets no
// handle back to the game), only for links that pass the one https check.
// Depends on emscripten (EM_JS) and the page's TarnwickWeb object.
#pragma once

#include <iostream>
#include <string>

#include "platform/LinkOpener.h"

namespace tw {

class WebLinkOpener : public LinkOpener {
 public:
  explicit WebLinkOpener(std::ostream& err = std::cerr) : err_(err) {}
  bool open(const std::string& url) override;

 private:
  std::ostream& err_;
};

}  // namespace tw
