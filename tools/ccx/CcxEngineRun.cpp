/*
 * Reads the frame engine's text output in two passes. Open scans the whole file once, checks the
 * order of its four parts, keeps the headers, the element list and the stop record, and notes the
 * byte offset where the steps of each part begin. Start then opens two streams on the same file,
 * one at the nodes' steps and one at the elements', and Next advances both by one step per call.
 * Each stream keeps one line read ahead, so Open must succeed before Start, and Start before Next.
 */
#include "CcxEngineRun.h"

#include <cstdlib>
#include <cstring>

namespace {

bool Starts(const std::string& s, const char* p) { return s.compare(0, std::strlen(p), p) == 0; }

// The reals after the first `skip` words of line; false when fewer than n.
bool Reals(const std::string& line, int skip, size_t n, std::vector<double>& out) {
  // Skipping counts words separated by spaces: with skip 2, "u 17 0.1 0.2" passes over the letter
  // and the node and starts at 0.1.
  const char* p = line.c_str();
  for (int k = 0; k < skip; ++k) {
    while (*p == ' ') ++p;
    while (*p && *p != ' ') ++p;
  }
  out.clear();
  for (;;) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    // strtod leaves end at p when it finds no number, which is the end of the line or a word; the
    // reals found so far stay in out.
    if (end == p) break;
    out.push_back(v);
    p = end;
  }
  return out.size() >= n;
}

// The text between the quotes after `key "` in line.
std::string Quoted(const std::string& line, const char* key, size_t from = 0) {
  const std::string k = std::string(key) + " \"";
  const size_t a = line.find(k, from);
  if (a == std::string::npos) return {};
  const size_t b = a + k.size();
  const size_t e = line.find('"', b);
  return e == std::string::npos ? line.substr(b) : line.substr(b, e - b);
}

}  // namespace

bool CcxEngineRun::Open(const std::string& path, std::string& why) {
  m_path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = path + ": cannot read it";
    return false;
  }
  std::string line;
  std::streamoff at = 0;
  long long no = 0;
  int part = -1;            // 0..3: nodes of gravity, elements of gravity, nodes, elements
  bool bInSteps = false;
  auto fail = [&](const std::string& what) {
    why = path + " line " + std::to_string(no) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    const std::streamoff here = at;
    // Binary mode keeps the bytes as they are, so the line's length plus its newline gives the
    // offset that seekg needs later.
    at += (std::streamoff)line.size() + 1;
    ++no;
    // Skips the bulk of the file by its first letter alone. This holds only among steps, because
    // an "analysis" header also begins with an a; the flag is cleared at the start of each part.
    if (bInSteps && (line[0] == 'u' || line[0] == 'v' || line[0] == 'a' || line[0] == 'r' || line[0] == 'f' ||
                     line[0] == 'w' || line[0] == 'h'))
      continue;
    if (line == "zyn-frame results 1" || line == "zyn-frame elements 1") {
      ++part;
      bInSteps = false;
      // Parts 0 and 2 must be results and parts 1 and 3 elements, so an even part number has to go
      // with the results header.
      if (part > 3 || (part % 2 == 0) != (line == "zyn-frame results 1"))
        return fail("\"" + line + "\" out of place: not the engine's output of a pushover or history");
      continue;
    }
    if (part < 0) return fail("not the frame engine's output");
    // Parts 0 and 1 belong to gravity, parts 2 and 3 to the second analysis.
    const int a = part / 2;
    if (Starts(line, "step ")) {
      // The flag is still down at the first step line after the headers, so that line's offset is
      // the one noted for Start.
      if (!bInSteps) (part % 2 ? m_elemsAt : m_nodesAt)[a] = here;
      bInSteps = true;
    } else if (Starts(line, "analysis ")) {
      const size_t sp = line.find(' ', 9);
      m_an[a].strKind = line.substr(9, sp == std::string::npos ? std::string::npos : sp - 9);
      m_an[a].strName = Quoted(line, m_an[a].strKind.c_str());
    } else if (Starts(line, "nodes ")) {
      const size_t k = line.find(" steps ");
      if (k == std::string::npos) return fail("no step count");
      m_an[a].nSteps = std::atoi(line.c_str() + k + 7);
    } else if (Starts(line, "direction ")) {
      m_an[a].nDirection = line.substr(10) == "Y" ? 1 : 0;
    } else if (Starts(line, "note ")) {
      m_an[a].notes.push_back(line.substr(5));
    } else if (Starts(line, "element ")) {
      if (a == 1) continue;   // the same list again
      // In "element 0 beam 12" the search from column 8 passes the index, and the two spaces
      // enclose "beam". The index is not stored: the position in m_elements stands for it, and
      // Next looks elements up that way.
      const size_t k1 = line.find(' ', 8), k2 = line.find(' ', k1 + 1);
      if (k1 == std::string::npos || k2 == std::string::npos) return fail("an element line without kind and key");
      m_elements.emplace_back(line.substr(k1 + 1, k2 - k1 - 1), (unsigned)std::strtoul(line.c_str() + k2 + 1, nullptr, 10));
    } else if (Starts(line, "stop ")) {
      m_stop.bStopped = true;
      m_stop.nStep = std::atoi(line.c_str() + 10);
      m_stop.strPlace = Quoted(line, "place");
      // Searching from the quote that closes the place keeps the word reason inside the place text
      // from being taken for the key.
      m_stop.strReason = Quoted(line, "reason", line.find("\" reason \""));
    } else if (Starts(line, "stophinge ")) {
      CcxEngineStop::Hinge h;
      char past = 0;
      if (std::sscanf(line.c_str() + 10, "%u %d %d %c", &h.nKey, &h.nEnd, &h.nComp, &past) != 4)
        return fail("a stophinge line without element key, end, component and C or E");
      h.cPast = past;
      m_stop.hinges.push_back(h);
    } else if (line == "end" || Starts(line, "energy ") || Starts(line, "elements ")) {
      bInSteps = false;
    } else {
      return fail("\"" + line.substr(0, 40) + "\" is no line of the engine's output");
    }
  }
  if (part != 3) return fail("the output does not hold gravity and a pushover or history, each with its elements");
  if (m_an[0].strKind != "gravity" || (m_an[1].strKind != "pushover" && m_an[1].strKind != "history"))
    return fail("the output's analyses are " + m_an[0].strKind + " and " + m_an[1].strKind +
                ", not gravity and a pushover or history");
  return true;
}

bool CcxEngineRun::Start(int a, std::string& why) {
  m_nodes = std::make_unique<std::ifstream>(m_path, std::ios::binary);
  m_elems = std::make_unique<std::ifstream>(m_path, std::ios::binary);
  m_nCurrent = a;
  m_nRead = 0;
  // An analysis without steps is no error here, but the cleared lines make a call of Next fail.
  if (m_nodesAt[a] < 0 || m_elemsAt[a] < 0) {
    m_nodesLine.clear();
    m_elemsLine.clear();
    return true;   // no steps
  }
  m_nodes->seekg(m_nodesAt[a]);
  m_elems->seekg(m_elemsAt[a]);
  if (!std::getline(*m_nodes, m_nodesLine) || !std::getline(*m_elems, m_elemsLine)) {
    why = m_path + ": cannot read the " + m_an[a].strKind + "'s steps";
    return false;
  }
  return true;
}

bool CcxEngineRun::Next(CcxEngineStep& s, std::string& why) {
  const CcxEngineAnalysis& an = m_an[m_nCurrent];
  const std::string where = m_path + ": " + an.strKind;
  // Callers take the number of calls from Analysis(a).nSteps; asking for one more step is reported
  // as an error, not as a normal end.
  if (m_nRead >= an.nSteps || !Starts(m_nodesLine, "step ") || !Starts(m_elemsLine, "step ")) {
    why = where + ": no step " + std::to_string(m_nRead) + " of its " + std::to_string(an.nSteps);
    return false;
  }
  s = CcxEngineStep();
  s.nStep = std::atoi(m_nodesLine.c_str() + 5);
  // Steps count from 0 without gaps, and both parts must stand at the same one, or displacements
  // and element forces of different steps would be mixed.
  if (s.nStep != m_nRead || std::atoi(m_elemsLine.c_str() + 5) != m_nRead) {
    why = where + ": step " + std::to_string(s.nStep) + " where step " + std::to_string(m_nRead) + " belongs";
    return false;
  }
  // A key that the step line does not carry gives 0. The spaces around the key keep it from
  // matching part of a longer word.
  auto field = [&](const char* key) {
    const size_t k = m_nodesLine.find(std::string(" ") + key + " ");
    return k == std::string::npos ? 0.0 : std::strtod(m_nodesLine.c_str() + k + std::strlen(key) + 2, nullptr);
  };
  s.dLambda = field("lambda");
  s.dControl = field("control");
  s.dTime = field("time");
  s.dGround = field("ground");
  s.nCuts = (int)field("cuts");
  std::string line;
  std::vector<double> v;
  auto six = [&](std::map<int, std::array<double, 6>>& to, int skip) {
    if (!Reals(line, skip, 6, v)) return false;
    std::array<double, 6>& d = to[std::atoi(line.c_str() + line.find(' ') + 1)];
    for (int k = 0; k < 6; ++k) d[(size_t)k] = v[(size_t)k];
    return true;
  };
  while (std::getline(*m_nodes, line)) {
    bool ok = true;
    if (Starts(line, "u ")) ok = six(s.u, 2);
    else if (Starts(line, "v ")) ok = six(s.v, 2);
    else if (Starts(line, "a ")) ok = six(s.a, 2);
    else if (Starts(line, "r ")) ok = six(s.r, 3);
    else break;
    if (!ok) {
      why = where + " step " + std::to_string(m_nRead) + ": a short line \"" + line.substr(0, 40) + "\"";
      return false;
    }
  }
  // The line that ended the loop is already consumed from the stream, so it is kept as the step
  // line for the next call.
  m_nodesLine = line;
  // Sized to the element list, so an element without a line in this step keeps an empty vector at
  // its index.
  s.f.assign(m_elements.size(), {});
  s.w.assign(m_elements.size(), {});
  while (std::getline(*m_elems, line)) {
    if (Starts(line, "f ") || Starts(line, "w ")) {
      const size_t e = std::strtoul(line.c_str() + 2, nullptr, 10);
      if (e >= m_elements.size() || !Reals(line, 2, 1, v)) {
        why = where + " step " + std::to_string(m_nRead) + ": element " + std::to_string(e) + " is not in the list";
        return false;
      }
      (line[0] == 'f' ? s.f : s.w)[e] = v;
    } else if (Starts(line, "h ")) {
      CcxEngineHinge h;
      if (std::sscanf(line.c_str() + 2, "%d %d %d %lf %lf %d", &h.nElem, &h.nEnd, &h.nComp, &h.dForce, &h.dDeform,
                      &h.nState) != 6) {
        why = where + " step " + std::to_string(m_nRead) + ": a hinge line \"" + line.substr(0, 40) + "\"";
        return false;
      }
      s.h.push_back(h);
    } else {
      break;
    }
  }
  m_elemsLine = line;
  ++m_nRead;
  return true;
}
