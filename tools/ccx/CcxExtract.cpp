#include "CcxExtract.h"

#include <cmath>
#include <cstdlib>
#include <set>

using nlohmann::json;

namespace {

// The output (1..n) of a peak time; 0 is the rest state, never printed.
int OutputAt(double t) { return (int)std::lround(t / CcxGroundMotion::kStep); }

// The outputs k - 1, k, k + 1 that the run printed (the differences at k
// need them).
void AddAround(int k, std::set<int>& outputs) {
  for (int i = k - 1; i <= k + 1; ++i)
    if (i >= 1 && i <= CcxGroundMotion::Count()) outputs.insert(i);
}

}  // namespace

BOOL CcxExtract(const CcxDeck& deck, int nHistory, const CcxDat& run, const std::vector<std::string>& lines,
                const json& entry, std::string& out, CString& strError) {
  const char* name = CcxDeck::HistoryName(nHistory);
  const json* pCase = nullptr;
  for (const json& c : entry.at("cases"))
    if (c.at("type") == 5 && c.at("key") == nHistory + 1) pCase = &c;
  if (!pCase || !pCase->contains("reacSum") || !pCase->contains("raccl") || !pCase->contains("accl")) {
    strError.Format("%s: the results hold no summed reactions and accelerations to extract", name);
    return FALSE;
  }
  const json& sum = pCase->at("reacSum");
  std::set<int> forceOutputs, veloOutputs;
  for (int c = 0; c < 3; ++c)
    for (int side : {12, 18})
      if (const int k = OutputAt(sum.at(side + c).get<double>()); k >= 1) forceOutputs.insert(k);
  // The node of the largest relative acceleration along the ground motion,
  // and the outputs around its acceleration peaks, relative and absolute.
  const int dir = nHistory;
  int nNode = 0;
  double dLargest = -1;
  const std::set<int> shellOnly = deck.ShellOnlyNodes();   // no printed velocities
  for (const json& row : pCase->at("raccl")) {
    if (shellOnly.count(row.at(0).get<int>())) continue;
    const double a = std::max(std::fabs(row.at(1 + dir).get<double>()), std::fabs(row.at(7 + dir).get<double>()));
    if (a > dLargest) {
      dLargest = a;
      nNode = row.at(0).get<int>();
    }
  }
  for (const char* quantity : {"raccl", "accl"})
    for (const json& row : pCase->at(quantity))
      if (row.at(0) == nNode)
        for (int side : {13, 19}) AddAround(OutputAt(row.at(side + dir).get<double>()), veloOutputs);

  // Each output printed displacements, velocities and forces, after the
  // static cases' displacements and forces.
  const size_t nStatic = deck.StaticCases().size() * 2;
  auto block = [&](int k, int nKind) -> const CcxDat::Block& { return run.blocks[nStatic + (size_t)(k - 1) * 3 + nKind]; };
  auto line = [&](int no) -> const std::string& { return lines[(size_t)no - 1]; };
  out = "extract of the printed output of time history " + std::string(name) + ": support forces and the velocities of node " +
        std::to_string(nNode) + "\n";
  std::set<int> outputs(forceOutputs);
  outputs.insert(veloOutputs.begin(), veloOutputs.end());
  for (int k : outputs) {
    if (veloOutputs.count(k)) {
      const CcxDat::Block& b = block(k, 1);
      out += "\n" + line(b.nFirstLine) + "\n\n";
      const size_t before = out.size();
      for (int no = b.nFirstLine + 1; no <= b.nLastLine; ++no)
        if (std::atoi(line(no).c_str()) == nNode) out += line(no) + "\n";
      if (out.size() == before) {
        strError.Format("%s: no velocities of node %d printed at output %d", name, nNode, k);
        return FALSE;
      }
    }
    if (forceOutputs.count(k)) {
      const CcxDat::Block& b = block(k, 2);
      out += "\n";
      for (int no = b.nFirstLine; no <= b.nLastLine; ++no) out += line(no) + "\n";
    }
  }
  return TRUE;
}
