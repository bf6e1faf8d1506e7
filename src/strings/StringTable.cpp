#include "strings/StringTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace tw {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one: stray
// continuation bytes, truncated sequences, overlong forms, surrogates and values past U+10FFFF are
// all rejected, so every table that loads decodes the same way everywhere.
std::size_t sequenceLength(std::string_view s, std::size_t i, char32_t& cp) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const std::size_t left = s.size() - i;
  const unsigned char c = at(0);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (left < len) return 0;
  if (at(1) < lo || at(1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k) {
    if (!isContinuation(at(k))) return 0;
  }
  cp = c & (0xFF >> (len + 1));
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (at(k) & 0x3F);
  return len;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The text as well-formed UTF-8: each byte that starts no valid sequence becomes U+FFFD.
std::string decode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const std::size_t len = sequenceLength(bytes, i, cp);
    if (len == 0) {
      appendUtf8(out, kReplacement);
      ++i;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

std::optional<std::size_t> firstInvalidByte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const std::size_t len = sequenceLength(bytes, i, cp);
    if (len == 0) return i;
    i += len;
  }
  return std::nullopt;
}

std::size_t countCodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

// `text` without its first `n` characters; empty when it has no more than `n`. Counting characters,
// not bytes, keeps a cut from ever landing inside a multi-byte letter.
std::string dropCodePoints(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t seen = 0; seen < n; ++seen) {
    if (i >= text.size()) return {};
    ++i;
    while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i]))) ++i;
  }
  return std::string(text.substr(i));
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

const std::array<LanguageInfo, 34>& languages() {
  static const std::array<LanguageInfo, 34> list = {{
      {"", "", ""},
      {"english", "en", "EN"},
      {"português", "pt", "PT"},
      {"русский", "ru", "RU"},
      {"Română", "ro", "RO"},
      {"Deutsche", "rm", "RM"},
      {"italiano", "it", "IT"},
      {"日本語", "jb", "JP"},
      {"français", "fr", "FR"},
      {"中文", "ch", "CH"},
      {"العربية", "ar", "AR"},
      {"Indonesian", "in", "IN"},
      {"Español", "sp", "SP"},
      {"हिंदी", "hi", "HI"},
      {"Nederlands", "ne", "NE"},
      {"한국어", "ko", "KO"},
      {"čeština", "cz", "CZ"},
      {"Polskie", "po", "PO"},
      {"svenska", "sv", "SV"},
      {"dansk", "da", "DA"},
      {"עִברִית", "he", "HE"},
      {"Türk", "tr", "TR"},
      {"Tiếng Việt", "vi", "VI"},
      {"eesti", "ea", "EA"},
      {"Pilipino", "fp", "FP"},
      {"Ελληνικά", "gk", "GK"},
      {"Kurdî", "kh", "KH"},
      {"Latvijas", "la", "LA"},
      {"Malay", "my", "MY"},
      {"فارسی", "pn", "PN"},
      {"Српски", "sa", "SA"},
      {"slovenský", "sk", "SK"},
      {"ไทย", "ti", "TI"},
      {"український", "un", "UN"},
  }};
  return list;
}

StringTable::StringTable(std::string bytes) : bytes_(std::move(bytes)) {
  std::string text = decode(bytes_);
  std::string bom;
  appendUtf8(bom, kByteOrderMark);
  if (text.compare(0, bom.size(), bom) == 0) text.erase(0, bom.size());
  lines_ = splitLines(text);
  // Labels ask for "IDS_TR_NAME=": every line whose head holds an "=" is filed under its head up to
  // that first "=", in table order, so such a lookup visits only the lines that could answer it.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view head = std::string_view(lines_[i]).substr(0, lines_[i].find('|'));
    const std::size_t eq = head.find('=');
    if (eq != std::string_view::npos) byKey_[std::string(head.substr(0, eq + 1))].push_back(i);
  }
}

// What the format the lookup relies on cannot hold: a carriage return (a table saved with CRLF or
// CR line ends would give every text a stray "\r", or one text for the whole file), and a table
// with no key line at all (empty, a byte-order mark alone, no "=").
std::optional<std::string> StringTable::formatFault(const std::string& bytes) {
  if (const std::size_t cr = bytes.find('\r'); cr != std::string::npos) {
    const auto lineNo = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cr), '\n');
    return "line " + std::to_string(lineNo) + ": expected lines that end in a line feed alone, found a carriage return";
  }
  if (bytes.find('=') == std::string::npos) return "expected key lines \"IDS_TR_NAME=text\", found none";
  return std::nullopt;
}

std::optional<StringTable> StringTable::load(const std::filesystem::path& path, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<StringTable> {
    if (error) *error = path.string() + ": " + why;
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return fail("cannot read");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot read");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("cannot read");
  if (const auto bad = firstInvalidByte(bytes)) {
    const auto lineNo = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*bad), '\n');
    return fail("line " + std::to_string(lineNo) + ": expected UTF-8 text, found invalid bytes");
  }
  if (const auto fault = formatFault(bytes)) return fail(*fault);
  return StringTable(std::move(bytes));
}

std::string StringTable::lookup(const std::string& keyWithEquals) const {
  const std::string key = decode(keyWithEquals);
  const std::size_t keyLength = countCodePoints(key);
  // Every line overwrites the result, and only a line that begins with the key (and holds it nowhere
  // else in its head) ends the scan. A key that no line begins with therefore leaves the fragment of
  // the last line: labels depend on that being empty for tables that end with a line feed.
  const auto answers = [&](std::size_t i) {
    const std::string_view head = std::string_view(lines_[i]).substr(0, lines_[i].find('|'));
    return head.substr(0, key.size()) == key && head.find(key, 1) == std::string_view::npos;
  };
  const auto textOf = [&](std::size_t i) {
    return dropCodePoints(std::string_view(lines_[i]).substr(0, lines_[i].find('|')), keyLength);
  };
  // A key that ends in its only "=" can begin only the lines filed under it: the scan's answer is
  // the first of those that answers, or, when none does, what the scan leaves on the last line.
  const std::size_t eq = key.find('=');
  if (!key.empty() && eq == key.size() - 1) {
    if (const auto it = byKey_.find(key); it != byKey_.end())
      for (std::size_t i : it->second)
        if (answers(i)) return textOf(i);
    return lines_.empty() ? std::string() : textOf(lines_.size() - 1);
  }
  std::string result;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    result = textOf(i);
    if (answers(i)) break;
  }
  return result;
}

const std::string& StringTable::bytes() const { return bytes_; }

}  // namespace tw
