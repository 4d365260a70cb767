/*
 * Sets up the seismic grade table by physical member and decides which grade cells a part may
 * edit. The constructor passes the columns and rule to the base class and refills the registered
 * default texts; CellsOfPart goes from part to physical member to material type.
 */
#include "tables/model/factors/CTBPLfeg.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPLfeg, CTBCommonWnd)

namespace {

using T_PLfeg = CTBPLfeg::TableBase;
using namespace TBSeismicGrades;

constexpr T_PLfeg::Column kColumns_PLfeg[] = {
    CTBPLfeg::KeyColumn(TBC_DISABLED), CTBPLfeg::MemberColumn(TBC_DISABLED),
    kGradeColumns[0], kGradeColumns[1], kGradeColumns[2], kGradeColumns[3], kGradeColumns[4], kGradeColumns[5],
};
static_assert(std::size(kColumns_PLfeg) == CTBPLfeg::ID_COUNT);

constexpr STBPhysPartRule kRule_PLfeg = {AcceptsMember, "IDS_TB_LFEG_Wrong_MemberType", "IDB_TB_PREVIEW_Lfeg"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLfeg, s_reg_PLfeg, T_PLfeg::PrefInfoOf<kColumns_PLfeg>);

CTBPLfeg::CTBPLfeg() : CTBGradeTable(PartSetup(&s_reg_PLfeg, kColumns_PLfeg), kRule_PLfeg) {
  // The default texts: concrete, steel and SRC for the inner grades and
  // again for the structure grades, and an empty seventh.
  CStringArray& texts = *s_reg_PLfeg.GetDefaultColTexts();
  // The registration object is shared by all instances, so without this each new table would
  // append seven more texts.
  texts.RemoveAll();
  for (int i = 0; i < 2; ++i)
    for (const char* k : {"IDS_TB_LFEG_GRAD_SP_1", "IDS_TB_LFEG_INTS_9", "IDS_TB_LFEG_INTS_9"})
      texts.Add(CMsgDll::LoadStr(k));
  texts.Add("");
}

BOOL CTBPLfeg::CellsOfPart(UINT nKey, SCells& cells) {
  CClassPrel* pPrel = Prel();
  CClassPMemb* pPMemb = PMemb();
  const UINT nPMemb = PMembOf(nKey);
  T_PMEMB_D memb;
  // On FALSE the caller's cells are left as they were.
  if (!pPrel || pPrel->GetCount() < 1 || !pPMemb || !nPMemb || !pPMemb->Get(nPMemb, memb)) return FALSE;
  const CString type = pPMemb->GetMatlType(nPMemb);
  cells = CellsOf(memb.nType, 0, type.GetString());
  return TRUE;
}
