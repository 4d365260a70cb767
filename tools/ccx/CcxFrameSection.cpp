#include "CcxFrameSection.h"

#include <cmath>

#include "zyn_db.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

bool CcxFrameSectionOf(const T_SECT_D& s, const T_MATL_D& m, CcxFrameSection& out, std::string& why) {
  out = CcxFrameSection();
  const T_SECT_SECTBASE_D& base = s.part1.base1;
  const double* d = base.dDim;
  const std::string shape = s.part1.strShape.str();
  out.dE = m.all1.dElast, out.dNu = m.all1.dPoisson, out.dRho = m.all1.dDensity, out.dAlpha = m.all1.dThermal;
  if (s.nCategory == 2) {
    // The outline in the concrete, its modulus raised by the steel's
    // transformed share (CSectUtil::CalcSrcTransformed), and the weight of
    // both.
    CSectUtil::SrcTransformed t;
    if (!CSectUtil::CalcSrcTransformed(s, m, t, why)) return false;
    out.strKind = "RECT";
    if (t.bCircle) {
      // A round outline as the square of its moment of inertia: the
      // solver's round beam section prints shears that stray from the
      // slope of its moments. The weight is the circle's.
      out.d1 = out.d2 = d[0] * std::pow(3 * kPi / 16, 0.25);
      out.dIx = out.dIy = kPi * std::pow(d[0], 4) / 64;
    } else {
      out.d1 = d[0], out.d2 = d[1];
      out.dIx = d[1] * d[0] * d[0] * d[0] / 12;
      out.dIy = d[0] * d[1] * d[1] * d[1] / 12;
    }
    const double As = t.dSteelArea, A = t.dArea;
    const T_MATL_ALL& st = m.all1;
    const T_MATL_ALL& c = m.all2;
    out.dArea = A;
    out.bComposite = true;
    out.dSteelArea = As;
    out.dE = t.dE;
    out.dNu = t.dNu;
    out.dAlpha = c.dThermal;
    out.dRho = (c.dDensity * (A - As) + st.dDensity * As) / A;
    return true;
  }
  if (m.strType == "SRC") {
    why = "a composite material needs an SRC section";
    return false;
  }
  if (shape == "P") {
    out.strKind = "PIPE";
    out.d1 = d[0] / 2, out.d2 = d[1];
    out.dArea = base.stiff.dArea;
    const double D = d[0], di = d[0] - 2 * d[1];
    out.dIx = out.dIy = kPi / 64 * (D * D * D * D - di * di * di * di);
    return true;
  }
  if (shape == "SB") {
    out.strKind = "RECT";
    out.d1 = d[0], out.d2 = d[1];
    out.dArea = base.stiff.dArea != 0 ? base.stiff.dArea : d[0] * d[1];
    out.dIx = d[1] * d[0] * d[0] * d[0] / 12;
    out.dIy = d[0] * d[1] * d[1] * d[1] / 12;
    return true;
  }
  why = "section " + std::string(s.strName.GetString()) + " is neither a rectangle, a pipe nor an SRC outline";
  return false;
}
