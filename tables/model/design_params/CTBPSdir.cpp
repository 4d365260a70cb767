/*
 * Sets up the slab direction table by physical member and gives the shared base the part key for a
 * row whose Key is empty or "0", found from the physical member number.
 */
#include "tables/model/design_params/CTBPSdir.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPSdir, CTBCommonWnd)

namespace {

constexpr auto kColumns_PSdir = CTBPSdir::Columns(TBC_DISABLED);
static_assert(kColumns_PSdir.size() == CTBPSdir::ID_COUNT);
constexpr STBDesignParamSettings kSettings_PSdir = {FALSE, FALSE, FALSE, TRUE, &CTBPSdir::kAngleFollowsType};

}  // namespace

TB_TABLE_REGISTRATION(CTBPSdir, s_reg_PSdir, CTBPSdir::TableBase::PrefInfoOf<kColumns_PSdir>,
                      CTBPSdir::TwinDefaultTexts(kColumns_PSdir));

CTBPSdir::CTBPSdir() : CTBSdirTable(&s_reg_PSdir, kColumns_PSdir, kSettings_PSdir) {}

BOOL CTBPSdir::PartOfMemberText(const CString& strText, UINT& nKey) {
  if (!ValidateCellText(strText, ID_MEMBER)) return FALSE;
  CString text = strText;
  // atol reads leading digits only, so a formula has to become its value first.
  ConvertFormulaToValue(text);
  CClassPrel* pPrel = Prel();
  CClassMemb* pMemb = Memb();
  if (!pPrel || !pMemb) return FALSE;
  // The parts of the physical member whose model member is a slab.
  std::vector<UINT> slabParts;
  for (UINT k : pPrel->GetKeysOfPMemb((UINT)std::atol(text))) {
    const T_PREL_D* p = pPrel->Find(k);
    const T_MEMB_D* m = p ? pMemb->Find(p->nMembK) : nullptr;
    if (m && TBSdirParam::kRule(m->nType, CString())) slabParts.push_back(k);
  }
  // A physical member with slab part 21 and one part that is no slab gives 21; with no slab part
  // or several, the text is refused.
  if (slabParts.size() == 1) {
    nKey = slabParts[0];
    return TRUE;
  }
  return RefuseNaming("IDS_TB_SDIR_PMEMB_PARTS", text);
}
