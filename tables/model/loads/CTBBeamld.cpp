/*
 * Sets up the shared line-load table for beams: the columns, accepted member types and load-case
 * filter are compile-time constants that the constructor passes to the base class, which supplies
 * the row handling.
 */
#include "tables/model/loads/CTBBeamld.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBBeamld, CTBCommonWnd)

namespace {

CString AllDirections_Beamld() { return TBChoices::Items(TBLineLoad::kDirections); }
BOOL Accepts_Beamld(int t) { return t == MT_BEAM || t == MT_SBEAM; }

// The direction list is given as a function, so its texts are built when it is called and not in
// this constant.
constexpr auto kColumns_Beamld =
    LineLoadColumns<CTBBeamld>({.nDecimals = 2, .bOwnFormat = TRUE, .pfnDirections = AllDirections_Beamld});

constexpr STBLineLoadTraits kTraits_Beamld{LK_BEAM, Accepts_Beamld, "IDS_TB_LOAD_NOT_BEAM_TYPE", {.nColID = LL_LOADCASE, .nMask = 7, .bNoneIsCase0 = TRUE}, &TBLineLoad::kDirections, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBBeamld, s_reg_Beamld, CTBBeamld::TableBase::PrefInfoOf<kColumns_Beamld>,
                      CTBBeamld::TableBase::DefaultTexts(kColumns_Beamld));

CTBBeamld::CTBBeamld() : CTBLineLoadTable(&s_reg_Beamld, kColumns_Beamld, kTraits_Beamld) {}
