#include "DBCasesAhead.h"

#include <nlohmann/json.hpp>

#include <sys/mman.h>

#include <cstring>

#include "DBCharIterator.h"
#include "DBMapWindows.h"

using json = nlohmann::json;

namespace {

// The text from the split read as an array: "[" and then the mapping, a
// window at a time. The read position lives here, not in the iterator the
// parser copies, so that it is known where the parser stopped.
class AheadInput {
 public:
  AheadInput(const char* pMap, size_t nMap, size_t nFrom) : m_win(pMap, nMap, nFrom) {}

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

  // The mapping's bytes read so far, once past the opening bracket.
  size_t Pos() const { return (size_t)(m_p - m_win.Map()); }
  // The place reached from the first byte of the mapping read up to byte n
  // of the current window.
  DBTextPlace PlaceTo(size_t n) const {
    DBTextPlace place = m_place;
    DBAdvancePlace(place, m_pWindow, (size_t)(m_win.Map() + n - m_pWindow));
    return place;
  }

 private:
  bool Fill() {
    if (m_pWindow) DBAdvancePlace(m_place, m_pWindow, (size_t)(m_e - m_pWindow));
    const char* p;
    size_t n;
    if (!m_win.Next(DBMapWindows::npos, p, n)) return false;
    m_pWindow = m_p = p;
    m_e = p + n;
    return true;
  }

  static constexpr char kOpen[] = "[";
  DBMapWindows m_win;
  const char* m_p = kOpen;
  const char* m_e = kOpen + 1;
  const char* m_pWindow = nullptr;   // the current window of the mapping
  DBTextPlace m_place;               // over the windows before it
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
  bool string(json::string_t&) { return Value(Make(DBSaxValue::STR)); }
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

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text before byte n ends with "}" and "," (blanks around them): the
// model reader, standing just after a case there, has read the comma and
// looks for the next element.
bool AfterCaseAndComma(const char* p, size_t n) {
  auto back = [&](char want) {
    while (n > 0 && IsJsonBlank(p[n - 1])) --n;
    if (n == 0 || p[n - 1] != want) return false;
    --n;
    return true;
  };
  return back(',') && back('}');
}

// A line at n that looks like the start of a case: a "{" first, and a
// case and a comma before it.
bool LooksLikeCaseStart(const char* p, size_t nMap, size_t n) {
  while (n < nMap && (p[n] == ' ' || p[n] == '\t')) ++n;
  return n < nMap && p[n] == '{' && AfterCaseAndComma(p, n);
}

}  // namespace

// The line start nearest the middle of what is left that looks like the
// start of a case, searched no further than a quarter of it either way
// (the pages searched are given back, as the readers give back theirs).
size_t DBCasesAhead::NearestCaseStart(const char* p, size_t nMap, size_t nFrom) {
  const size_t nMid = nFrom + (nMap - nFrom) / 2, nReach = (nMap - nFrom) / 4;
  size_t nAfter = npos, nBefore = npos;
  for (size_t n = nMid; n < nMid + nReach;) {
    const void* nl = std::memchr(p + n, '\n', nMid + nReach - n);
    if (!nl) break;
    n = (size_t)(static_cast<const char*>(nl) - p) + 1;
    if (LooksLikeCaseStart(p, nMap, n)) {
      nAfter = n;
      break;
    }
  }
  const size_t nLow = nMid - nReach;
  for (size_t n = nMid; n > nLow;) {
    const void* nl = ::memrchr(p + nLow, '\n', n - nLow);
    if (!nl) break;
    n = (size_t)(static_cast<const char*>(nl) - p);
    if (n + 1 < nMid && n + 1 > nFrom && LooksLikeCaseStart(p, nMap, n + 1)) {
      nBefore = n + 1;
      break;
    }
  }
  const size_t nPage = DBMapWindows::PageSize();
  const size_t nLo = (nLow + nPage - 1) & ~(nPage - 1), nHi = (nMid + nReach) & ~(nPage - 1);
  if (nHi > nLo) ::madvise(const_cast<char*>(p) + nLo, nHi - nLo, MADV_DONTNEED);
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

size_t DBCasesAhead::Start(const char* pMap, size_t nMap, size_t nFrom) {
  if (m_thread.joinable() || m_nSplit != npos || nFrom >= nMap || nMap - nFrom < MinBytes()) return npos;
  const size_t nAt = NearestCaseStart(pMap, nMap, nFrom);
  if (nAt == npos) return npos;
  m_pMap = pMap;
  m_nMap = nMap;
  m_nSplit = nAt;
  m_pAhead = std::make_unique<DBResultsReader>(m_out, DBResultsReader::AHEAD);
  m_thread = std::thread([this] { Run(); });
  return nAt;
}

void DBCasesAhead::Run() {
  try {
    AheadInput in(m_pMap, m_nMap, m_nSplit);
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
  const bool bAtCase = m_reader.AtCaseEnd() && AfterCaseAndComma(m_pMap, m_nSplit);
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
