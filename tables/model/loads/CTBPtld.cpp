/*
 * Edits nodal forces and moments, each record tied to a static load case. The column table links
 * cells to fields of the record, and the constructor hands it to the node load base class with the
 * sort order and the case filter. The record key is not the node's key, so the base class is also
 * told which column names the node.
 */
#include "tables/model/loads/CTBPtld.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPtld, CTBCommonWnd)

namespace {

using T_Ptld = CTBPtld::TableBase;
using enum TBKind;

// Shared by the six value columns, so forces and moments start with the same format.
constexpr STBColPref kValuePref_Ptld{Real, 2, 3, 80};

// Entries must follow the ID_ enum, and the template index picks the slot of dValue: FX is slot 0
// in column 4, MZ is slot 5 in column 9.
constexpr T_Ptld::Column kColumns_Ptld[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T_Ptld::ReadKey,
     T_Ptld::WriteKey},
    CTBPtld::PointColumn("IDS_TB_Point", {Int, 2, 0, 50}),
    CTBPtld::StoryColumn("IDS_TB_Story", {Text, 2, 0, 100}),
    {"IDS_TB_LOAD_CASE", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "",
     T_Ptld::ReadCase<&T_PTLD_D::nStldK>, T_Ptld::WriteCase<&T_PTLD_D::nStldK>},
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 0>("IDS_TB_POSTDISP_FX", kValuePref_Ptld),
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 1>("IDS_TB_POSTDISP_FY", kValuePref_Ptld),
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 2>("IDS_TB_POSTDISP_FZ", kValuePref_Ptld),
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 3>("IDS_TB_POSTDISP_MX", kValuePref_Ptld),
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 4>("IDS_TB_POSTDISP_MY", kValuePref_Ptld),
    CTBPtld::ValueColumn<&T_PTLD_D::dValue, 5>("IDS_TB_POSTDISP_MZ", kValuePref_Ptld),
};
// Ten entries match ID_COUNT; swapped entries would still compile.
static_assert(std::size(kColumns_Ptld) == CTBPtld::ID_COUNT);

constexpr STBSortDef kSort_Ptld[] = {{CTBPtld::ID_KEY, 0, 0}};

// The cases of types D, L, W, E and EV; the none text names no case.
constexpr STBCaseColumn kCases_Ptld{.nColID = CTBPtld::ID_LOADCASE, .nMask = 0x1F};

}  // namespace

TB_TABLE_REGISTRATION(CTBPtld, s_reg_Ptld, T_Ptld::PrefInfoOf<kColumns_Ptld>, T_Ptld::DefaultTexts(kColumns_Ptld));

// New rows in the append row; the database numbers them (the key shown is
// the one the next keyless add gives).
CTBPtld::CTBPtld()
    : CTBNodeLoadTable(Setup{.pReg = &s_reg_Ptld,
                             .cols = kColumns_Ptld,
                             .sort = kSort_Ptld,
                             .nHeaderHeight = 36,
                             .bAppendRow = TRUE,
                             .nViewKey = VIEW_NODE,
                             .bKeylessAdd = TRUE,
                             .pCases = &kCases_Ptld},
                       ID_POINT) {}

CTBPtld::~CTBPtld() = default;
