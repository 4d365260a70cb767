#include "tables/results/design/CTBPostDgnPerformResultCapaCon.h"

#include "CPostCtrl4PerformDgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

void PrefInfo_DgnPerformResultCapaCon(CArray<STBPrefItem>* pItems) {
  CTBPostDgnPerformCapaDS::AppendPrefItems(3, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnPerformResultCapaCon, s_reg_DgnPerformResultCapaCon, PrefInfo_DgnPerformResultCapaCon);
static CTBPostIndexRegistration s_index_DgnPerformResultCapaCon({184}, [](int) -> CTBPostDS* {
  return new CTBPostDgnPerformResultCapaCon;
});

namespace {

const CString& Name_DgnPerformResultCapaCon() { return s_reg_DgnPerformResultCapaCon.GetTableName(); }
constexpr int kTypes_DgnPerformResultCapaCon[] = {101, 201, 204, 205, 206, 209, 210, 301};
constexpr const char* kNotes_DgnPerformResultCapaCon[] = {
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC1", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC2", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC3",
    "IDS_TB_POSTDGN_PERFORM_RESULT_DESC4", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC5", "IDS_TB_POSTDGN_PERFORM_RESULT_DESC6"};
const TBPerformCapaDesc kDesc_DgnPerformResultCapaCon{
    184, 3, "C", kTypes_DgnPerformResultCapaCon, kNotes_DgnPerformResultCapaCon, &Name_DgnPerformResultCapaCon};

}  // namespace

CTBPostDgnPerformResultCapaCon::CTBPostDgnPerformResultCapaCon()
    : CTBPostDgnPerformCapaDS(kDesc_DgnPerformResultCapaCon) {}

int CTBPostDgnPerformResultCapaCon::ReadResult(UINT nMemb) { return m_pPerform->ReadPerformDesignCapaCon(nMemb, m_rec); }
