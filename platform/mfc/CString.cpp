/*
 * Searches, slices, trims, edits and formats a byte string held in one std::string. Searches
 * return a byte index or -1, slices return new strings, and the case and trim calls change the
 * text in place and return the object for chaining. Formatting funnels into AppendFormatV, and
 * LoadString asks a replaceable loader shared by the whole process. GetBuffer hands out the
 * storage itself, and ReleaseBuffer then settles the length.
 */
#include "CString.h"

#include "AfxResource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
AfxStringLoader g_loader = nullptr;

// Only A to Z change, so 'A' (65) becomes 97 whatever the locale is, and the bytes of multibyte
// UTF-8 characters pass through untouched.
inline unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? (unsigned char)(c + 32) : c; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

void AfxSetStringLoader(AfxStringLoader loader) { g_loader = loader; }

int _mbscmp(const char* a, const char* b) {
  int r = std::strcmp(a ? a : "", b ? b : "");
  // strcmp promises only the sign of its result, so it is reduced to exactly -1, 0 or 1.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int _mbsicmp(const char* a, const char* b) {
  const unsigned char* p = (const unsigned char*)(a ? a : "");
  const unsigned char* q = (const unsigned char*)(b ? b : "");
  for (;; ++p, ++q) {
    unsigned char c1 = fold(*p), c2 = fold(*q);
    if (c1 != c2) return c1 < c2 ? -1 : 1;
    // Both bytes are equal at this point, so one zero test shows that both strings end together.
    if (!c1) return 0;
  }
}

int _stricmp(const char* a, const char* b) { return _mbsicmp(a, b); }

int _strnicmp(const char* a, const char* b, size_t n) {
  const unsigned char* p = (const unsigned char*)(a ? a : "");
  const unsigned char* q = (const unsigned char*)(b ? b : "");
  for (size_t i = 0; i < n; ++i, ++p, ++q) {
    unsigned char c1 = fold(*p), c2 = fold(*q);
    if (c1 != c2) return c1 < c2 ? -1 : 1;
    if (!c1) return 0;
  }
  // The first n bytes matched; n of 0 also lands here and counts as equal.
  return 0;
}

int CString::Compare(const char* s) const { return _mbscmp(m_str.c_str(), s); }
int CString::CompareNoCase(const char* s) const { return _mbsicmp(m_str.c_str(), s); }

int CString::Find(char ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  if ((size_t)nStart >= m_str.size()) return -1;
  size_t p = m_str.find(ch, (size_t)nStart);
  return p == std::string::npos ? -1 : (int)p;
}

int CString::Find(const char* sub, int nStart) const {
  if (!sub) return -1;
  if (nStart < 0) nStart = 0;
  // A start equal to the length is allowed, unlike in the char overload, because an empty
  // substring matches there: Find("", 3) on "abc" gives 3.
  if ((size_t)nStart > m_str.size()) return -1;
  size_t p = m_str.find(sub, (size_t)nStart);
  return p == std::string::npos ? -1 : (int)p;
}

int CString::ReverseFind(char ch) const {
  size_t p = m_str.rfind(ch);
  return p == std::string::npos ? -1 : (int)p;
}

int CString::FindOneOf(const char* charSet) const {
  if (!charSet) return -1;
  size_t p = m_str.find_first_of(charSet);
  return p == std::string::npos ? -1 : (int)p;
}

CString CString::Left(int n) const {
  if (n <= 0) return CString();
  return CString(m_str.substr(0, std::min((size_t)n, m_str.size())));
}

CString CString::Right(int n) const {
  if (n <= 0) return CString();
  size_t k = std::min((size_t)n, m_str.size());
  return CString(m_str.substr(m_str.size() - k));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// A negative first becomes 0 without shortening count, so Mid(-2, 3) of "abcdef" is "abc". A count
// past the end is cut by substr.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if ((size_t)first >= m_str.size()) return CString();
  return CString(m_str.substr((size_t)first, (size_t)count));
}

CString CString::SpanIncluding(const char* charSet) const {
  // With an empty or null set the first byte already fails to match, so the result is empty;
  // SpanExcluding returns the whole string in that case.
  size_t p = m_str.find_first_not_of(charSet ? charSet : "");
  return p == std::string::npos ? *this : CString(m_str.substr(0, p));
}

CString CString::SpanExcluding(const char* charSet) const {
  size_t p = m_str.find_first_of(charSet ? charSet : "");
  return p == std::string::npos ? *this : CString(m_str.substr(0, p));
}

// Skips leading delimiters, so a returned token is never empty. For "a,,b" and ",", start 0 gives
// "a" and start 2, then "b" and start 5; the next call finds 5 past the end, sets start to -1 and
// returns an empty string.
CString CString::Tokenize(const char* delims, int& start) const {
  if (start < 0 || (size_t)start >= m_str.size()) { start = -1; return CString(); }
  std::string d = delims ? delims : "";
  size_t b = m_str.find_first_not_of(d, (size_t)start);
  if (b == std::string::npos) { start = -1; return CString(); }
  size_t e = m_str.find_first_of(d, b);
  if (e == std::string::npos) e = m_str.size();
  start = (int)std::min(e + 1, m_str.size() + 1);
  return CString(m_str.substr(b, e - b));
}

CString& CString::MakeUpper() {
  for (auto& c : m_str) if (c >= 'a' && c <= 'z') c = (char)(c - 32);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : m_str) if (c >= 'A' && c <= 'Z') c = (char)(c + 32);
  return *this;
}

CString& CString::MakeReverse() { std::reverse(m_str.begin(), m_str.end()); return *this; }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && isSpace(m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}
CString& CString::TrimLeft(char ch) {
  size_t i = 0;
  while (i < m_str.size() && m_str[i] == ch) ++i;
  m_str.erase(0, i);
  return *this;
}
CString& CString::TrimLeft(const char* set) {
  size_t p = m_str.find_first_not_of(set ? set : "");
  // No byte outside the set means that the whole string is trimmed away.
  m_str.erase(0, p == std::string::npos ? m_str.size() : p);
  return *this;
}
CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && isSpace(m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}
CString& CString::TrimRight(char ch) {
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] == ch) --n;
  m_str.resize(n);
  return *this;
}
CString& CString::TrimRight(const char* set) {
  size_t p = m_str.find_last_not_of(set ? set : "");
  m_str.resize(p == std::string::npos ? 0 : p + 1);
  return *this;
}

int CString::Replace(char chOld, char chNew) {
  int n = 0;
  for (auto& c : m_str) if (c == chOld) { c = chNew; ++n; }
  return n;
}

int CString::Replace(const char* oldText, const char* newText) {
  // Empty search text would match without moving pos forward, and the loop would never end.
  if (!oldText || !*oldText) return 0;
  std::string o(oldText), r(newText ? newText : "");
  int n = 0;
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t f = m_str.find(o, pos);
    if (f == std::string::npos) break;
    out.append(m_str, pos, f - pos);
    out += r;
    // The search resumes after the match in the source text, so inserted text is not scanned
    // again. Replacing "aa" with "b" in "aaa" gives "ba" and a count of 1.
    pos = f + o.size();
    ++n;
  }
  if (n) { out.append(m_str, pos, std::string::npos); m_str.swap(out); }
  return n;
}

int CString::Remove(char ch) {
  size_t before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return (int)(before - m_str.size());
}

// An index outside the string is clamped to the nearer end, so a large index appends. The result
// is the new length.
int CString::Insert(int index, char ch) {
  if (index < 0) index = 0;
  if ((size_t)index > m_str.size()) index = (int)m_str.size();
  m_str.insert((size_t)index, 1, ch);
  return GetLength();
}

int CString::Insert(int index, const char* s) {
  if (index < 0) index = 0;
  if ((size_t)index > m_str.size()) index = (int)m_str.size();
  m_str.insert((size_t)index, s ? s : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && (size_t)index < m_str.size()) m_str.erase((size_t)index, (size_t)count);
  return GetLength();
}

// The text is cleared before the arguments are read, so they must not point into this string.
void CString::FormatV(const char* fmt, va_list args) {
  m_str.clear();
  AppendFormatV(fmt, args);
}

void CString::AppendFormatV(const char* fmt, va_list args) {
  if (!fmt) return;
  char buf[256];
  va_list copy;
  // A va_list can be walked only once; the first pass uses a copy so that args is still fresh for
  // the second.
  va_copy(copy, args);
  int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
  va_end(copy);
  if (n < 0) return;
  // n leaves out the terminator: 255 bytes still fit the stack buffer, while 256 need the second
  // pass with 257 bytes.
  if ((size_t)n < sizeof buf) { m_str.append(buf, (size_t)n); return; }
  std::vector<char> big((size_t)n + 1);
  std::vsnprintf(big.data(), big.size(), fmt, args);
  m_str.append(big.data(), (size_t)n);
}

void CString::Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  FormatV(fmt, ap);
  va_end(ap);
}

void CString::AppendFormat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  AppendFormatV(fmt, ap);
  va_end(ap);
}

BOOL CString::LoadString(UINT nID) {
  // Loading into a temporary leaves the present text unchanged when the id is not found.
  CString out;
  // Without an installed loader the module's string table answers.
  if (g_loader ? !g_loader(nID, out) : !AfxResource::LoadString(nID, out)) return FALSE;
  *this = out;
  return TRUE;
}

char* CString::GetBuffer(int nMinLength) {
  // Growth pads with zero bytes and counts in GetLength until ReleaseBuffer: "abc" with a minimum
  // of 10 has length 10. A smaller minimum never shortens the text.
  if (nMinLength > 0 && (size_t)nMinLength > m_str.size()) m_str.resize((size_t)nMinLength, '\0');
  return m_str.data();
}

char* CString::GetBufferSetLength(int nLength) {
  m_str.resize((size_t)(nLength < 0 ? 0 : nLength), '\0');
  return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
  // A negative length means that the text ends at its first zero byte; any other value is taken as
  // the exact length.
  if (nNewLength < 0) {
    size_t n = std::strlen(m_str.c_str());
    m_str.resize(n);
  } else {
    m_str.resize((size_t)nNewLength);
  }
}
