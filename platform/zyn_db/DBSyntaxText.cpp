#include "DBSyntaxText.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// What the parser found, as a reader would name it.
std::string FoundWords(std::string_view token) {
  if (token == "number literal") return "a number";
  if (token == "string literal") return "a text in double quotes";
  if (token == "true literal") return "true";
  if (token == "false literal") return "false";
  if (token == "null literal") return "null";
  if (token == "end of input") return "the end of the file";
  return std::string(token);
}

// What the parser expected, as a reader would name it; context is what it
// was reading ("object key", "array", ...).
std::string ExpectedWords(std::string_view expected, std::string_view context) {
  if (expected == "'[', '{', or a literal") return "a value";
  if (expected == "string literal") return "a name in double quotes";
  if (expected == "end of input") return "the end of the file";
  // Inside an array or an object another element may follow as well.
  if (expected == "']'" && context == "array") return "',' or ']'";
  if (expected == "'}'" && context == "object") return "',' or '}'";
  std::string s(expected);
  if (StartsWith(s, "digit")) s = "a " + s;
  return s;
}

// The last word of what the parser read: what follows the last blank or
// structural character before its last character.
std::string LastWord(std::string_view read) {
  if (read.empty()) return {};
  const size_t cut = read.substr(0, read.size() - 1).find_last_of(" \t\r\n:,[{");
  return std::string(cut == std::string_view::npos ? read : read.substr(cut + 1));
}

std::string TextWords(std::string_view reason) {
  if (reason == "missing closing quote") return "a text without its closing quote";
  if (StartsWith(reason, "control character"))
    return "a line break or control character inside a text in double quotes (write it as \\n or \\u00XX)";
  if (reason == "forbidden character after backslash") return "an unknown escape after a backslash in a text";
  if (StartsWith(reason, "ill-formed UTF-8")) return "a text that is not UTF-8";
  return "a text that cannot be read: " + std::string(reason);
}

}  // namespace

void DBAdvancePlace(DBTextPlace& place, const char* p, size_t n) {
  const char* end = p + n;
  // Whole lines are skipped with memchr; only the last line is counted
  // character by character.
  for (const void* nl; (nl = std::memchr(p, '\n', (size_t)(end - p))) != nullptr;) {
    ++place.nLines;
    place.nColumn = 0;
    p = static_cast<const char*>(nl) + 1;
  }
  place.nColumn += (size_t)std::count_if(p, end, [](char c) { return ((unsigned char)c & 0xC0) != 0x80; });
}

std::string DBPlaceText(DBTextPlace before) {
  return "line " + std::to_string(before.nLines + 1) + ", column " + std::to_string(before.nColumn + 1);
}

namespace {

std::string SyntaxWords(const std::string& parserMessage) {
  std::string_view s = parserMessage;
  // "[json.exception.parse_error.101] parse error at line 1, column 6: ..."
  if (StartsWith(s, "[")) {
    const size_t close = s.find("] ");
    if (close != std::string_view::npos) s.remove_prefix(close + 2);
  }
  if (StartsWith(s, "number overflow parsing '") && s.size() > 26)
    return "a number out of range: " + std::string(s.substr(25, s.size() - 26));
  if (StartsWith(s, "parse error")) {
    const size_t colon = s.find(": ");
    s.remove_prefix(colon == std::string_view::npos ? s.size() : colon + 2);
  }
  std::string_view context;
  constexpr std::string_view kWhile = "syntax error while parsing ";
  if (StartsWith(s, kWhile)) {
    const size_t dash = s.find(" - ");
    if (dash != std::string_view::npos) {
      context = s.substr(kWhile.size(), dash - kWhile.size());
      s.remove_prefix(dash + 3);
    }
  }
  // "...; last read: 'T'" and "; expected E", in either order.
  std::string_view read, expected;
  const size_t readAt = s.find("; last read: '");
  if (readAt != std::string_view::npos) {
    std::string_view rest = s.substr(readAt + 14);
    const size_t then = rest.rfind("'; expected ");
    if (then != std::string_view::npos) {
      expected = rest.substr(then + 12);
      read = rest.substr(0, then);
    } else {
      read = rest.substr(0, rest.empty() ? 0 : rest.size() - 1);
    }
    s = s.substr(0, readAt);
  }
  const size_t expectedAt = s.find("; expected ");
  if (expectedAt != std::string_view::npos) {
    expected = s.substr(expectedAt + 11);
    s = s.substr(0, expectedAt);
  }
  if (StartsWith(s, "unexpected ") && !expected.empty())
    return "expected " + ExpectedWords(expected, context) + ", found " + FoundWords(s.substr(11));
  if (s == "invalid literal") {
    const std::string_view wanted = !expected.empty()       ? expected
                                    : context == "object key" ? std::string_view("string literal")
                                                              : std::string_view("'[', '{', or a literal");
    return "expected " + ExpectedWords(wanted, context) + ", found '" + LastWord(read) + "'";
  }
  if (s == "invalid number" && !expected.empty())
    return "expected " + ExpectedWords(expected, context) + " in a number, found '" +
           (read.empty() ? std::string() : std::string(read.substr(read.size() - 1))) + "'";
  if (StartsWith(s, "invalid string: ")) return TextWords(s.substr(16));
  return std::string(s);
}

}  // namespace

DBSyntaxError DBDescribeSyntaxError(size_t nByte, const std::string& lastToken, const std::string& parserMessage) {
  DBSyntaxError e{nByte, SyntaxWords(parserMessage)};
  // The parser keeps the text of a string or a number token from its
  // start; the literals it names have their own lengths.
  size_t nLength = 1;
  if (parserMessage.find("unexpected string literal") != std::string::npos ||
      parserMessage.find("unexpected number literal") != std::string::npos ||
      parserMessage.find("number overflow") != std::string::npos)
    nLength = lastToken.size();
  else if (parserMessage.find("unexpected true literal") != std::string::npos ||
           parserMessage.find("unexpected null literal") != std::string::npos)
    nLength = 4;
  else if (parserMessage.find("unexpected false literal") != std::string::npos)
    nLength = 5;
  if (nLength > 1 && nLength <= nByte) e.nByte = nByte - nLength + 1;
  return e;
}
