// CTBMpffHan1: the levels per force component (N, M, V) of the frequent,
// moderate and rare earthquake (levels up to 3), one row per member part;
// CTBMpffHan2 shows the single levels of the same records.
//
// The three components of an earthquake level share its switch: it is on
// when at least one of them has a level, off when all three read as no
// level. A cell the user left alone counts with what it shows.
#pragma once

#include "tables/model/design_params/CTBPerfLevelTable.h"

class CTBMpffHan1 : public CTBPerfLevelTable {
  DECLARE_DYNCREATE(CTBMpffHan1)
 public:
  enum {
    ID_KEY = 0,
    ID_MEMBER = 1,
    ID_FREQ_N = 2, ID_FREQ_M, ID_FREQ_V,
    ID_MIDD_N, ID_MIDD_M, ID_MIDD_V,
    ID_SCAR_N, ID_SCAR_M, ID_SCAR_V,
    ID_COUNT
  };
  static constexpr int kHighest = 3;
  // Switch and component levels of each earthquake level.
  static constexpr int T_MPFF_D::* kSet[3] = {&T_MPFF_D::nFreqSet, &T_MPFF_D::nMiddSet, &T_MPFF_D::nScarSet};
  static constexpr int T_MPFF_D::* kLevel[3][3] = {
      {&T_MPFF_D::nFreqLevelN, &T_MPFF_D::nFreqLevelM, &T_MPFF_D::nFreqLevelV},
      {&T_MPFF_D::nMiddLevelN, &T_MPFF_D::nMiddLevelM, &T_MPFF_D::nMiddLevelV},
      {&T_MPFF_D::nScarLevelN, &T_MPFF_D::nScarLevelM, &T_MPFF_D::nScarLevelV}};

  CTBMpffHan1();

  // Component C (N, M, V) of earthquake level E: the first component read
  // sets the switch, the others switch it on when they have a level.
  template <int E, int C>
  static void ReadComponent(TableBase& t, const CString& s, UINT&, T_MPFF_D& r);

 protected:
  void BeginRowRead() override;
  void EndRowRead(T_MPFF_D& rec) override;
  void AdjustEditedRecord(T_MPFF_D& rec) override { TBPerfLevels::ApplyByForceRule(rec); }

 private:
  // What the row being read gave each earthquake level.
  struct Quake {
    BOOL bRead = FALSE;     // a component was read
    int nStoredSet = 0;     // the switch before the first one was
    unsigned nRead = 0;     // bit C: component C was read
    unsigned nHas = 0;      // bit C: it read as a level
  };
  Quake m_quakes[3];
};

template <int E, int C>
void CTBMpffHan1::ReadComponent(TableBase& t, const CString& s, UINT&, T_MPFF_D& r) {
  auto& self = static_cast<CTBMpffHan1&>(t);
  int nSet = 0, nLevel = 0;
  if (!TBPerfLevels::ParseLevelText(s, kHighest, nSet, nLevel))
    t.RefuseText(TBPerfLevelColumns::UnknownLevel(t.ReadingColumnTitle(), s));
  r.*kLevel[E][C] = nLevel;
  Quake& q = self.m_quakes[E];
  int& nSwitch = r.*kSet[E];
  if (!q.bRead) {
    q.bRead = TRUE;
    q.nStoredSet = nSwitch;
    nSwitch = nSet;
  } else if (nSet) {
    nSwitch = 1;
  }
  q.nRead |= 1u << C;
  if (nSet) q.nHas |= 1u << C;
}
