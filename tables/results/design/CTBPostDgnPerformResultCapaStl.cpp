#include "tables/results/design/CTBPostDgnPerformResultCapaStl.h"

#include "CPostCtrl4PerformDgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

void PrefInfo_DgnPerformResultCapaStl(CArray<STBPrefItem>* pItems) {
  CTBPostDgnPerformCapaDS::AppendPrefItems(5, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnPerformResultCapaStl, s_reg_DgnPerformResultCapaStl, PrefInfo_DgnPerformResultCapaStl);
static CTBPostIndexRegistration s_index_DgnPerformResultCapaStl({185}, [](int) -> CTBPostDS* {
  return new CTBPostDgnPerformResultCapaStl;
});

namespace {

const CString& Name_DgnPerformResultCapaStl() { return s_reg_DgnPerformResultCapaStl.GetTableName(); }
constexpr int kTypes_DgnPerformResultCapaStl[] = {101, 201, 204, 205, 206};
constexpr const char* kNotes_DgnPerformResultCapaStl[] = {
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC1",  "IDS_TB_POSTDGN_PERFORM_RESULT_DESC2",
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC3",  "IDS_TB_POSTDGN_PERFORM_RESULT_DESC4",
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC5",  "IDS_TB_POSTDGN_PERFORM_RESULT_DESC6",
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC_f", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC_fr",
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC_fs", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC_Ratio"};
const TBPerformCapaDesc kDesc_DgnPerformResultCapaStl{
    185, 5, "S", kTypes_DgnPerformResultCapaStl, kNotes_DgnPerformResultCapaStl, &Name_DgnPerformResultCapaStl};

}  // namespace

CTBPostDgnPerformResultCapaStl::CTBPostDgnPerformResultCapaStl()
    : CTBPostDgnPerformCapaDS(kDesc_DgnPerformResultCapaStl) {}

int CTBPostDgnPerformResultCapaStl::ReadResult(UINT nMemb) { return m_pPerform->ReadPerformDesignCapaStl(nMemb, m_rec); }
