// The back stack of every room: each scene entry pushes the label its back control leads to, the
// back control pops it. Only the top label is ever popped into view before the next entry pushes
// again, so the stack keeps at most as many labels as the room has scenes, and the main view,
// which has no back control, empties it: walking in circles never grows it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tw {

inline void pushBackLabel(std::vector<std::string>& stack, std::string label, std::size_t limit) {
  stack.push_back(std::move(label));
  if (stack.size() > limit) stack.erase(stack.begin());
}

// The label the back control shows, taken off the stack; none when it is empty.
inline std::optional<std::string> popBackLabel(std::vector<std::string>& stack) {
  if (stack.empty()) return std::nullopt;
  std::string label = std::move(stack.back());
  stack.pop_back();
  return label;
}

}  // namespace tw
