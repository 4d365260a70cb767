/*
 * Reads the solver's printed text once, front to back, and appends one CcxSection to the caller's
 * vector for each surface heading it meets. The small readers inside CcxReadSectionPrints share
 * one line buffer, one line count and one list of numbers, so a part's numbers must be used before
 * the next part is read. Step and mode counters carry over from block to block, which makes the
 * result depend on file order. Sections read before a failure stay in the vector.
 */
#include "CcxSectionPrint.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

// The numbers of a line; false when a word is not one.
bool Numbers(const std::string& line, std::vector<double>& v) {
  v.clear();
  const char* p = line.c_str();
  while (true) {
    while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
    if (!*p) break;
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    // A word must end at white space or at the end of the line, so "1.0abc" or two numbers run
    // together as "1.0-2.0" refuse the line instead of being split.
    if (end == p || (*end && *end != ' ' && *end != '\t' && *end != '\r')) return false;
    v.push_back(x);
    p = end;
  }
  // A line without numbers counts as a failure too.
  return !v.empty();
}

double Norm(const std::array<double, 3>& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

}  // namespace

BOOL CcxReadSectionPrints(std::istream& datIn, std::vector<CcxSection>& out, CString& strError) {
  std::string line;
  int nLine = 0, nMode = 0, nStep = 0;
  double dModeTime = 0, dLastTime = 0;
  bool bAny = false;
  std::vector<double> v;
  auto get = [&]() {
    if (!std::getline(datIn, line)) return false;
    ++nLine;
    return true;
  };
  // The numbers under a part's heading (after blank lines): n of them.
  auto numbers = [&](size_t n, const char* what) {
    // If the input ends here, line still holds a blank or the heading, which does not parse, so a
    // cut-off block is refused.
    while (get())
      if (!Blank(line)) break;
    if (Numbers(line, v) && v.size() == n) return true;
    strError.Format("line %d: the section's %s are not %zu numbers", nLine, what, n);
    return false;
  };
  bool bPending = false;   // a line read ahead that the loop must look at
  while (bPending || get()) {
    bPending = false;
    if (Contains(line, "E I G E N V A L U E    N U M B E R")) {
      // The mode number follows the heading's last R. atoi gives 0 when no digits are there, and
      // the check below refuses that.
      const size_t r = line.rfind('R');
      nMode = std::atoi(line.c_str() + r + 1);
      if (nMode < 1) {
        strError.Format("line %d: a mode heading without its mode", nLine);
        return FALSE;
      }
      // A negative time means that no section of this mode has been read yet; the first one sets
      // it.
      dModeTime = -1;
      continue;
    }
    const char* head = "statistics for surface set ";
    const size_t at = line.find(head);
    if (at == std::string::npos) continue;
    CcxSection s;
    const size_t nameAt = at + std::strlen(head);
    const size_t timeAt = line.find(" and time ", nameAt);
    // Equal positions mean an empty surface name.
    if (timeAt == std::string::npos || timeAt == nameAt) {
      strError.Format("line %d: a section heading without its surface and time", nLine);
      return FALSE;
    }
    s.strSurface = line.substr(nameAt, timeAt - nameAt);
    char* end = nullptr;
    // 10 is the length of " and time ".
    const char* t = line.c_str() + timeAt + 10;
    s.dTime = std::strtod(t, &end);
    if (end == t) {
      strError.Format("line %d: a section heading without its time", nLine);
      return FALSE;
    }
    // A mode's sections share the frequency step's time; a later time
    // leaves the step.
    if (nMode) {
      if (dModeTime < 0) dModeTime = s.dTime;
      else if (s.dTime != dModeTime) nMode = 0;
    }
    // Sections at times 1, 1, 2 get steps 1, 1, 2. The exact comparison works because equal
    // printed times parse to the same double.
    if (!bAny || s.dTime != dLastTime) ++nStep;
    bAny = true;
    dLastTime = s.dTime;
    s.nStep = nStep;
    s.nMode = nMode;
    bool bForce = false, bCentre = false, bMomentCentre = false;
    int nMomentLine = 0;
    // The parts may come in any order. The first non-blank line that is none of them ends the
    // block.
    while (get()) {
      if (Blank(line)) continue;
      if (Contains(line, "total surface force")) {
        if (!numbers(6, "force and moment")) return FALSE;
        for (int i = 0; i < 3; ++i) {
          s.force[i] = v[i];
          s.momentOrigin[i] = v[3 + i];
        }
        bForce = true;
      } else if (Contains(line, "center of gravity and mean normal")) {
        if (!numbers(6, "centre and normal")) return FALSE;
        for (int i = 0; i < 3; ++i) {
          s.centre[i] = v[i];
          s.normal[i] = v[3 + i];
        }
        bCentre = true;
      } else if (Contains(line, "moment about the center of gravity")) {
        if (!numbers(3, "moment about the centre")) return FALSE;
        for (int i = 0; i < 3; ++i) s.momentCentre[i] = v[i];
        bMomentCentre = true;
        nMomentLine = nLine;
      } else if (Contains(line, "area, normal force")) {
        if (!numbers(5, "area and sizes")) return FALSE;
        s.dArea = v[0];
      } else {
        // That line may already be the next section or mode heading, so the outer loop must see it
        // before it reads on.
        bPending = true;
        break;
      }
    }
    // Area and moment about the centre may be missing, but without force and centre the moment
    // cannot be worked out.
    if (!bForce || !bCentre) {
      strError.Format("line %d: the section of %s at time %g lacks its %s", nLine, s.strSurface.c_str(), s.dTime,
                      bForce ? "centre" : "force");
      return FALSE;
    }
    // The moment about the centre from the origin's: M_c = M_o - c x F.
    const auto& c = s.centre;
    const auto& f = s.force;
    // With centre (2, 0, 0) and force (0, 0, 5) this is (0, -10, 0), so an origin moment of (0,
    // -10, 0) leaves none about the centre.
    const std::array<double, 3> cxf{c[1] * f[2] - c[2] * f[1], c[2] * f[0] - c[0] * f[2], c[0] * f[1] - c[1] * f[0]};
    std::array<double, 3> m{};
    for (int i = 0; i < 3; ++i) m[i] = s.momentOrigin[i] - cxf[i];
    // The two terms can nearly cancel, so the allowed gap follows their sizes and not their
    // difference: terms of 1000 each allow 0.02.
    if (bMomentCentre) {
      // Seven printed digits of the larger terms.
      const double tol = 1e-5 * (Norm(s.momentOrigin) + Norm(cxf)) + 1e-300;
      for (int i = 0; i < 3; ++i)
        if (std::fabs(m[i] - s.momentCentre[i]) > tol) {
          strError.Format("line %d: the section of %s at time %g: the moment about the centre %.7g is not the "
                          "origin's less centre x force (%.7g)",
                          nMomentLine, s.strSurface.c_str(), s.dTime, s.momentCentre[i], m[i]);
          return FALSE;
        }
    } else {
      s.momentCentre = m;
    }
    out.push_back(std::move(s));
  }
  return TRUE;
}
