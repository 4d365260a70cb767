// Steel-reinforced-concrete columns of the sample: the four corner columns
// of B1, 1F and 2F take the encased section SRC900 in the composite
// material; in B1 and 1F two inner columns take a concrete-filled box and
// one a concrete-filled pipe. The strong-column-weak-beam settings record
// asks the check with the required beam steel.
#include <string>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

T_SECT_D Filled(const char* name, const char* outline, const char* tube, std::vector<double> outer,
                std::vector<double> steel) {
  T_SECT_D s;
  s.strName = name;
  s.nMatlKind = 3;
  s.nCategory = 2;
  s.part1.strShape = outline;
  s.part1.base2.strShapeCode = tube;
  for (size_t i = 0; i < outer.size(); ++i) s.part1.base1.dDim[i] = outer[i];
  for (size_t i = 0; i < steel.size(); ++i) s.part1.base2.dDim[i] = steel[i];
  return s;
}

// The section of that name, stored on first need.
UINT SectionKey(CClassSect& sect, const T_SECT_D& s) {
  if (const UINT k = DBKeyByName(sect, s.strName.GetString())) return k;
  const UINT k = sect.GetNewKey();
  sect.LoadRecord(k, s);
  return k;
}

}  // namespace

bool SampleSrcColumn(DB_CDataBase& db, const std::string& story, int i, int j, int nx, int ny, UINT& nSect,
                     UINT& nMatl) {
  const bool bLow = story == "B1" || story == "1F";
  if (!bLow && story != "2F") return false;
  CClassSect& sect = *db.Get<CClassSect>();
  const bool bCorner = (i == 0 || i == nx - 1) && (j == 0 || j == ny - 1);
  // The filled box's walls are thin for its width: its width-thickness
  // check fails, as a design office would see it on a first run.
  if (bCorner) nSect = DBKeyByName(sect, "SRC900");
  else if (bLow && j == 1 && (i == 1 || i == nx - 2))
    nSect = SectionKey(sect, Filled("FB700x12", "FB", "B", {0.7, 0.7}, {0.7, 0.7, 0.012, 0.012}));
  else if (bLow && j == ny - 2 && i == 1) nSect = SectionKey(sect, Filled("FP700x16", "FP", "P", {0.7}, {0.7, 0.016}));
  else return false;
  nMatl = DBKeyByName(*db.Get<CClassMatl>(), "SRC Q355+C50");
  return nSect && nMatl;
}

void AddSampleSrcColumns(DB_CDataBase& db) {
  T_SCCT_D scct;
  db.Get<CClassScct>()->LoadRecord(CClassScct::RECORD_KEY, scct);
}
