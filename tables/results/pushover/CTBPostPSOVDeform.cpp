#include "tables/results/pushover/CTBPostPSOVDeform.h"

#include "CPostCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr const char* kComps[6] = {"IDS_TB_POSTDISP_DX", "IDS_TB_POSTDISP_DY", "IDS_TB_POSTDISP_DZ",
                                   "IDS_TB_POSTDISP_RX", "IDS_TB_POSTDISP_RY", "IDS_TB_POSTDISP_RZ"};
// The values carry no unit kind in this table.
constexpr int kNoUnits[6] = {};
constexpr TBPSOVNodeColumns kColumns = PSOVNodeColumns(kComps, kNoUnits, 6);

constexpr TBPSOVNodeDesc kDesc{100, kColumns, "IDS_TB_IEHG_DEFORM", false,
                                 PSOVReadNode<T_DISP_D, &CPostCtrl::GetDispWithStep>};

void PrefItems(CArray<STBPrefItem>* pItems) { TBResultColumns::AppendPrefItems(kColumns, pItems); }

}  // namespace

TB_RESULT_REGISTRATION(CTBPostPSOVDeform, s_reg, PrefItems);
static CTBPostIndexRegistration s_index({100}, [](int) -> CTBPostDS* { return new CTBPostPSOVDeform; });

CTBPostPSOVDeform::CTBPostPSOVDeform() : CTBPostPSOVNodeDS(kDesc) {}

CString CTBPostPSOVDeform::RegisteredName() const { return s_reg.GetTableName(); }
