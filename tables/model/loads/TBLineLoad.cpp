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

CString OfferedLoadTypes() {
  return CMsgDll::LoadStr("IDS_TB_LNLD_Concentrated_Forces") + "\n" + CMsgDll::LoadStr("IDS_TB_LNLD_Uniform_Loads") +
         "\n";
}

int LoadTypeOf(const CString& text) {
  int n = -1;
  return TBChoices::CodeOf(kLoadTypes, text, n) ? n : -1;
}

uint64_t ProjectionRule(const CString* texts) {
  int nDir = -1;
  if (!TBChoices::CodeOf(kDirections, texts[1], nDir) && texts[1] == CMsgDll::LoadStr("IDS_TB_DIR_NORMAL"))
    nDir = LD_LOCAL_Z;
  return ProjectionApplies(LoadTypeOf(texts[0]), nDir) ? 1 : 0;
}

CString UnitText(int nLoadType) {
  CString s;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (pDoc && nLoadType >= 1 && nLoadType <= 4) pDoc->GetUnitCtrl()->GetUnitSystem(T_LNLD_D::UnitOfType(nLoadType), s);
  return s;
}

}  // namespace TBLineLoad
