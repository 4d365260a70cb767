/*
 * Sets up the seismic grade table of member parts. The constructor passes the columns and member
 * rule to CTBGradeTable and fills the default texts; CellsOfPart goes from a part to its member,
 * then to the section or material, and has CellsOf turn these into cells.
 */
#include "tables/model/factors/CTBLfeg.h"

#include <iterator>

#include "CClassMatl.h"
#include "CClassSect.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLfeg, CTBCommonWnd)

namespace {

using T_Lfeg = CTBLfeg::TableBase;
using namespace TBSeismicGrades;

constexpr T_Lfeg::Column kColumns_Lfeg[] = {
    CTBLfeg::KeyColumn(TBC_DISABLED), CTBLfeg::MemberColumn(TBC_DISABLED), CTBLfeg::PartColumn(),
    kGradeColumns[0],                 kGradeColumns[1],                    kGradeColumns[2],
    kGradeColumns[3],                 kGradeColumns[4],                    kGradeColumns[5],
};
static_assert(std::size(kColumns_Lfeg) == CTBLfeg::ID_COUNT);

constexpr STBPartRule kRule_Lfeg = {AcceptsMember, "IDS_TB_LFEG_Wrong_MemberType", TRUE, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfeg, s_reg_Lfeg, T_Lfeg::PrefInfoOf<kColumns_Lfeg>);

CTBLfeg::CTBLfeg() : CTBGradeTable(PartSetup(&s_reg_Lfeg, kColumns_Lfeg), kRule_Lfeg) {
  // The default texts: a leading "0", then concrete, steel and SRC for the
  // inner grades and again for the structure grades.
  CStringArray& texts = *s_reg_Lfeg.GetDefaultColTexts();
  // The array belongs to the registration, which all CTBLfeg objects share, so without clearing it
  // a second table would leave 14 texts instead of 7.
  texts.RemoveAll();
  texts.Add("0");
  for (int i = 0; i < 2; ++i)
    for (const char* k : {"IDS_TB_LFEG_GRAD_SP_1", "IDS_TB_LFEG_INTS_9", "IDS_TB_LFEG_INTS_9"})
      texts.Add(CMsgDll::LoadStr(k));
}

BOOL CTBLfeg::CellsOfPart(UINT nKey, SCells& cells) {
  CClassPrel* pPrel = Prel();
  CClassMemb* pMemb = Memb();
  CDataBase* pDB = GetDB();
  const T_PREL_D* pPart = PartOf(nKey);
  T_MEMB_D memb;
  if (!pPrel || pPrel->GetCount() < 1 || !pMemb || !pDB || !pPart || !pMemb->Get(pPart->nMembK, memb)) return FALSE;
  // A wall's property is a thickness, never a section.
  T_SECT_D sect;
  // Stays 0 when the member type has no section, the section is not found or its kind is 0; only
  // then is the applied material looked up.
  const int nSectKind =
      CClassMemb::HasSection(memb.nType) && pDB->Get<CClassSect>()->Get(memb.nPropK, sect) ? sect.nMatlKind : 0;
  UINT nMatlKey = 0;
  int nFromStory = 0;
  T_MATL_D matl;
  const BOOL bMatl = nSectKind == 0 &&
                     pMemb->GetAppliedMatlKey(pPart->nMembK, nMatlKey, nFromStory, nullptr, nullptr,
                                              static_cast<const T_MCTL_D*>(nullptr), nullptr) &&
                     pDB->Get<CClassMatl>()->Get(nMatlKey, matl);
  // Without a material the type goes in as a null pointer, not as an empty text.
  cells = CellsOf(memb.nType, nSectKind, bMatl ? matl.strType.GetString() : nullptr);
  return TRUE;
}
