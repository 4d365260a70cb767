// CTBPostDgnBeamKindDS: the concrete beam and wall-beam max tables' shared
// layout and record: fourteen fields (member, story, level, the five
// checks' value and limit, the hidden story sequence), the T_RBEM_ELSE of
// the current member, reinforcement ratios shown in per cent, the span
// ratio's columns and note row only with the extended check option.
#pragma once

#include "TDesignResult.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

namespace TBDgnBeamKind {

inline constexpr TBResultColumn kColumns[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_NEW_X", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_X_g", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_V", 2, DBU_FORCE, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_V_g", 2, DBU_FORCE, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_v_t", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_v_t_g", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_B", 2, 0, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_NEW_B_g", 2, 0, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};

// The preference callback both tables register.
void PrefInfo(CArray<STBPrefItem>* pItems);

extern const TBDgnMaxLayout kLayout;

}  // namespace TBDgnBeamKind

class CTBPostDgnBeamKindDS : public CTBPostDgnMaxDS {
 public:
  using CTBPostDgnMaxDS::CTBPostDgnMaxDS;
  const T_RBEM_ELSE& GetResult() const { return m_rec; }

 protected:
  void InitResult() override { m_rec.Initialize(); }
  double CheckValue(int nField) const override;

  T_RBEM_ELSE m_rec;
};
