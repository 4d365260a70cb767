/*
 * Sets up the direction table by member and part, and turns a Member text into a part key. Rows
 * without a key reach PartOfMemberText through ValidateRowTexts or AddRecord of the shared base.
 * The key it finds decides which part gets the record, so a text that fits several parts or none
 * is refused.
 */
#include "tables/model/design_params/CTBSdir.h"

#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSdir, CTBCommonWnd)

namespace {

// The Member column shows texts ("12 - 1/2"), aligned left.
constexpr auto kColumns_Sdir = [] {
  auto cols = CTBSdir::Columns<TRUE>(TBC_DISABLED);
  cols[CTBSdir::ID_MEMBER].nKind = TBKind::Text;
  cols[CTBSdir::ID_MEMBER].nFlags |= TBC_LEFT;
  cols[CTBSdir::ID_MEMBER].pref = {TBKind::Text, 2, 0, 100};
  return cols;
}();
static_assert(kColumns_Sdir.size() == CTBSdir::ID_COUNT);
constexpr STBDesignParamSettings kSettings_Sdir = {TRUE, TRUE, FALSE, TRUE, &CTBSdir::kAngleFollowsType};

}  // namespace

TB_TABLE_REGISTRATION(CTBSdir, s_reg_Sdir, CTBSdir::TableBase::PrefInfoOf<kColumns_Sdir>,
                      CTBSdir::PartDefaultTexts(kColumns_Sdir));

CTBSdir::CTBSdir() : CTBSdirTable(&s_reg_Sdir, kColumns_Sdir, kSettings_Sdir) {}

BOOL CTBSdir::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

BOOL CTBSdir::PartOfMemberText(const CString& strText, UINT& nKey) {
  CString text = strText;
  ConvertFormulaToValue(text);
  CString number = text, part;
  const int nSep = text.Find(" - ");
  // In "12 - 1/2" the separator is found at 2, giving number "12" and part "1/2"; without a
  // separator the whole text is the number.
  if (nSep > 0) {
    number = text.Left(nSep);
    part = text.Mid(nSep + 3);
  }
  if (!ValidateCellText(number, ID_MEMBER)) return FALSE;
  CClassMemb* pMemb = Memb();
  CClassPrel* pPrel = Prel();
  if (!pMemb || !pPrel) return FALSE;
  const std::vector<UINT> parts = pPrel->GetKeysOfMemb(pMemb->GetMembKeyByNo((UINT)std::atol(number)));
  if (!part.IsEmpty()) {
    // The part is compared with what PartText gives, so it has to be written in exactly that form.
    for (UINT k : parts)
      if (PartText(k) == part) {
        nKey = k;
        return TRUE;
      }
    return RefuseNaming("IDS_TB_SDIR_PART_UNKNOWN", text);
  }
  // A plain number is enough only for a member with one part; with several, the user has to name
  // the part as well.
  if (parts.size() == 1) {
    nKey = parts[0];
    return TRUE;
  }
  return RefuseNaming(parts.empty() ? "IDS_TB_SDIR_MEMBER_NO_PART" : "IDS_TB_SDIR_MEMBER_DIVIDED", text);
}
