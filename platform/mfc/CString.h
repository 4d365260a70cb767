// CString: a UTF-8 byte string with the desktop string class's interface.
// Lengths and positions count bytes.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "afxtypes.h"

// Holds its text by value, so copies are independent. Constructors are implicit and the class
// converts to LPCSTR, which lets it stand in for C strings in calls. Null C strings are read as
// empty text.
class CString {
 public:
  CString() = default;
  CString(const char* s) : m_str(s ? s : "") {}
  // Copies exactly n bytes, zero bytes included, so s must have n readable bytes. A negative n
  // gives an empty string.
  CString(const char* s, int n) : m_str(s ? std::string(s, (size_t)(n < 0 ? 0 : n)) : std::string()) {}
  // A negative repeat count gives an empty string; without the test the cast to size_t would ask
  // for a huge one.
  CString(char ch, int nRepeat = 1) : m_str((size_t)(nRepeat < 0 ? 0 : nRepeat), ch) {}
  CString(const std::string& s) : m_str(s) {}
  CString(std::string&& s) : m_str(std::move(s)) {}
  CString(std::string_view s) : m_str(s) {}
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  // The null test is needed because std::string cannot be assigned from a null pointer.
  CString& operator=(const char* s) { m_str = s ? s : ""; return *this; }
  CString& operator=(char ch) { m_str.assign(1, ch); return *this; }
  CString& operator=(const std::string& s) { m_str = s; return *this; }

  int GetLength() const { return (int)m_str.size(); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  // at() throws std::out_of_range for a bad index. A negative one becomes a huge size_t and throws
  // too, and so does an index equal to the length.
  char GetAt(int i) const { return m_str.at((size_t)i); }
  void SetAt(int i, char ch) { m_str.at((size_t)i) = ch; }
  char operator[](int i) const { return m_str.at((size_t)i); }
  // The pointer belongs to this object and holds only until the text is changed or the object is
  // destroyed.
  operator LPCSTR() const { return m_str.c_str(); }
  LPCSTR GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }
  // Gives direct write access to the storage, so changes made through the reference are changes to
  // this string.
  std::string& str() { return m_str; }

  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(const char* s) { if (s) m_str += s; return *this; }
  CString& operator+=(char ch) { m_str += ch; return *this; }
  void Append(const char* s) { if (s) m_str += s; }
  void AppendChar(char ch) { m_str += ch; }

  int Compare(const char* s) const;
  int CompareNoCase(const char* s) const;
  // Collation is plain byte order here; no locale takes part.
  int Collate(const char* s) const { return Compare(s); }
  int CollateNoCase(const char* s) const { return CompareNoCase(s); }

  int Find(char ch, int nStart = 0) const;
  int Find(const char* sub, int nStart = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* charSet) const;

  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const char* charSet) const;
  CString SpanExcluding(const char* charSet) const;
  // Begin with start at 0 and pass the same variable each time. The end is shown by start being
  // -1, not by the token alone.
  CString Tokenize(const char* delims, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& TrimLeft();
  CString& TrimLeft(char ch);
  CString& TrimLeft(const char* charSet);
  CString& TrimRight();
  CString& TrimRight(char ch);
  CString& TrimRight(const char* charSet);
  // Trimming the right end first leaves fewer bytes for the left trim to shift.
  CString& Trim() { TrimRight(); return TrimLeft(); }
  CString& Trim(char ch) { TrimRight(ch); return TrimLeft(ch); }
  CString& Trim(const char* charSet) { TrimRight(charSet); return TrimLeft(charSet); }

  int Replace(char chOld, char chNew);
  int Replace(const char* oldText, const char* newText);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, const char* s);
  int Delete(int index, int count = 1);

  // printf semantics exactly; the format is checked by the compiler where it
  // is a literal.
  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The implicit object counts as argument 1 for the attribute, so the format is number 2 and the
  // values begin at 3.
  void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* fmt, va_list args);
  void AppendFormatV(const char* fmt, va_list args);

  // Loads the module string table entry; FALSE when the id is unknown.
  BOOL LoadString(UINT nID);

  // The pointer is valid until the next change of length. Call ReleaseBuffer after writing through
  // it, before using the string again.
  char* GetBuffer(int nMinLength = 0);
  char* GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.m_str); }
  friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }
  friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_str); }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  // Null equals an empty string. Equality covers the full length, while Compare stops at the first
  // zero byte, so the two can differ for text with embedded zeros.
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
  friend bool operator==(const char* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
  // std::string orders bytes as unsigned values, so UTF-8 bytes from 0x80 up sort after ASCII, as
  // they do in Compare.
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
  friend bool operator>(const CString& a, const CString& b) { return a.m_str > b.m_str; }
  friend bool operator<=(const CString& a, const CString& b) { return a.m_str <= b.m_str; }
  friend bool operator>=(const CString& a, const CString& b) { return a.m_str >= b.m_str; }

 private:
  // May contain zero bytes; GetLength counts them, but readers of the C string stop at the first.
  std::string m_str;
};

// Byte comparison of two multibyte strings (the exact comparison).
int _mbscmp(const char* a, const char* b);
// ASCII case folding over UTF-8 bytes; every other byte compares exactly.
int _mbsicmp(const char* a, const char* b);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t n);

// Hook for CString::LoadString: the resource layer installs the string table.
using AfxStringLoader = bool (*)(UINT nID, CString& out);
// Passing null removes the hook, and LoadString goes back to the module's string table.
void AfxSetStringLoader(AfxStringLoader loader);

template <>
struct std::hash<CString> {
  // Hashes the same bytes that operator== compares, so equal strings hash alike and CString can be
  // a key in unordered containers.
  size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
