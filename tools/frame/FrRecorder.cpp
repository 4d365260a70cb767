/*
 * Copies what each element holds into plain vectors, one entry per element in the structure's
 * order, and writes those vectors out as lines of text. FrRecorder piles up such copies step by
 * step, so a record stays as it was when the elements move on. The text is a head, one block per
 * step and a closing "end".
 */
#include "FrRecorder.h"

#include "FrBeam.h"
#include "FrLink.h"
#include "FrResults.h"
#include "FrShell.h"

FrElementStep FrElementState(const FrStructure& s) {
  FrElementStep step;
  const size_t n = s.elements.size();
  step.forces.resize(n);
  step.hinges.resize(n);
  step.cells.resize(n);
  for (size_t e = 0; e < n; ++e) {
    const FrElement* el = s.elements[e].get();
    std::vector<double>& f = step.forces[e];
    // The concrete type decides which values are read. An element of another kind keeps an empty
    // entry, so that index e means the same element in all three vectors.
    if (const auto* b = dynamic_cast<const FrBeam*>(el)) {
      f.assign(b->EndForces().data(), b->EndForces().data() + 12);
    } else if (const auto* l = dynamic_cast<const FrLink*>(el)) {
      f.assign(l->Forces().data(), l->Forces().data() + 6);
      f.insert(f.end(), l->Deformations().data(), l->Deformations().data() + 6);
    } else if (const auto* sh = dynamic_cast<const FrShell*>(el)) {
      f.assign(sh->LocalForces().data(), sh->LocalForces().data() + 24);
      if (sh->HasWallLaw())
        for (int g = 0; g < 4; ++g) {
          // Six values for each of four points, appended in turn: point 2 starts at position 12 of
          // the 24.
          const Eigen::Vector3d eps = sh->WallStrains(g), N = sh->WallForces(g);
          step.cells[e].insert(step.cells[e].end(), {eps(0), eps(1), eps(2), N(0), N(1), N(2)});
        }
    }
    el->Hinges(step.hinges[e]);
  }
  return step;
}

void FrRecorder::Record(const FrStructure& s) { m_steps.push_back(FrElementState(s)); }

// The step count stands in the head, so a caller writing steps one at a time must know it
// beforehand.
std::string FrRecorderHead(const FrStructure& s, size_t steps) {
  std::string out = "zyn-frame elements 1\n";
  out += "elements " + std::to_string(s.elements.size()) + " steps " + std::to_string(steps) + "\n";
  for (size_t e = 0; e < s.elements.size(); ++e)
    out += "element " + std::to_string(e) + " " + s.elements[e]->Kind() + " " +
           std::to_string(s.elements[e]->ModelKey()) + "\n";
  return out;
}

void FrAppendElementStep(std::string& out, size_t k, const FrElementStep& st) {
  out += "step " + std::to_string(k) + "\n";
  for (size_t e = 0; e < st.forces.size(); ++e) {
    // The element's index is on each line, so leaving out an empty entry shifts nothing for a
    // reader.
    if (st.forces[e].empty()) continue;
    out += "f " + std::to_string(e);
    for (double v : st.forces[e]) FrAppendReal(out, v);
    out += "\n";
  }
  for (size_t e = 0; e < st.cells.size(); ++e) {
    if (st.cells[e].empty()) continue;
    out += "w " + std::to_string(e);
    for (double v : st.cells[e]) FrAppendReal(out, v);
    out += "\n";
  }
  for (size_t e = 0; e < st.hinges.size(); ++e)
    for (const FrHingeReport& h : st.hinges[e]) {
      out += "h " + std::to_string(e) + " " + std::to_string(h.nEnd) + " " + std::to_string(h.nComp);
      FrAppendReal(out, h.dForce);
      FrAppendReal(out, h.dDeformation);
      out += " " + std::to_string(h.nState) + "\n";
    }
}

std::string FrRecorderText(const FrStructure& s, const FrRecorder& r) {
  std::string out = FrRecorderHead(s, r.Steps().size());
  for (size_t k = 0; k < r.Steps().size(); ++k) FrAppendElementStep(out, k, r.Steps()[k]);
  return out + "end\n";
}
