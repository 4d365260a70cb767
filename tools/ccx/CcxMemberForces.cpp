#include "CcxMemberForces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

double Dot(const CcxVec& a, const CcxVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const CcxVec& a) { return std::sqrt(Dot(a, a)); }

// Local components (along x, y, z of the frame) to global.
CcxVec ToGlobal(const CcxFrame& f, double a, double b, double c) {
  CcxVec g;
  for (int d = 0; d < 3; ++d) g[d] = a * f.x[d] + b * f.y[d] + c * f.z[d];
  return g;
}

}  // namespace

std::array<double, 6> CcxSectionToLocal(const CcxFrame& f, const std::vector<double>& s) {
  // Force and moment in global axes from the section's axes n1, n2, t.
  CcxVec force, moment;
  for (int d = 0; d < 3; ++d) {
    force[d] = s[0] * f.n1[d] + s[1] * f.n2[d] + s[2] * f.t[d];
    moment[d] = s[4] * f.n1[d] + s[5] * f.n2[d] + s[3] * f.t[d];
  }
  return {Dot(force, f.x), Dot(force, f.y), Dot(force, f.z), Dot(moment, f.x), Dot(moment, f.y), Dot(moment, f.z)};
}

BOOL CcxFrameStations(const CcxFrame& f, const std::map<int, std::vector<double>>& rows, CcxStations& out,
                      CString& strError, double* pShearOff) {
  std::array<std::array<double, 6>, 8> v{};   // the printed stations 1..7
  for (int k = 1; k < 8; ++k) {
    auto it = rows.find(f.nodes[2 * k]);
    if (it == rows.end() || it->second.size() < 6) {
      strError.Format("member %d: no section forces at its node %d", f.nNo, f.nodes[2 * k]);
      return FALSE;
    }
    v[k] = CcxSectionToLocal(f, it->second);
  }
  // N and T: the mean of the stations; each moment: the least-squares line
  // through them; each shear: that line's slope (dMy/dx = Vz, dMz/dx = -Vy).
  double mean[6] = {}, slope[6] = {};
  for (int c = 0; c < 6; ++c) {
    for (int k = 1; k < 8; ++k) mean[c] += v[k][c] / 7;
    for (int k = 1; k < 8; ++k) slope[c] += (k - 4) * (v[k][c] - mean[c]) / 28;
  }
  const double eighth = f.dLength / 8;
  const double shear[2] = {-slope[5] / eighth, slope[4] / eighth};   // Vy, Vz
  if (pShearOff)
    *pShearOff = std::max(std::fabs(shear[0] - mean[1]), std::fabs(shear[1] - mean[2]));
  for (int k = 0; k <= 8; ++k) {
    double* s = out.data() + 6 * k;
    s[0] = mean[0];
    s[1] = shear[0];
    s[2] = shear[1];
    s[3] = mean[3];
    s[4] = mean[4] + slope[4] * (k - 4);
    s[5] = mean[5] + slope[5] * (k - 4);
  }
  return TRUE;
}

void CcxEndOnJoint(const CcxFrame& f, const CcxStations& s, int nEnd, CcxVec& force, CcxVec& moment) {
  // At end i the rest of the member pulls on the joint with the station's
  // force; at end j with its opposite.
  const int at = nEnd == 0 ? 0 : 48;
  const double sign = nEnd == 0 ? 1.0 : -1.0;
  force = ToGlobal(f, sign * s[at], sign * s[at + 1], sign * s[at + 2]);
  moment = ToGlobal(f, sign * s[at + 3], sign * s[at + 4], sign * s[at + 5]);
}

BOOL CcxCheckJoints(const std::vector<CcxFrame>& frames, const std::vector<CcxStations>& stations,
                    const CcxStaticCase& c, const std::set<int>& skip, CString& strError) {
  struct Joint {
    CcxVec force{}, moment{};
    double dForce = 0, dMoment = 0;   // the largest end force and moment there
    std::string strMembers;           // the members meeting there
  };
  std::map<int, Joint> joints;
  double dCaseForce = 0, dCaseMoment = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    for (int e = 0; e < 2; ++e) {
      const int n = e == 0 ? frames[i].nodes.front() : frames[i].nodes.back();
      CcxVec f, m;
      CcxEndOnJoint(frames[i], stations[i], e, f, m);
      dCaseForce = std::max(dCaseForce, Length(f));
      dCaseMoment = std::max({dCaseMoment, Length(m), Length(f) * frames[i].dLength / 8});
      if (skip.count(n)) continue;
      Joint& j = joints[n];
      for (int d = 0; d < 3; ++d) {
        j.force[d] += f[d];
        j.moment[d] += m[d];
      }
      j.dForce = std::max(j.dForce, Length(f));
      j.strMembers += (j.strMembers.empty() ? "" : ", ") + std::to_string(frames[i].nNo);
      // A moment the end force makes over an eighth of the member: the
      // scale of what reading the moments at the stations can miss.
      j.dMoment = std::max({j.dMoment, Length(m), Length(f) * frames[i].dLength / 8});
    }
  for (auto& [n, j] : joints) {
    if (auto it = c.loads.find(n); it != c.loads.end())
      for (int d = 0; d < 3; ++d) j.force[d] += it->second[d];
    if (auto it = c.moments.find(n); it != c.moments.end())
      for (int d = 0; d < 3; ++d) j.moment[d] += it->second[d];
    const double tolForce = 0.005 * std::max(j.dForce, 1e-2 * dCaseForce);
    const double tolMoment = 0.005 * std::max(j.dMoment, 1e-2 * dCaseMoment);
    if (Length(j.force) > tolForce || Length(j.moment) > tolMoment) {
      strError.Format(
          "case %s, joint %d (members %s): the members' end forces do not balance the load there (force off by "
          "%.6g, moment by %.6g; largest end force %.6g, moment scale %.6g)",
          c.strName.GetString(), n, j.strMembers.c_str(), Length(j.force), Length(j.moment), j.dForce, j.dMoment);
      return FALSE;
    }
  }
  return TRUE;
}
