#include "DBCasesAhead.h"

#include <nlohmann/json.hpp>

#include "DBCharIterator.h"
#include "DBFileWindows.h"

using json = nlohmann::json;

namespace {

// The text from the split read as an array: "[" and then the file, a
// window at a time. The read position lives here, not in the iterator the
// parser copies, so that it is known where the parser stopped.
class AheadInput {
 public:
  AheadInput(int fd, const DBFileStamp& stamp, const std::string& path, size_t nFrom)
      : m_win(fd, stamp, path, nFrom) {}

  // The read position is kept here, in the input.
  struct Cursor {
    AheadInput* in = nullptr;
    const char& Char() const { return *in->m_p; }
    void Next() { ++in->m_p; }
    bool AtEnd() const { return !in || (in->m_p == in->m_e && !in->Fill()); }
  };
  using iterator = DBCharIterator<Cursor>;
  iterator begin() { return iterator(Cursor{this}); }
  iterator end() { return {}; }

  // The file's bytes read so far, once past the opening bracket.
  size_t Pos() const { return m_pWindow ? m_win.WindowStart() + (size_t)(m_p - m_pWindow) : m_win.Pos(); }
  // The place reached from the split read up to byte n of the current
  // window.
  DBTextPlace PlaceTo(size_t n) const {
    DBTextPlace place = m_place;
    DBAdvancePlace(place, m_pWindow, n - m_win.WindowStart());
    return place;
  }

 private:
  bool Fill() {
    if (m_pWindow) DBAdvancePlace(m_place, m_pWindow, (size_t)(m_e - m_pWindow));
    const char* p;
    size_t n;
    if (!m_win.Next(DBFileWindows::npos, p, n)) return false;
    m_pWindow = m_p = p;
    m_e = p + n;
    return true;
  }

  static constexpr char kOpen[] = "[";
  DBFileWindows m_win;
  const char* m_p = kOpen;
  const char* m_e = kOpen + 1;
  const char* m_pWindow = nullptr;   // the current window
  DBTextPlace m_place;               // over the windows before it
};

// The bytes of the file by place, read a block at a time: for the few
// bytes the search for a split looks at. -1 past what the file holds (its
// end, or a file cut meanwhile).
class FileBytes {
 public:
  FileBytes(int fd, size_t nSize) : m_fd(fd), m_nSize(nSize) {}
  int At(size_t i) {
    if (i >= m_nSize) return -1;
    if (i < m_nAt || i >= m_nAt + m_nHeld) {
      m_nAt = i / kBlock * kBlock;
      const size_t n = std::min(kBlock, m_nSize - m_nAt);
      m_nHeld = DBFileWindows::ReadAt(m_fd, m_nAt, n, m_buf) == DBFileWindows::READ_WHOLE ? n : 0;
      if (i >= m_nAt + m_nHeld) return -1;
    }
    return (unsigned char)m_buf[i - m_nAt];
  }
  size_t Size() const { return m_nSize; }

 private:
  static constexpr size_t kBlock = 1 << 16;
  int m_fd;
  size_t m_nSize;
  size_t m_nAt = 0, m_nHeld = 0;
  char m_buf[kBlock];
};

// The parser's events, as the cases of a results reader ahead. Stops at
// the array's end, on a fault, or when told to.
class AheadSax {
 public:
  AheadSax(DBResultsReader& reader, const std::atomic<bool>& bStop) : m_reader(reader), m_bStop(bStop) {}
  bool bEnded = false;   // the array was read to its end

  bool null() { return Value(DBSaxValue{}); }
  bool boolean(bool) { return Value(Make(DBSaxValue::BOOL)); }
  bool number_integer(json::number_integer_t i) {
    DBSaxValue v = Make(DBSaxValue::INT);
    v.i = i;
    return Value(v);
  }
  bool number_unsigned(json::number_unsigned_t u) {
    DBSaxValue v = Make(DBSaxValue::UINT);
    v.u = u;
    return Value(v);
  }
  bool number_float(json::number_float_t d, const json::string_t&) {
    DBSaxValue v = Make(DBSaxValue::FLOAT);
    v.d = d;
    return Value(v);
  }
  bool string(json::string_t& s) {
    DBSaxValue v = Make(DBSaxValue::STR);
    v.s = &s;
    return Value(v);
  }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) {
    m_reader.CasesStart(false);
    return Going();
  }
  bool start_array(std::size_t) {
    m_reader.CasesStart(true);
    return Going();
  }
  bool key(json::string_t& name) {
    m_reader.CasesKey(name);
    return true;
  }
  bool end_object() { return End(); }
  bool end_array() { return End(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    return false;
  }

 private:
  static DBSaxValue Make(DBSaxValue::Type t) {
    DBSaxValue v;
    v.t = t;
    return v;
  }
  bool Value(const DBSaxValue& v) {
    m_reader.CasesValue(v);
    return true;
  }
  bool End() {
    if (m_reader.CasesEnd()) {
      bEnded = true;
      return false;
    }
    return Going();
  }
  bool Going() const { return !m_bStop.load(std::memory_order_relaxed); }
  DBResultsReader& m_reader;
  const std::atomic<bool>& m_bStop;
};

bool IsJsonBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text before byte n ends with "}" and "," (blanks around them): the
// model reader, standing just after a case there, has read the comma and
// looks for the next element.
bool AfterCaseAndComma(FileBytes& f, size_t n) {
  auto back = [&](char want) {
    while (n > 0 && IsJsonBlank(f.At(n - 1))) --n;
    if (n == 0 || f.At(n - 1) != want) return false;
    --n;
    return true;
  };
  return back(',') && back('}');
}

// A line at n that looks like the start of a case: a "{" first, and a
// case and a comma before it.
bool LooksLikeCaseStart(FileBytes& f, size_t n) {
  while (f.At(n) == ' ' || f.At(n) == '\t') ++n;
  return f.At(n) == '{' && AfterCaseAndComma(f, n);
}

}  // namespace

// The line start nearest the middle of what is left that looks like the
// start of a case, searched no further than a quarter of it either way.
size_t DBCasesAhead::NearestCaseStart(int fd, size_t nSize, size_t nFrom) {
  FileBytes f(fd, nSize);
  const size_t nMid = nFrom + (nSize - nFrom) / 2, nReach = (nSize - nFrom) / 4;
  size_t nAfter = npos, nBefore = npos;
  for (size_t n = nMid; n < nMid + nReach; ++n) {
    const int c = f.At(n);
    if (c < 0) break;
    if (c == '\n' && LooksLikeCaseStart(f, n + 1)) {
      nAfter = n + 1;
      break;
    }
  }
  const size_t nLow = nMid - nReach;
  for (size_t n = nMid; n > nLow;) {
    --n;
    const int c = f.At(n);
    if (c < 0) break;
    if (c == '\n' && n + 1 < nMid && n + 1 > nFrom && LooksLikeCaseStart(f, n + 1)) {
      nBefore = n + 1;
      break;
    }
  }
  if (nBefore == npos) return nAfter;
  if (nAfter == npos) return nBefore;
  return nMid - nBefore < nAfter - nMid ? nBefore : nAfter;
}

std::atomic<size_t> DBCasesAhead::s_nTaken{0};

DBCasesAhead::~DBCasesAhead() { Stop(); }

void DBCasesAhead::Stop() {
  m_bStop = true;
  if (m_thread.joinable()) m_thread.join();
}

size_t DBCasesAhead::Start(int fd, const DBFileStamp& stamp, const std::string& path, size_t nFrom) {
  const size_t nSize = (size_t)stamp.size;
  if (m_thread.joinable() || m_nSplit != npos || nFrom >= nSize || nSize - nFrom < MinBytes()) return npos;
  const size_t nAt = NearestCaseStart(fd, nSize, nFrom);
  if (nAt == npos) return npos;
  m_fd = fd;
  m_nSize = nSize;
  m_stamp = stamp;
  m_path = path;
  m_nSplit = nAt;
  m_pAhead = std::make_unique<DBResultsReader>(m_out, DBResultsReader::AHEAD);
  m_thread = std::thread([this] { Run(); });
  return nAt;
}

void DBCasesAhead::Run() {
  try {
    AheadInput in(m_fd, m_stamp, m_path, m_nSplit);
    AheadSax sax(*m_pAhead, m_bStop);
    json::sax_parse(in.begin(), in.end(), &sax, json::input_format_t::json, false);
    if (!sax.bEnded) return;
    m_nEnd = in.Pos();
    m_skipped = in.PlaceTo(m_nEnd - 1);
    m_bRead = true;
  } catch (...) {
    // A fault ahead (or no memory for it): the model reader reads these
    // cases itself and reports what it finds.
  }
}

bool DBCasesAhead::AtSplit(size_t& nResume, DBTextPlace& skipped) {
  if (!m_thread.joinable()) return false;
  FileBytes f(m_fd, m_nSize);
  const bool bAtCase = m_reader.AtCaseEnd() && AfterCaseAndComma(f, m_nSplit);
  if (!bAtCase) m_bStop = true;
  m_thread.join();
  if (bAtCase && m_bRead && m_reader.Absorb(*m_pAhead)) {
    nResume = m_nEnd - 1;
    skipped = m_skipped;
    ++s_nTaken;
    return true;
  }
  m_pAhead.reset();
  m_out = DBFileResults();
  return false;
}
