/*
 * Turns a condition on flags into postfix tokens once, so that evaluating it needs just one pass
 * with a small stack. The parser emits an operator after its operands, which makes "!" bind
 * tightest, then "&", then "|": "a | b & !c" becomes a b c ! & |. The book keeps parsed conditions
 * by their text and parses others on demand.
 */
#include "engine/Condition.h"

#include <cctype>

namespace tw {
namespace {

// Recursive descent over: or := and ('|' and)*; and := unary ('&' unary)*;
// unary := '!' unary | '(' or ')' | name.
class Parser {
 public:
  explicit Parser(const std::string& text) : s_(text) {}

  template <class Emit>
  bool run(Emit emit, std::string* error) {
    if (!orExpr(emit)) {
      *error = error_;
      return false;
    }
    skip();
    // A complete expression may still leave text behind: "a b" stops after a and reports "b" at 3,
    // counting from 1.
    if (pos_ != s_.size()) {
      *error = "unexpected \"" + s_.substr(pos_, 1) + "\" at " + std::to_string(pos_ + 1);
      return false;
    }
    return true;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool take(char c) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  template <class Emit>
  bool orExpr(Emit& emit) {
    if (!andExpr(emit)) return false;
    while (take('|')) {
      if (!andExpr(emit)) return false;
      emit(Condition::Op::Or, "");
    }
    return true;
  }
  template <class Emit>
  bool andExpr(Emit& emit) {
    if (!unary(emit)) return false;
    while (take('&')) {
      if (!unary(emit)) return false;
      emit(Condition::Op::And, "");
    }
    return true;
  }
  template <class Emit>
  bool unary(Emit& emit) {
    if (take('!')) {
      if (!unary(emit)) return false;
      emit(Condition::Op::Not, "");
      return true;
    }
    if (take('(')) {
      if (!orExpr(emit)) return false;
      if (!take(')')) return fail("a closing bracket");
      return true;
    }
    skip();
    std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
    if (pos_ == start) return fail("a flag name");
    emit(Condition::Op::Flag, s_.substr(start, pos_ - start));
    return true;
  }
  bool fail(const std::string& what) {
    error_ = "expected " + what + " at " + std::to_string(pos_ + 1);
    return false;
  }

  // A reference, so the text must outlive the parser.
  const std::string& s_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

bool Condition::parse(const std::string& text, std::string* error) {
  // Cleared before anything can fail, so a refused text leaves the condition empty. An empty
  // condition holds, hence callers must heed the false result.
  postfix_.clear();
  if (text.find_first_not_of(" \t") == std::string::npos) return true;
  std::vector<Token> out;
  auto emit = [&out](Op op, const std::string& name) { out.push_back(Token{op, name}); };
  Parser p(text);
  std::string why;
  if (!p.run(emit, &why)) {
    if (error) *error = "condition \"" + text + "\": " + why;
    return false;
  }
  postfix_ = std::move(out);
  return true;
}

bool Condition::eval(const std::function<bool(const std::string&)>& flag) const {
  if (postfix_.empty()) return true;
  std::vector<bool> stack;
  for (const auto& t : postfix_) {
    if (t.op == Op::Flag) {
      // Every flag is looked up, even when an earlier operand has already settled the result.
      stack.push_back(flag(t.name));
    } else if (t.op == Op::Not) {
      stack.back() = !stack.back();
    } else {
      // The right operand is on top; the result replaces the left one, so a parsed condition ends
      // with exactly one value.
      bool b = stack.back();
      stack.pop_back();
      stack.back() = t.op == Op::And ? (stack.back() && b) : (stack.back() || b);
    }
  }
  return stack.back();
}

std::vector<std::string> Condition::names() const {
  std::vector<std::string> n;
  for (const auto& t : postfix_)
    if (t.op == Op::Flag) n.push_back(t.name);
  return n;
}

ConditionBook::ConditionBook(const std::vector<std::string>& texts) {
  for (const auto& text : texts) {
    Condition c;
    // Texts that don't parse are left out silently here; holds() reports them when they are asked
    // for.
    if (c.parse(text, nullptr)) parsed_.emplace(text, std::move(c));
  }
}

bool ConditionBook::holds(const std::string& text, const std::function<bool(const std::string&)>& flag,
                          const std::function<void(const std::string&)>& fault) const {
  auto it = parsed_.find(text);
  if (it != parsed_.end()) return it->second.eval(flag);
  // Parsed afresh on each call and not kept, as the book is const; a bad text reports its fault
  // every time and counts as not holding.
  Condition c;
  std::string error;
  if (!c.parse(text, &error)) {
    fault(error);
    return false;
  }
  return c.eval(flag);
}

}  // namespace tw
