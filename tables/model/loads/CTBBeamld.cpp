#include "tables/model/loads/CTBBeamld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBBeamld, CTBCommonWnd)

namespace {

CString AllDirections() { return TBChoices::Items(TBLineLoad::kDirections); }
BOOL Accepts(int t) { return t == MT_BEAM || t == MT_SBEAM; }

constexpr auto kColumns = LineLoadColumns<CTBBeamld>({.nDecimals = 2, .bOwnFormat = TRUE, .pfnDirections = AllDirections});

constexpr STBLineLoadTraits kTraits{LK_BEAM, Accepts, "IDS_TB_LOAD_NOT_BEAM_TYPE", {.nColID = LL_LOADCASE, .nMask = 7, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBBeamld, s_reg, CTBBeamld::TableBase::PrefInfoOf<kColumns>, CTBBeamld::TableBase::DefaultTexts(kColumns));

CTBBeamld::CTBBeamld() : CTBLineLoadTable(&s_reg, kColumns, kTraits) {}
