/*
 * Reads node values out of full-length result vectors and writes results and modes as line-based
 * text. The results text is built in three parts, head, steps and tail, which FrResultsText joins
 * in that order; the node list from FrWrittenNodes gives the head its count and the steps their
 * node lines, so both must come from the same list. Reals pass through FrAppendReal, which brings
 * its own leading space.
 */
#include "FrResults.h"

#include <cstdio>

namespace {

// Gives zeros when the vector is too short to hold the node, as when a step has no velocities.
// Node 2 reads entries 12 to 17 and so needs a size of at least 18. The cast to Eigen::Index comes
// before the product, which is then not formed in int.
FrDofs6 Six(const Eigen::VectorXd& v, int node) {
  FrDofs6 d{};
  if (v.size() >= 6 * (Eigen::Index)node + 6)
    for (int c = 0; c < 6; ++c) d[c] = v(6 * (Eigen::Index)node + c);
  return d;
}

// Has no size check, unlike Six: callers first compare the vector's size with six times the node
// count.
void Reals(std::string& out, const Eigen::VectorXd& v, int node) {
  for (int c = 0; c < 6; ++c) FrAppendReal(out, v(6 * (Eigen::Index)node + c));
}

const char* KindName(FrAnalysisKind k) {
  switch (k) {
    case FrAnalysisKind::kLinear: return "linear";
    case FrAnalysisKind::kGravity: return "gravity";
    case FrAnalysisKind::kPushover: return "pushover";
    case FrAnalysisKind::kHistory: return "history";
  }
  return "?";
}

}  // namespace

void FrAppendReal(std::string& out, double v) {
  // Negative zero compares equal to 0 and is replaced by plain zero, so equal results give equal
  // text. A tiny negative value keeps its sign.
  if (v == 0) v = 0;   // no negative zero
  char b[40];
  std::snprintf(b, sizeof b, " %.7e", v);
  out += b;
}

FrDofs6 FrResults::Displacement(int step, int node) const { return Six(steps[step].u, node); }
FrDofs6 FrResults::Velocity(int step, int node) const { return Six(steps[step].v, node); }
FrDofs6 FrResults::Acceleration(int step, int node) const { return Six(steps[step].a, node); }
// The stored acceleration is taken as relative to the ground, so the ground's own is added, in the
// shaken direction only. Any direction outside 0 to 2 leaves the values as they are.
FrDofs6 FrResults::AbsoluteAcceleration(int step, int node) const {
  FrDofs6 d = Six(steps[step].a, node);
  if (nDirection >= 0 && nDirection < 3) d[nDirection] += steps[step].dGround;
  return d;
}

// A null mask selects every node. A mask shorter than the node list leaves out the nodes beyond
// its end.
std::vector<int> FrWrittenNodes(const FrStructure& s, const std::vector<bool>* written) {
  std::vector<int> nodes;
  for (int n = 0; n < (int)s.nodes.size(); ++n)
    if (!written || ((size_t)n < written->size() && (*written)[(size_t)n])) nodes.push_back(n);
  return nodes;
}

std::string FrResultsHead(const FrStructure& s, const FrResults& r, size_t nodes, size_t steps) {
  std::string out = "zyn-frame results 1\n";
  out += std::string("analysis ") + KindName(r.kind) + " \"" + r.strName + "\"\n";
  out += "nodes " + std::to_string(nodes) + " supports " + std::to_string(s.supports.size()) + " steps " +
         std::to_string(steps) + "\n";
  if (r.kind == FrAnalysisKind::kHistory) out += std::string("direction ") + (r.nDirection == 1 ? "Y" : "X") + "\n";
  for (const std::string& n : r.notes) out += "note " + n + "\n";
  return out;
}

void FrAppendStepText(std::string& out, const FrStructure& s, const std::vector<int>& nodes, size_t k,
                      const FrStepResult& st) {
  const int nn = (int)s.nodes.size();
  out += "step " + std::to_string(k) + " case \"" + st.strCase + "\" lambda";
  FrAppendReal(out, st.dLambda);
  out += " control";
  FrAppendReal(out, st.dControl);
  out += " time";
  FrAppendReal(out, st.dTime);
  out += " ground";
  FrAppendReal(out, st.dGround);
  out += " iterations " + std::to_string(st.nIterations) + " cuts " + std::to_string(st.nCuts) + "\n";
  // A vector is written only at its full size for all the model's nodes, not just the written
  // ones. Otherwise its pointer below is null and the loop over nodes ends at once, leaving no
  // lines of that kind.
  const bool haveU = st.u.size() == 6 * (Eigen::Index)nn;
  const bool haveV = st.v.size() == 6 * (Eigen::Index)nn, haveA = st.a.size() == 6 * (Eigen::Index)nn;
  const std::pair<const char*, const Eigen::VectorXd*> parts[3] = {
      {"u ", haveU ? &st.u : nullptr}, {"v ", haveV ? &st.v : nullptr}, {"a ", haveA ? &st.a : nullptr}};
  for (const auto& [tag, values] : parts)
    for (size_t i = 0; i < nodes.size() && values; ++i) {
      out += tag + std::to_string(s.nodes[(size_t)nodes[i]].nId);
      Reals(out, *values, nodes[i]);
      out += "\n";
    }
  for (const FrReaction& rc : st.reactions) {
    out += "r " + std::to_string(s.nodes[rc.nNode].nId) + " global";
    for (double x : rc.global) FrAppendReal(out, x);
    out += " local";
    for (double x : rc.local) FrAppendReal(out, x);
    out += "\n";
  }
}

std::string FrResultsTail(const FrResults& r) {
  std::string out;
  if (r.stop) {
    // Keeps the quoted text on one line and its closing quote unambiguous: double quotes inside
    // become single ones, line breaks become spaces.
    auto quoted = [](std::string x) {
      for (char& c : x)
        if (c == '"') c = '\'';
        else if (c == '\n' || c == '\r') c = ' ';
      return "\"" + x + "\"";
    };
    out += "stop step " + std::to_string(r.stop->nStep) + " place " + quoted(r.stop->strPlace) + " reason " +
           quoted(r.stop->strReason) + "\n";
    for (const FrStopHinge& h : r.stop->hinges)
      out += "stophinge " + std::to_string(h.nMember) + " " + std::to_string(h.nEnd) + " " + std::to_string(h.nComp) +
             (h.bFailed ? " E\n" : " C\n");
  }
  // Energy terms appear only for a history whose balance is marked valid; for others the line is
  // absent rather than zero.
  if (r.kind == FrAnalysisKind::kHistory && r.energy.bValid) {
    const FrEnergy& e = r.energy;
    out += "energy input";
    FrAppendReal(out, e.dInput);
    out += " kinetic";
    FrAppendReal(out, e.dKinetic);
    out += " damping";
    FrAppendReal(out, e.dDamping);
    out += " internal";
    FrAppendReal(out, e.dInternal);
    out += " hinge";
    FrAppendReal(out, e.dHinge);
    out += " strain";
    FrAppendReal(out, e.dStrain);
    out += " balance";
    FrAppendReal(out, e.dBalance);
    out += "\n";
  }
  out += "end\n";
  return out;
}

std::string FrResultsText(const FrStructure& s, const FrResults& r, const std::vector<bool>* written) {
  const std::vector<int> nodes = FrWrittenNodes(s, written);   // in the model's order
  std::string out = FrResultsHead(s, r, nodes.size(), r.steps.size());
  for (size_t k = 0; k < r.steps.size(); ++k) FrAppendStepText(out, s, nodes, k, r.steps[k]);
  return out + FrResultsTail(r);
}

std::string FrModesText(const FrStructure& s, const FrModes& m) {
  std::string out;
  const int nn = (int)s.nodes.size();
  out += "zyn-frame modes 1\n";
  out += "modes " + std::to_string(m.modes.size()) + " nodes " + std::to_string(nn) + " mass X";
  FrAppendReal(out, m.dTotalMassX);
  out += " Y";
  FrAppendReal(out, m.dTotalMassY);
  out += "\n";
  for (size_t k = 0; k < m.modes.size(); ++k) {
    const FrMode& md = m.modes[k];
    // Modes are numbered from 1 in the text, while the steps of the results text count from 0.
    out += "mode " + std::to_string(k + 1) + " period";
    FrAppendReal(out, md.dPeriod);
    out += " frequency";
    FrAppendReal(out, md.dFrequency);
    out += " omega";
    FrAppendReal(out, md.dOmega);
    out += " gammaX";
    FrAppendReal(out, md.dGammaX);
    out += " massX";
    FrAppendReal(out, md.dMassX);
    out += " ratioX";
    FrAppendReal(out, md.dRatioX);
    out += " gammaY";
    FrAppendReal(out, md.dGammaY);
    out += " massY";
    FrAppendReal(out, md.dMassY);
    out += " ratioY";
    FrAppendReal(out, md.dRatioY);
    out += "\n";
    // A shape of another size gets no phi lines, but the mode's own line above stays, so the count
    // in the head still holds.
    if (md.shape.size() != 6 * (Eigen::Index)nn) continue;
    for (int n = 0; n < nn; ++n) {
      out += "phi " + std::to_string(s.nodes[n].nId);
      Reals(out, md.shape, n);
      out += "\n";
    }
  }
  out += "end\n";
  return out;
}
