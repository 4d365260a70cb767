// What the line-load tables share beyond their template: the load-type and
// direction lists, the Projection rule and the Unit text.
#include "tables/model/loads/CTBLineLoadTable.h"

#include "CDBDoc.h"
#include "CUnitCtrl.h"

namespace TBLineLoad {

namespace {
constexpr STBChoice kTypeItems[] = {{LT_CONC_FORCE, "IDS_TB_LNLD_Concentrated_Forces"},
                                    {LT_CONC_MOMENT, "IDS_TB_LNLD_Concentrated_Moments_Torsions"},
                                    {LT_UNIF_FORCE, "IDS_TB_LNLD_Uniform_Loads"},
                                    {LT_UNIF_MOMENT, "IDS_TB_LNLD_Uniform_Moments_Torsions"}};
constexpr STBChoice kDirItems[] = {{LD_LOCAL_X, "IDS_TB_LNLD_Local_x"},  {LD_LOCAL_Y, "IDS_TB_LNLD_Local_y"},
                                   {LD_LOCAL_Z, "IDS_TB_LNLD_Local_z"},  {LD_GLOBAL_X, "IDS_TB_LNLD_Global_X"},
                                   {LD_GLOBAL_Y, "IDS_TB_LNLD_Global_Y"}, {LD_GLOBAL_Z, "IDS_TB_LNLD_Global_Z"}};
}  // namespace

const STBChoiceList kLoadTypes{kTypeItems, TBCase::Exact, -1, TRUE};
const STBChoiceList kDirections{kDirItems, TBCase::Exact, -1, TRUE};

// Offers the two force types for choosing. The moment types stay in kLoadTypes, so LoadTypeOf
// still recognises a cell that holds one.
CString OfferedLoadTypes() {
  return CMsgDll::LoadStr("IDS_TB_LNLD_Concentrated_Forces") + "\n" + CMsgDll::LoadStr("IDS_TB_LNLD_Uniform_Loads") +
         "\n";
}

// Gives -1 for an unknown text, whatever CodeOf left in n.
int LoadTypeOf(const CString& text) {
  int n = -1;
  return TBChoices::CodeOf(kLoadTypes, text, n) ? n : -1;
}

// texts[0] is the load type, texts[1] the direction; the result is 1 where a projection applies,
// else 0.
uint64_t ProjectionRule(const CString* texts) {
  int nDir = -1;
  // The wall table shows local z under a text that kDirections lacks, so it is mapped by hand and
  // both texts follow the same rule.
  if (!TBChoices::CodeOf(kDirections, texts[1], nDir) && texts[1] == CMsgDll::LoadStr("IDS_TB_DIR_NORMAL"))
    nDir = LD_LOCAL_Z;
  return ProjectionApplies(LoadTypeOf(texts[0]), nDir) ? 1 : 0;
}

// Every row asks: the four texts are made once per unit system.
CString UnitText(int nLoadType) {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc || nLoadType < 1 || nLoadType > 4) return CString();
  static int s_nForce = -1, s_nLength = -1;
  static CString s_texts[4];
  const CUnitCtrl* pUnits = pDoc->GetUnitCtrl();
  // A change of either unit refills all four texts, so later calls for another load type need no
  // second test.
  if (pUnits->GetForceUnit() != s_nForce || pUnits->GetLengthUnit() != s_nLength) {
    s_nForce = pUnits->GetForceUnit();
    s_nLength = pUnits->GetLengthUnit();
    // Type t sits at index t - 1: type 4 is s_texts[3]. The range test above keeps the index in
    // bounds.
    for (int t = 1; t <= 4; ++t) pUnits->GetUnitSystem(T_LNLD_D::UnitOfType(t), s_texts[t - 1]);
  }
  return s_texts[nLoadType - 1];
}

}  // namespace TBLineLoad
