#include "tables/model/hinges/CTBHingeMulTable.h"

#include <array>
#include <cstdlib>

#include "CClassPMemb.h"
#include "framework/CTBColumnServices.h"
#include "framework/TBCellText.h"
#include "framework/TBHingeChoices.h"

namespace TBHingeMul {
namespace {
// The position of a key is the stored code in this list and the ones below: the constructor loads
// the texts in this order, WriteRow picks them by code and CodesOf turns a text back into its
// position. Moving or inserting an entry therefore changes what existing records show. In
// kDefList, for example, position 1 is the MPhiL text, and nDef == 1 is the case LayoutRows and
// CurveOf treat as having no J-end row.
const char* const kElemTypeList[] = {"IDS_TB_PHGE_ELEM_TYPE_BC", "IDS_TB_PHGE_ELEM_TYPE_WALL",
                                     "IDS_TB_PHGE_ELEM_TYPE_TRUSS", "IDS_TB_PHGE_ELEM_TYPE_GENERAL"};
const char* const kMatlList[] = {"IDS_TB_PHGE_PROP_RCSRC", "IDS_TB_PHGE_PROP_SteelSRC", "IDS_TB_PHGE_PROP_Masonry"};
const char* const kDefList[] = {"IDS_TB_PHGE_PROP_MTheta", "IDS_TB_PHGE_PROP_MPhiL", "IDS_TB_PHGE_PROP_MPhiD"};
const char* const kCompList[] = {"IDS_TB_PHGE_SKCV_DOF_Fx", "IDS_TB_PHGE_SKCV_DOF_Fy", "IDS_TB_PHGE_SKCV_DOF_Fz",
                                 "IDS_TB_PHGE_SKCV_DOF_Mx", "IDS_TB_PHGE_SKCV_DOF_My", "IDS_TB_PHGE_SKCV_DOF_Mz"};
const char* const kAutoUserList[] = {"IDS_TB_PHGE_PROP_Auto", "IDS_TB_PHGE_PROP_User"};
const char* const kYesNoList[] = {"IDS_TB_PHGE_YES", "IDS_TB_PHGE_NO"};
const char* const kInputTypeList[] = {"IDS_TB_PHGE_PROP_PAlpha", "IDS_TB_PHGE_PROP_PDeform"};
const char* const kSymList[] = {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"};
// Codes 2 and 3 apply the AIJ formula to the user's and the preference
// alphas: the cell shows the alphas' source.
const char* const kAlphaInputList[] = {"IDS_TB_PHGE_PROP_Global", "IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_User",
                                       "IDS_TB_PHGE_PROP_Global"};
const char* const kStiffList[] = {"IDS_TB_PHGE_PROP_6EI", "IDS_TB_PHGE_PROP_3EI", "IDS_TB_PHGE_PROP_2EI",
                                  "IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_ElasticStiff"};
const char* const kSkeletonList[] = {"IDS_TB_PHGE_PROP_FEMA", "IDS_TB_PHGE_PROP_Bi", "IDS_TB_PHGE_PROP_Tri",
                                     "IDS_TB_PHGE_PROP_SlipBi", "IDS_TB_PHGE_PROP_SlipTri"};
// Fills the whole array with the kinematic key first, so a code without its own entry, such as 9
// or 10, still has a valid key instead of a null pointer. The highest entry set is 33; as the
// result initialises a constexpr array, a count too small for it stops the build.
constexpr std::array<const char*, IEHP_SKCV_COUNT> HysteresisList() {
  std::array<const char*, IEHP_SKCV_COUNT> a{};
  for (const char*& k : a) k = "IDS_TB_IEHP_KINEMA";
  a[1] = "IDS_TB_IEHP_NORMAL_TRILINEAR";
  a[2] = "IDS_TB_IEHP_ORIGIN";
  a[3] = "IDS_TB_IEHP_PEAK";
  a[4] = "IDS_TB_IEHP_CLOUGH";
  a[5] = "IDS_TB_IEHP_DEGRAD";
  a[6] = "IDS_TB_IEHP_TAKEDA";
  a[7] = "IDS_TB_IEHP_MOD_TAKETA";
  a[8] = "IDS_TB_IEHP_ORIGIN_PEAK";
  a[11] = "IDS_TB_IEHP_NORBIL";
  a[12] = "IDS_TB_IEHP_ELABIL";
  a[13] = "IDS_TB_IEHP_ELATRI";
  a[14] = "IDS_TB_IEHP_ELATET";
  a[15] = "IDS_TB_IEHP_TAKTET";
  a[16] = "IDS_TB_IEHP_MTATET";
  a[31] = "IDS_TB_IEHP_SLIP_BILINEAR";
  a[33] = "IDS_TB_IEHP_SLIP_TRILINEAR";
  return a;
}
constexpr std::array<const char*, IEHP_SKCV_COUNT> kHysteresisList = HysteresisList();
const char* const kPushoverInteractList[] = {"IDS_TB_PHGE_PROP_None", "IDS_TB_PHGE_PROP_PMM"};
const char* const kHistoryInteractList[] = {"IDS_TB_PHGE_PROP_None", "IDS_TB_PHGE_PROP_PM", "IDS_TB_PHGE_PROP_PMM"};
}  // namespace

const std::span<const char* const> kElemTypeKeys = kElemTypeList, kMatlKeys = kMatlList, kDefKeys = kDefList,
                                   kCompKeys = kCompList, kAutoUserKeys = kAutoUserList, kYesNoKeys = kYesNoList,
                                   kInputTypeKeys = kInputTypeList, kSymKeys = kSymList,
                                   kAlphaInputKeys = kAlphaInputList, kStiffKeys = kStiffList;
const std::span<const char* const> kSkeletonKeys = kSkeletonList, kHysteresisKeys = kHysteresisList,
                                   kPushoverInteractKeys = kPushoverInteractList,
                                   kHistoryInteractKeys = kHistoryInteractList;
}  // namespace TBHingeMul

namespace {

using namespace TBHingeMul;
using namespace TBHingeChoices;

// The controlling texts of the rules, in this order.
enum { T_ELEM_HingeMulTable, T_DEFIN_HingeMulTable, T_COMP_HingeMulTable, T_MATL_HingeMulTable, T_INTERACT_HingeMulTable, T_CODE_HingeMulTable, T_INPUT_HingeMulTable, T_INPUT_TYPE_HingeMulTable, T_PM_HingeMulTable, T_ALPHA_INPUT_HingeMulTable,
       T_STIFF_HingeMulTable, T_AIJ_HingeMulTable, T_SPAN_TYPE_HingeMulTable, T_COUNT_HingeMulTable };

// The force strengths or moment strengths; the deformations by component
// and definition.
template <class M>
auto* Strengths_HingeMulTable(M& m, int c) {
  // Taking the curve data as a template parameter lets WriteRow get a const pointer and ReadRow a
  // writable one from the same choice, so both address the same array.
  return c < HINGE_MX ? m.dForceP : m.dMomentP;
}
template <class M>
auto* Deformations_HingeMulTable(M& m, int c, int nDef) {
  // Moments use rotations for definition 0 and curvatures for the others. Among the force
  // components, Fx under definition 0 has its own axial array, and the remaining cases share the
  // shear array.
  if (c >= HINGE_MX) return nDef == 0 ? m.dRotD : m.dCurvD;
  return c == HINGE_FX && nDef == 0 ? m.dAxialD : m.dShearD;
}
// The user initial stiffness's entry: the triple of the definition for
// beam-columns and walls, the truss triple for trusses and general
// elements; then axial, shear or moment. -1 for masonry, which keeps its
// own.
template <class P>
int StiffIndex_HingeMulTable(const P& p, int c) {
  if (p.nMatl == PHGT_MATL_MASONRY) return -1;
  // The result lies between 0 and 8. A beam-column with nDef 1 and component My takes triple 1 and
  // the moment entry, 1 * 3 + 2 = 5; a truss with Fx takes 2 * 3 + 0 = 6 whatever its definition.
  const int nTriple = p.nElemType >= PHGT_MEMB_TRUSS ? 2 : p.nDef != 0 ? 1 : 0;
  return nTriple * 3 + (c == HINGE_FX ? 0 : c < HINGE_MX ? 1 : 2);
}

}  // namespace

template <class Traits>
const int CTBHingeMulTable<Traits>::kControls[13] = {ID_ELEM_TYPE,  ID_DEFIN,       ID_DOF,  ID_MATERIAL,
                                                     ID_INTERACTION, ID_SKELETON,   ID_INPUT, ID_INPUT_TYPE,
                                                     ID_PM_TYPE,     ID_ALPHA_INPUT, ID_INIT_STIFF, ID_AIJ,
                                                     ID_SPAN_TYPE};

template <class Traits>
const STBDependentStates CTBHingeMulTable<Traits>::kStates{kControls, ID_SKELETON, ID_STORY, &Rule, ID_INIT_STIFF};

template <class Traits>
CTBHingePropTableCore::Desc CTBHingeMulTable<Traits>::MakeDesc(CTBTableRegistration* pReg) {
  // Static, so the array still exists after the description has been returned.
  static const int kElemTypes[] = {PHGT_MEMB_BC, PHGT_MEMB_TRUSS};
  CTBHingePropTableCore::Desc d;
  d.pReg = pReg;
  d.elemTypes = kElemTypes;
  d.groups = Groups();
  d.pStates = &kStates;
  // The J end of a symmetric hinge follows its I end from the code column
  // to the initial gap (+); the hidden AIJ cells too (GetStyleRowCol).
  d.nFollowFirst = ID_SKELETON;
  d.nFollowLast = ID_GAP_P;
  d.bDynamic = Traits::kTimeHistory ? TRUE : FALSE;
  d.pszJEndKey = Traits::kJEndKey;
  return d;
}

template <class Traits>
CTBHingeMulTable<Traits>::CTBHingeMulTable(const CTBHingePropTableCore::Desc& desc) : Base(desc) {
  // The lists are loaded before any row is written because WriteRow uses a record's codes as
  // indexes into them.
  LoadList(m_elemTypes, kElemTypeKeys);
  LoadList(m_matls, kMatlKeys);
  LoadList(m_defs, kDefKeys);
  LoadList(m_interacts, Traits::InteractKeys());
  LoadList(m_comps, kCompKeys);
  LoadList(m_codes, Traits::CodeKeys());
  LoadList(m_inputTypes, kInputTypeKeys);
  LoadList(m_syms, kSymKeys);
  LoadList(m_alphaInputs, kAlphaInputKeys);
  LoadList(m_stiffs, kStiffKeys);
  // These single texts are compared with cell texts when a row is edited or read, so they must
  // come from the same keys as the column lists.
  m_strAuto = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto");
  m_strUser = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User");
  m_strYes = CMsgDll::LoadStr("IDS_TB_PHGE_YES");
  m_strNo = CMsgDll::LoadStr("IDS_TB_PHGE_NO");
  m_strPAlpha = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_PAlpha");
  // Columns are added in the order of their ids, and just the code column takes its title from the
  // traits, since it shows a skeleton curve in one table and a hysteresis model in the other.
  for (int id = 0; id < ID_COUNT; ++id)
    this->AddColInfo(TitleOf(id == ID_SKELETON ? Traits::kCodeTitle : kColumns[id].pszTitle), kColumns[id].nKind, 0);
  this->AddKeyColID(ID_KEYMAP);
}

// ---- Texts -------------------------------------------------------------------------------------------------

template <class Traits>
CString CTBHingeMulTable<Traits>::GetPmTypeText(int nCode, int nPmType) {
  // The same type number has another text for slip models than for the rest, so the code has to be
  // known first. An empty key gives an empty cell without a text lookup.
  const char* key = PmKey(Traits::IsSlip(nCode), nPmType);
  return *key ? CMsgDll::LoadStr(key) : CString();
}

template <class Traits>
int CTBHingeMulTable<Traits>::FindPmTypeIndex(int nCode, const CString& text) {
  // Needs the code the text was written under; with a slip code for a text of a non-slip row the
  // search would run over the wrong choices.
  return PmIndex(Traits::IsSlip(nCode), text);
}

template <class Traits>
RowCodes CTBHingeMulTable<Traits>::CodesOf(const CString* t) {
  RowCodes r;
  r.nElemType = CodeOf(kElemTypeKeys, t[T_ELEM_HingeMulTable]);
  r.nDef = CodeOf(kDefKeys, t[T_DEFIN_HingeMulTable]);
  r.nComp = CodeOf(kCompKeys, t[T_COMP_HingeMulTable]);
  r.nMatl = CodeOf(kMatlKeys, t[T_MATL_HingeMulTable]);
  // The list position goes through RuleCode before the model tests below, so bBilinear, bTrilinear
  // and bGaps judge the mapped code and not the raw position.
  const int nCode = Traits::RuleCode(CodeOf(Traits::CodeKeys(), t[T_CODE_HingeMulTable]));
  // Anything other than the automatic text counts as user input, an empty text included, whereas
  // bSym needs an exact match with the symmetric text.
  r.bUser = t[T_INPUT_HingeMulTable] != CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto");
  r.nInputType = CodeOf(kInputTypeKeys, t[T_INPUT_TYPE_HingeMulTable]);
  r.bSym = t[T_PM_HingeMulTable] == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Sym");
  r.nAlphaInput = CodeOf(kAlphaInputKeys, t[T_ALPHA_INPUT_HingeMulTable]);
  r.bAijYes = CodeOf(kYesNoKeys, t[T_AIJ_HingeMulTable]) == 0;
  r.bSpanUser = CodeOf(kAutoUserKeys, t[T_SPAN_TYPE_HingeMulTable]) == 1;
  r.nInitStiff = CodeOf(kStiffKeys, t[T_STIFF_HingeMulTable]);
  r.bBilinear = Traits::IsBilinear(nCode);
  r.bTrilinear = Traits::IsTrilinear(nCode);
  // Whether the row shows a yield surface depends on interaction and component together, so this
  // must follow the line that sets nComp.
  r.bYieldRow = Traits::IsYieldRow(CodeOf(Traits::InteractKeys(), t[T_INTERACT_HingeMulTable]), r.nComp);
  r.bGaps = Traits::HasGaps(nCode);
  return r;
}

template <class Traits>
void CTBHingeMulTable<Traits>::Rule(const CString* texts, TBCellState* states) {
  // The frame's dependent columns start at the code column.
  CellRule(CodesOf(texts), Traits::kTimeHistory, states + (ID_PM_TYPE - ID_SKELETON));
}

template <class Traits>
RowCodes CTBHingeMulTable<Traits>::RowCodesOf(ROWCOL nRow) {
  CString texts[T_COUNT_HingeMulTable];
  // Reads the texts in kControls order, edits still pending included, so the codes follow what the
  // user sees before the row is saved.
  for (int k = 0; k < T_COUNT_HingeMulTable; ++k) texts[k] = this->LiveText(nRow, kControls[k]);
  return CodesOf(texts);
}

// ---- Set-up ----------------------------------------------------------------------------------------------------

// Grid columns are data column + 1 until the moves at the end.
template <class Traits>
void CTBHingeMulTable<Traits>::OnInitColumns() {
  // Styles are laid over one another with gxOverride, so order matters: the broad defaults come
  // first and the narrower ranges after them replace single attributes.
  auto style = [&](ROWCOL a, ROWCOL b, const CGXStyle& st) {
    this->SetStyleRange(CGXRange().SetCols(a, b), st, gxOverride, 0, GX_NOREDRAW);
  };
  auto list = [&](ROWCOL c, std::initializer_list<const char*> keys) {
    CTBColumnServices::ApplyList(*this, 0, c, ListOf(keys), "0", "0", "1", nullptr, TRUE);
    style(c, c, CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING));
  };
  auto number = [&](ROWCOL a, ROWCOL b) {
    style(a, b, CGXStyle().SetFormat(GX_FMT_FIXED).SetPlaces(2).SetHorizontalAlignment(DT_RIGHT));
  };
  const CGXStyle text = CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING);
  // The default for the whole grid is a right-aligned number; text, list and status columns change
  // this below.
  style(1, this->GetColCount(), CGXStyle().SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC));
  style(1, 2, CGXStyle().SetPlaces(0));
  style(1, 1, CGXStyle().SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER));
  style(1, 7, CGXStyle().SetEnabled(FALSE));
  style(8, 11, CGXStyle().SetReadOnly(TRUE));
  style(3, 5, text);
  style(6, 7, CGXStyle(text).SetHorizontalAlignment(DT_CENTER).SetControl(GX_IDS_CTRL_STATIC));
  style(8, 10, text);
  style(8, 8, CGXStyle().SetHorizontalAlignment(DT_CENTER));
  // Columns are hidden while their first numbering still holds; after the moves these numbers
  // would name other columns.
  this->HideColsByIntend(8, 8);
  style(11, 11, CGXStyle(text).SetControl(GX_IDS_CTRL_STATIC).SetVerticalAlignment(DT_VCENTER));
  list(12, {"IDS_TB_PHGE_PROP_Auto", "IDS_TB_PHGE_PROP_User"});
  list(13, {"IDS_TB_PHGE_PROP_PAlpha", "IDS_TB_PHGE_PROP_PDeform"});
  list(14, {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"});
  list(15, {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"});
  this->HideColsByIntend(14, 14);
  number(16, 21);
  list(22, {"IDS_TB_PHGE_PROP_Global", "IDS_TB_PHGE_PROP_User"});
  number(23, 34);
  // A starting list only: WriteRow gives each row its own stiffness choices, which depend on
  // definition, element type and component.
  list(35, {"IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_ElasticStiff"});
  number(36, 38);
  list(39, {"IDS_TB_PHGE_YES", "IDS_TB_PHGE_NO"});
  list(40, {"IDS_TB_PHGE_PROP_Auto", "IDS_TB_PHGE_PROP_User"});
  number(41, 41);
  this->SetStorColumn(42);
  style(42, 42, CGXStyle(text).SetEnabled(FALSE).SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER));
  this->HideColsByIntend(39, 41);
  // The AIJ cells beside the alpha input, the story beside the member.
  this->MoveCols(39, 41, 23);
  // Done last, and in this order. The first move puts columns 39 to 41 at 23 to 25, shifts 23 to
  // 38 up by three and leaves 42 in place, so 42 is still the story column here. This second move
  // shifts the columns from 2 on by one more. Later code must therefore find columns by id and not
  // by these numbers.
  this->MoveCols(42, 42, 2);
}

// ---- Rows ------------------------------------------------------------------------------------------------------

template <class Traits>
void CTBHingeMulTable<Traits>::LayoutRows(const Prop& prop, std::vector<RowSlot>& slots) {
  const TBHingeParamFields* pParam = this->TableParam();
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    // A component is listed when its setting is on, the hinge has it active and the traits list
    // its model; failing one of these is enough to leave it out.
    if (!pParam->Field(11 + c) || !prop.nActive[c] || !Traits::Listed(Traits::Code(prop, c))) continue;
    slots.push_back({c, 0});
    if (prop.nDef != 1 && prop.nLoc[c] == HINGE_LOC_BOTH) slots.push_back({c, 1});
  }
}

template <class Traits>
int CTBHingeMulTable<Traits>::CountHingeRows(const Prop& prop) const {
  std::vector<RowSlot> slots;
  // Counting runs the real layout, so the count cannot drift from the rows drawn. The cast is
  // needed because LayoutRows is not const; its body here writes only to the vector passed in.
  const_cast<CTBHingeMulTable*>(this)->LayoutRows(prop, slots);
  return (int)slots.size();
}

template <class Traits>
const typename Traits::Curve& CTBHingeMulTable<Traits>::CurveOf(const Prop& p, int c, bool bJ) {
  // A component at the J end alone has a single row with end 0, so bJ is false for it and the
  // location has to be tested as well.
  return Traits::CurveAt(p, c, p.nDef != 1 && (bJ || p.nLoc[c] == HINGE_LOC_J));
}

template <class Traits>
void CTBHingeMulTable<Traits>::WriteRow(ROWCOL nRow, UINT nKey, const AssignRec& assign, const Prop& prop,
                                        const RowSlot& slot) {
  const int c = slot.nComp, nCode = Traits::Code(prop, c);
  const Curve& cv = CurveOf(prop, c, slot.nEnd == 1);
  const auto& m = Traits::Mult(cv);
  const bool bYieldRow = Traits::IsYieldRow(prop.nInteract, c);
  CDataBase* pDB = this->GetDB();
  const CClassPrel* pPrel = pDB ? pDB->template Get<CClassPrel>() : nullptr;
  // The member comes from the first assigned property; without a database or an assignment it is
  // 0.
  const UINT nPMemb = pPrel && assign.aPrelK.GetSize() > 0 ? pPrel->GetPMembKOfPrel(assign.aPrelK[0]) : 0;

  CGXRowValues row;
  row.Reset(this->GetColCount());
  this->PutInt(row, ID_ELEM_NO, (int)nPMemb);
  this->PutInt(row, ID_KEYMAP, (int)nKey);
  this->PutText(row, ID_ELEM_TYPE, this->GetChoiceText(m_elemTypes, prop.nElemType));
  this->PutText(row, ID_PROP_NAME, prop.strName);
  this->PutText(row, ID_DEFIN, this->GetChoiceText(m_defs, prop.nDef));
  this->PutText(row, ID_DOF, this->GetChoiceText(m_comps, c));
  this->PutText(row, ID_LOC, prop.nDef == 1 ? this->NumberText(prop.nLoc[c]) : this->GetEndText(prop.nLoc[c], slot.nEnd));
  this->PutText(row, ID_WALL_TYPE, Traits::kWallTypeText);
  this->PutText(row, ID_MATERIAL, this->GetChoiceText(m_matls, prop.nMatl));
  this->PutText(row, ID_INTERACTION, this->GetChoiceText(m_interacts, prop.nInteract));
  // P-M-M with the normal trilinear model shows as kinematic.
  const bool bKinematicText = Traits::kTimeHistory && prop.nInteract == 2 && nCode == 1;
  this->PutText(row, ID_SKELETON, this->GetChoiceText(m_codes, bKinematicText ? 0 : nCode));
  // A yield-surface row takes its automatic or user flag from the surface record and not from the
  // component. ReadRow makes the same choice when it stores the flag.
  const int nInput = bYieldRow ? prop.ylds.nInput : prop.nInput[c];
  this->PutText(row, ID_INPUT, nInput ? m_strUser : m_strAuto);
  // An automatic row is entered by P-alpha.
  this->PutText(row, ID_INPUT_TYPE, nInput ? this->GetChoiceText(m_inputTypes, prop.nInputType[c]) : m_strPAlpha);
  this->PutText(row, ID_IJ_SYM, prop.nIJSym[c] ? m_syms[0] : m_syms[1]);
  this->PutText(row, ID_PM_TYPE, GetPmTypeText(nCode, m.nPmType));

  // Strengths.
  const bool bBi = Traits::IsBilinear(nCode), bTri = Traits::IsTrilinear(nCode);
  // Yield-surface rows take their strengths from the surface of the row's end instead of the
  // curve. My uses index 0 of pos and neg and dMy, the other axis index 1 and dMz.
  if (bYieldRow) {
    const T_PHGT_YLDP& y = slot.nEnd == 0 ? prop.ylds.yldI : prop.ylds.yldJ;
    const int nAxis = c == HINGE_MY ? 0 : 1;
    double pos[2] = {}, neg[2] = {};
    if (prop.nMatl == PHGT_MATL_RC) {
      // The calculation works on a copy, as the property is const here and must not change by
      // being shown. For materials other than RC, pos and neg keep their zeros.
      T_PHGT_YLDS ylds = prop.ylds;
      Traits::Analysis::Prop::CalcMY0ForYieldSurface(ylds, slot.nEnd, pos, neg, 1);
    }
    const YieldCells cells =
        YieldSurfaceCells(nAxis == 0 ? y.dMy : y.dMz, prop.nMatl == PHGT_MATL_RC, pos[nAxis], neg[nAxis], bTri);
    for (int n = 0; n < 6; ++n) {
      if (cells.bShown[n]) this->PutNumber(row, ID_P + n, cells.d[n]);
      else this->PutText(row, ID_P + n, "-");
    }
  } else {
    // Cells that do not apply to the model or input type show a dash. The others go through
    // StrengthIndex, which ReadRow uses too, so a cell is written from and read into the same
    // entry.
    const double* P = Strengths_HingeMulTable(m, c);
    for (int n = 0; n < 6; ++n) {
      if (StrengthDashed(n, bBi, bTri, prop.nInputType[c])) this->PutText(row, ID_P + n, "-");
      else this->PutNumber(row, ID_P + n, P[Traits::StrengthIndex(n, nCode)]);
    }
  }

  // Alphas: the preferences' when the curve takes them.
  this->PutText(row, ID_ALPHA_INPUT, this->GetChoiceText(m_alphaInputs, m.nAlphaInput));
  // A copy receives the preference alphas, so showing a row leaves the curve itself unchanged.
  // They are fetched just for alpha source 0 and with a database at hand; otherwise the curve's
  // own values show.
  auto shown = m;
  using Pref = typename Traits::Analysis::Pref;
  if (const Pref* pPref = m.nAlphaInput == 0 && pDB ? pDB->template Get<Pref>() : nullptr)
    pPref->SetAlphaFromPreference(prop.nElemType, prop.nMatl, c, shown);
  for (int n = 0; n < 6; ++n) this->PutNumber(row, ID_ALPHA + n, shown.dAlpha[AlphaIndex(n)]);

  const double* D = Deformations_HingeMulTable(m, c, prop.nDef);
  for (int n = 0; n < 6; ++n) this->PutNumber(row, ID_D + n, D[Traits::DeformIndex(n)]);

  // The traits' accessors give writable access, which ReadRow needs; here the values are only
  // read, so the const property stays as it was.
  Curve& cvw = const_cast<Curve&>(cv);
  this->SetRowChoiceList(nRow, StiffChoiceList(EIStiffChoices(prop.nDef, prop.nElemType, c)));
  this->PutText(row, ID_INIT_STIFF, this->GetChoiceText(m_stiffs, Traits::InitStiff(cvw)));
  // Masonry gives -1, which must not be used as an index, so its cell shows 0.
  const int nStiff = StiffIndex_HingeMulTable(prop, c);
  this->PutNumber(row, ID_USER_STIFF, nStiff < 0 ? 0.0 : Traits::Stiff(cvw)[nStiff]);
  this->PutNumber(row, ID_GAP_P, m.dGapP);
  this->PutNumber(row, ID_GAP_M, m.dGapM);
  this->PutText(row, ID_AIJ, m.nAlphaInput >= 2 ? m_strYes : m_strNo);
  this->PutText(row, ID_SPAN_TYPE, Traits::SpanAuto(cv) ? m_strAuto : m_strUser);
  this->PutNumber(row, ID_SPAN, Traits::SpanRatio(cv));

  // The story is looked up through the member number in the post database; if a step of the lookup
  // finds nothing, the cell stays empty.
  T_PMEMB_D pm;
  CDataBase* pPost = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPMemb* pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  this->PutText(row, ID_STORY, pPMemb && pPMemb->Get(nPMemb, pm) ? this->GetStorName(pm.nStorK) : CString());
  this->StoreRowValues(nRow, row);

  // Flags are indexed by grid row, so row 5 needs at least six entries. A row written again
  // replaces its old flag. The a1 reset at the end must come after StoreRowValues, because it
  // reads the AIJ text from the grid.
  if (m_follows.size() <= nRow) m_follows.resize(nRow + 1, false);
  m_follows[nRow] = prop.nDef != 1 && prop.nLoc[c] == HINGE_LOC_BOTH && prop.nIJSym[c] && slot.nEnd == 1;
  ResetAlpha1ForAij(nRow, ID_ALPHA_INPUT);
}

// The member number and story of an assignment's rows show once.
template <class Traits>
void CTBHingeMulTable<Traits>::AfterAssignmentRows(ROWCOL nFirst, ROWCOL nLast) {
  // Row 0 is the header, and a last row before the first means the assignment produced no rows;
  // neither may be merged.
  if (nFirst == 0 || nLast < nFirst) return;
  for (int id : {(int)ID_ELEM_NO, (int)ID_STORY})
    if (ROWCOL col = this->GridCol(id)) this->SetCoveredCellsRowCol(nFirst, col, nLast, col, GX_NOREDRAW);
}

template <class Traits>
BOOL CTBHingeMulTable<Traits>::IsFollowerRow(ROWCOL nRow) {
  // The flags are not cut back when the grid shrinks, so the row count is checked too; otherwise a
  // flag left by an earlier, longer fill could be taken for a current row.
  return nRow < m_follows.size() && nRow <= this->GetRowCount() && m_follows[nRow];
}

// ---- Editing ---------------------------------------------------------------------------------------------------

template <class Traits>
void CTBHingeMulTable<Traits>::StoreCell(ROWCOL nRow, int nColID, const char* psz, WORD nType) {
  ROWCOL col;
  if (!this->GetColumnNoFor(nColID, col)) return;
  // Computed corrections also go into cells the user cannot edit, so the read-only lock is lifted
  // for this one store and then put back to its former state, not simply switched on.
  const BOOL bOldRO = this->GetParam()->SetLockReadOnly(FALSE);
  this->StoreValueRowCol(nRow, col, psz, nType);
  this->GetParam()->SetLockReadOnly(bOldRO);
}

template <class Traits>
void CTBHingeMulTable<Traits>::ResetAlpha1ForAij(ROWCOL nRow, int nColID) {
  // The AIJ cell is tested by its live text, so the reset follows a pending yes. Both stores are
  // skipped when the edited column does not matter to the formula.
  if (!ResetsAlpha1(CodeOf(kYesNoKeys, this->LiveText(nRow, ID_AIJ)) == 0, nColID)) return;
  StoreCell(nRow, ID_ALPHA, "0", GX_VT_NUMERIC);
  StoreCell(nRow, ID_ALPHA + 1, "0", GX_VT_NUMERIC);
}

template <class Traits>
void CTBHingeMulTable<Traits>::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  // The base handles the edit first; the corrections below then act on its result.
  Base::OnModifyCell(nRow, nCol);
  int nColID;
  if (!this->GetColumnIDFor(nCol, nColID)) return;
  // An automatic row is entered by P-alpha.
  if (IsDecidingColumn(nColID) && !RowCodesOf(nRow).bUser && this->LiveText(nRow, ID_INPUT_TYPE) != m_strPAlpha)
    StoreCell(nRow, ID_INPUT_TYPE, m_strPAlpha, GX_VT_STRING);
  ResetAlpha1ForAij(nRow, nColID);
}

// The row's own choices of input type and plus-minus type, and the J-end
// row's hidden AIJ cells disabled with the rest of its follower cells.
template <class Traits>
BOOL CTBHingeMulTable<Traits>::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt,
                                              int nType) {
  // The base style is taken first, so that the row's own list or the disabling below overrides it.
  BOOL bFound = Base::GetStyleRowCol(nRow, nCol, style, mt, nType);
  // Reading the row's texts can ask for cell styles again. While m_bListing is set, such a nested
  // call gets the base style and stops here instead of recursing without end. Headers, rows past
  // the end and calls that apply a style pass through as well.
  if (m_bListing || nType != 0 || nRow == 0 || nCol == 0 || nRow > this->GetRowCount() || mt == gxApplyNew)
    return bFound;
  int nColID;
  if (!this->GetColumnIDFor(nCol, nColID)) return bFound;
  if (nColID == ID_INPUT_TYPE || nColID == ID_PM_TYPE) {
    // The flag must cover both reads, the row codes and the code text, and is cleared before the
    // list is built.
    m_bListing = TRUE;
    CString code;
    const RowCodes r = RowCodesOf(nRow);
    if (nColID == ID_PM_TYPE) code = this->LiveText(nRow, ID_SKELETON);
    m_bListing = FALSE;
    if (nColID == ID_INPUT_TYPE) {
      style.SetChoiceList(OnlyPAlpha(r) ? ListOf({"IDS_TB_PHGE_PROP_PAlpha"})
                                        : ListOf({"IDS_TB_PHGE_PROP_PAlpha", "IDS_TB_PHGE_PROP_PDeform"}));
    } else {
      const int nCode = Traits::RuleCode(CodeOf(Traits::CodeKeys(), code));
      // Slip models offer three choices and the rest two, the same split GetPmTypeText makes by
      // code, so the list has the texts the cell can hold.
      style.SetChoiceList(Traits::IsSlip(nCode)
                              ? ListOf({"IDS_TB_PHGE_PROP_Both", "IDS_TB_PHGE_PROP_Tens", "IDS_TB_PHGE_PROP_Comp"})
                              : ListOf({"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"}));
    }
    return TRUE;
  }
  // These columns lie outside the follow range given in MakeDesc, which ends at ID_GAP_P, so the
  // frame does not disable them itself.
  if (nColID >= ID_AIJ && nColID <= ID_SPAN && IsFollowerRow(nRow)) {
    style.SetEnabled(FALSE).SetReadOnly(FALSE);
    return TRUE;
  }
  return bFound;
}

// The row's component and curve over the stored hinge type, through the
// writer's mappings; the other components and curves keep the values the
// table shows them with: the automatic ones are computed into the copy
// first, as the fill does, so a row turned to user values does not leave
// its other end empty.
template <class Traits>
BOOL CTBHingeMulTable<Traits>::ReadRow(ROWCOL nRow, const Prop& stored, Prop& rec) {
  // Must run before the row's cells are applied; run later, it could replace the values just read.
  Traits::ComputeAutomatic(this->RowAssignKey(nRow), rec);
  const int c = this->FindChoiceIndex(m_comps, this->RowText(nRow, ID_DOF));
  const bool bJ = this->GetEndCode(this->RowText(nRow, ID_LOC)) == 3;
  Curve& cv = CurveOf(rec, c, bJ);
  auto& m = Traits::Mult(cv);
  // The code is taken from the stored record and not from the cell, since a normal trilinear row
  // with P-M-M shows the kinematic text. For the same reason the loop has no branch for the code
  // column.
  const int nCode = Traits::Code(stored, c);
  // The span type and ratio sit in separate columns but are set together after the loop. Starting
  // from the curve's values keeps them if a column is not met.
  bool bSpanAuto = Traits::SpanAuto(cv);
  double dSpan = Traits::SpanRatio(cv);
  // Ids run upwards, and the AIJ branch depends on the alpha source having been read: with yes,
  // source 0 becomes 3 and another source becomes 2, while no leaves it alone.
  for (int id = 0; id < this->GetColInfoCount(); ++id) {
    CString s = this->RowText(nRow, id);
    this->ConvertFormulaToValue(s);
    // Converted for text columns too, where atof gives 0 for a text without a leading number;
    // those branches use s and ignore d.
    const double d = std::atof(s);
    if (id == ID_INPUT) {
      (Traits::IsYieldRow(stored.nInteract, c) ? rec.ylds.nInput : rec.nInput[c]) = s != m_strAuto ? 1 : 0;
    } else if (id == ID_INPUT_TYPE) {
      rec.nInputType[c] = this->FindChoiceIndex(m_inputTypes, s);
    } else if (id == ID_IJ_SYM) {
      rec.nIJSym[c] = s == m_syms[0] ? 1 : 0;
    } else if (id == ID_PM_TYPE) {
      m.nPmType = FindPmTypeIndex(nCode, s);
    } else if (id >= ID_P && id < ID_P + 6) {
      Strengths_HingeMulTable(m, c)[Traits::StrengthIndex(id - ID_P, nCode)] = d;
    } else if (id == ID_ALPHA_INPUT) {
      m.nAlphaInput = this->FindChoiceIndex(m_alphaInputs, s);
    } else if (id >= ID_ALPHA && id < ID_ALPHA + 6) {
      m.dAlpha[AlphaIndex(id - ID_ALPHA)] = d;
    } else if (id >= ID_D && id < ID_D + 6) {
      Deformations_HingeMulTable(m, c, stored.nDef)[Traits::DeformIndex(id - ID_D)] = d;
    } else if (id == ID_INIT_STIFF) {
      Traits::InitStiff(cv) = this->FindChoiceIndex(m_stiffs, s);
    } else if (id == ID_USER_STIFF) {
      // For masonry the index is -1 and the shown 0 is dropped, which leaves its own stiffness
      // untouched.
      if (const int k = StiffIndex_HingeMulTable(stored, c); k >= 0) Traits::Stiff(cv)[k] = d;
    } else if (id == ID_GAP_P) {
      m.dGapP = d;
    } else if (id == ID_GAP_M) {
      m.dGapM = d;
    } else if (id == ID_AIJ) {
      // The AIJ formula on the alphas' source read before.
      if (CodeOf(kYesNoKeys, s) == 0) m.nAlphaInput = m.nAlphaInput == 0 ? 3 : 2;
    } else if (id == ID_SPAN_TYPE) {
      bSpanAuto = s == m_strAuto;
    } else if (id == ID_SPAN) {
      dSpan = d;
    }
  }
  Traits::SetSpan(cv, bSpanAuto, dSpan);
  return TRUE;
}

// The member bodies are in this file and the header declares both instances extern, so a table
// with other traits needs its own line here or it will not link.
template class CTBHingeMulTable<TBPhgeMulTraits>;
template class CTBHingeMulTable<TBIeheMulTraits>;
