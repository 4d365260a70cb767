/*
 * Reads the solver's result text line by line and turns the wanted nodal blocks into maps from
 * node to values. Heading lines only set the current step, mode, value and format; each block that
 * follows takes them over, so headings must come first. Field cuts numbers out by column, while
 * Word splits headings at blanks. Every refusal goes through one of two lambdas that put the
 * line's number into the message.
 */
#include "CcxFrd.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Fixed columns: the file runs numbers together ("1.0E+00-2.0E+00").
constexpr size_t kValueWidth = 12;

// The number in line[at, at + width) (right-aligned, blanks before it);
// FALSE when those columns hold anything else.
bool Field(const std::string& line, size_t at, size_t width, double& v) {
  // A column past the line's end is refused rather than read as 0. A field cut short by the line's
  // end is still read from what is left; width must stay below the buffer's 32 characters.
  if (at >= line.size()) return false;
  char buf[32];
  const size_t n = std::min(width, line.size() - at);
  std::memcpy(buf, line.data() + at, n);
  buf[n] = 0;
  char* end = nullptr;
  v = std::strtod(buf, &end);
  // Blank columns convert nothing, so they fail here instead of giving 0.
  if (end == buf) return false;
  while (*end == ' ') ++end;
  return *end == 0;
}

bool StartsWith(const std::string& s, size_t at, const char* what) { return s.compare(at, std::strlen(what), what) == 0; }

std::string Word(const std::string& s, size_t& at) {
  while (at < s.size() && s[at] == ' ') ++at;
  const size_t from = at;
  while (at < s.size() && s[at] != ' ') ++at;
  return s.substr(from, at - from);
}

}  // namespace

BOOL CcxReadFrd(std::istream& in, std::vector<CcxFrdBlock>& blocks, CString& strError,
                const std::set<std::string>& names, bool bStopped) {
  std::string line;
  int nLine = 0;
  // The heading of the step the next block belongs to.
  int nStep = 0, nMode = 0, nFormat = -1;
  double dValue = 0;
  bool bEnd = false;
  auto fail = [&](const char* what) {
    strError.Format("line %d: %s", nLine, what);
    return FALSE;
  };
  // The file's end counts as the line after its last.
  auto failEnd = [&](const char* what) {
    ++nLine;
    return fail(what);
  };
  auto get = [&]() {
    if (!std::getline(in, line)) return false;
    ++nLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  // Lines up to the one ending a block (" -3").
  auto skip = [&]() {
    while (get())
      if (StartsWith(line, 0, " -3")) return true;
    return false;
  };
  while (get()) {
    if (StartsWith(line, 0, " 9999")) {
      bEnd = true;
      break;
    }
    if (StartsWith(line, 0, "    2C") || StartsWith(line, 0, "    3C")) {   // nodes, elements
      if (!skip()) return failEnd("the file ends inside the nodes or elements");
    } else if (StartsWith(line, 0, "    1PSTEP")) {
      // Column 10 is just past the tag; two words are passed over and the third is the step.
      size_t at = 10;
      Word(line, at);
      Word(line, at);
      nStep = std::atoi(Word(line, at).c_str());
      if (nStep < 1) return fail("a step heading without its step");
      // A new step drops the old mode and format, so a static step after a frequency step gets
      // mode 0 and a block needs a fresh heading.
      nMode = 0;
      nFormat = -1;
    } else if (StartsWith(line, 0, "    1PMODE")) {
      size_t at = 10;
      nMode = std::atoi(Word(line, at).c_str());
      if (nMode < 1) return fail("a mode heading without its mode");
    } else if (StartsWith(line, 0, "  100CL")) {
      if (nStep == 0) return fail("a result block before any step heading");
      size_t at = 12;
      const std::string value = Word(line, at);
      char* end = nullptr;
      dValue = std::strtod(value.c_str(), &end);
      if (value.empty() || *end) return fail("a result block without its time or frequency");
      // The format is the line's last character that is not blank, read as one digit.
      const size_t last = line.find_last_not_of(' ');
      nFormat = line[last] - '0';
      if (nFormat == 2) return fail("binary results; the reader needs the ASCII file (OUTPUT format 0 or 1)");
      if (nFormat != 0 && nFormat != 1) return fail("a result block of unknown format");
    } else if (StartsWith(line, 0, " -4")) {
      if (nFormat < 0) return fail("a result block without its heading");
      size_t at = 3;
      CcxFrdBlock b;
      b.strName = Word(line, at);
      const bool bWanted = names.count(b.strName) > 0;
      if (!bWanted) {
        if (!skip()) return failEnd("the file ends inside a result block");
        continue;
      }
      b.nStep = nStep;
      b.nMode = nMode;
      b.dValue = dValue;
      // Component lines; a sixth word starting with 1 marks a component the
      // file does not store (e.g. "ALL", the size of a vector).
      bool bMore = false;
      // The loop ends with the first row line already in line, which is why the rows below are
      // read by a do-while. bMore tells that from the file's end.
      while ((bMore = get()) && StartsWith(line, 0, " -5")) {
        size_t w = 3;
        std::string word;
        for (int i = 0; i < 6; ++i) word = Word(line, w);
        if (word.empty() || word[0] != '1') ++b.nComp;
      }
      if (!bMore) return failEnd("the file ends inside a result block");
      if (b.nComp == 0) return fail("a result block without components");
      // Rows: " -1", the node (10 columns, 5 in the short format), values of
      // 12 columns; " -2" lines continue a row of more than six.
      const size_t nodeWidth = nFormat == 1 ? 10 : 5;
      // Points into the map, whose elements stay in place as further nodes are added.
      std::vector<double>* row = nullptr;
      bool bClosed = false;
      do {
        if (StartsWith(line, 0, " -3")) {
          bClosed = true;
          break;
        }
        size_t at = 3;
        if (StartsWith(line, 0, " -1")) {
          double node = 0;
          if (!Field(line, 3, nodeWidth, node) || node < 1) return fail("a result row without its node");
          // Only the next row's start shows that a row is complete, as continuation lines may
          // follow; the last row is checked after the loop.
          if (row && (int)row->size() != b.nComp) return fail("a result row of the wrong length");
          row = &b.rows[(int)node];
          if (!row->empty()) return fail("a node twice in one result block");
          row->reserve(b.nComp);
          at += nodeWidth;
        } else if (StartsWith(line, 0, " -2")) {
          if (!row) return fail("a continued result row before any row");
          // Values start at the same column as on the row's first line: 13 in the long format, 8
          // in the short one.
          at += nodeWidth;
        } else {
          return fail("a line that is no result row inside a result block");
        }
        for (; at < line.size(); at += kValueWidth) {
          double v = 0;
          if (!Field(line, at, kValueWidth, v)) return fail("a result value that is not a number");
          row->push_back(v);
        }
        if ((int)row->size() > b.nComp) return fail("a result row of the wrong length");
      } while (get());
      if (!bClosed) return failEnd("the file ends inside a result block");
      if (row && (int)row->size() != b.nComp) return fail("a result row of the wrong length");
      // Only a block read to its end is added; blocks added before a later failure stay in the
      // caller's vector.
      blocks.push_back(std::move(b));
    }
  }
  if (!bEnd && !bStopped) return failEnd("the file ends without its end mark (9999)");
  return TRUE;
}
