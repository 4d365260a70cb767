#include "tables/model/boundaries/CTBOffs.h"

#include <iterator>
#include <memory>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBOffs, CTBCommonWnd)

namespace {

using T_Offs = CTBOffs::TableBase;
using enum TBKind;

constexpr STBChoice kTypes_Offs[] = {{tboffs::TYPE_BY_MEMBERS, "IDS_TB_OFFS_RefMembNo"},
                                     {tboffs::TYPE_BY_VALUES, "IDS_TB_OFFS_Value"}};
constexpr STBChoiceList kTypeList_Offs{kTypes_Offs, TBCase::Exact, -1, TRUE};

constexpr STBChoice kKinds_Offs[] = {{tboffs::KIND_COLUMN, "IDS_TB_OFFS_COLM"},
                                     {tboffs::KIND_BEAM, "IDS_TB_OFFS_BEAM"},
                                     {tboffs::KIND_WALL, "IDS_TB_OFFS_WALL"},
                                     {tboffs::KIND_SLAB, "IDS_TB_OFFS_SLAB"}};
constexpr STBChoiceList kKindList_Offs{kKinds_Offs};

constexpr STBChoice kEight_Offs[] = {{1, "IDS_TB_MNYPSZ"}, {2, "IDS_TB_PSZ"},   {3, "IDS_TB_PSYPSZ"},
                                     {4, "IDS_TB_MNY"},    {5, "IDS_TB_PSY"},   {6, "IDS_TB_MNYMNZ"},
                                     {7, "IDS_TB_MNZ"},    {8, "IDS_TB_PSYMNZ"}};
constexpr STBChoiceList kEightList_Offs{kEight_Offs, TBCase::Exact, -1, TRUE};
constexpr STBChoice kSides_Offs[] = {{0, "IDS_TB_OFFS_Left"}, {1, "IDS_TB_OFFS_Right"}};
constexpr STBChoiceList kSideList_Offs{kSides_Offs, TBCase::Exact, -1, TRUE};

const STBChoiceList& DirectionList_Offs(BOOL bEight) { return bEight ? kEightList_Offs : kSideList_Offs; }

int TypeOfText_Offs(const CString& s) { return CTBOffs::CodeOf(kTypeList_Offs, s); }

CClassMemb* Memb_Offs() {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  return pDB ? pDB->Get<CClassMemb>() : nullptr;
}

// ---- Readers and writers -------------------------------------------------------

void WriteKind_Offs(T_Offs&, UINT nKey, const T_OFFS_D&, std::string& out) {
  out = TBChoices::TextOf(kKindList_Offs, CTBOffs::KindOfKey(nKey)).str();
}
void WriteStory_Offs(T_Offs& t, UINT nKey, const T_OFFS_D&, std::string& out) {
  const T_MEMB_D* m = static_cast<CTBOffs&>(t).MemberOfKey(nKey);
  if (m) out = t.StoryName(m->nStorK).str();
}

// A reference member, shown by number while the offset is by reference
// members and the member exists.
template <UINT T_OFFS_D::*M>
void WriteRef_Offs(T_Offs&, UINT, const T_OFFS_D& r, std::string& out) {
  CClassMemb* pMemb = Memb_Offs();
  const T_MEMB_D* m = pMemb && r.nType == tboffs::TYPE_BY_MEMBERS && r.*M ? pMemb->Find(r.*M) : nullptr;
  if (m) TBCellText::Int32(out, (int)m->nNo);
}
// A number that names no member is refused, naming it; "0" or an empty
// text names none (the row check requires what must be given).
template <UINT T_OFFS_D::*M>
void ReadRef_Offs(T_Offs& t, const CString& s, UINT&, T_OFFS_D& r) {
  r.*M = 0;
  if (r.nType != tboffs::TYPE_BY_MEMBERS || std::atol(s) == 0) return;
  CClassMemb* pMemb = Memb_Offs();
  r.*M = pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(s)) : 0;
  if (!(r.*M)) t.RefuseNamedText("IDS_TB_MEMBER_UNKNOWN", s);
}

void WriteUseRef2_Offs(T_Offs&, UINT, const T_OFFS_D& r, std::string& out) { out = r.nRefMemb2 ? "1" : "0"; }

void WriteDirection_Offs(T_Offs&, UINT nKey, const T_OFFS_D& r, std::string& out) {
  if (r.nType != tboffs::TYPE_BY_MEMBERS) return;
  out = TBChoices::TextOf(DirectionList_Offs(CTBOffs::UsesEightDirections(nKey, r.nRefMemb1)), r.nDirection).str();
}
void ReadDirection_Offs(T_Offs& t, const CString& s, UINT& nKey, T_OFFS_D& r) {
  r.nDirection = 0;
  if (r.nType != tboffs::TYPE_BY_MEMBERS || s.IsEmpty()) return;
  int n = -1;
  if (TBChoices::CodeOf(DirectionList_Offs(CTBOffs::UsesEightDirections(nKey, r.nRefMemb1)), s, n)) r.nDirection = n;
  else t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}

// An offset by value: given with type 1 (the j-end ones also with the
// j-end flag), else empty and stored as 0.
template <double T_OFFS_D::*M, bool bJEnd>
bool Given_Offs(const T_OFFS_D& r) {
  return r.nType == tboffs::TYPE_BY_VALUES && (!bJEnd || r.nUseJEnd == 1);
}
template <double T_OFFS_D::*M, bool bJEnd>
void WriteLength_Offs(T_Offs&, UINT, const T_OFFS_D& r, std::string& out) {
  if (Given_Offs<M, bJEnd>(r)) TBCellText::Real(out, r.*M);
}
template <double T_OFFS_D::*M, bool bJEnd>
void ReadLength_Offs(T_Offs&, const CString& s, UINT&, T_OFFS_D& r) {
  if (!Given_Offs<M, bJEnd>(r)) r.*M = 0.0;
  else if (!TBCellText::Shows(s.str(), r.*M)) r.*M = std::atof(s);
}

CString KindItems_Offs() { return TBChoices::Items(kKindList_Offs); }
CString SideItems_Offs() { return TBChoices::Items(kSideList_Offs); }

template <double T_OFFS_D::*M, bool bJEnd>
constexpr T_Offs::Column Length_Offs(const char* pszTitle, unsigned nFlags, int nWidth) {
  return {pszTitle, Real, &T_OFFS_D::unit[0], nFlags | TBC_DISABLED, {Real, 2, 3, nWidth}, "0", ReadLength_Offs<M, bJEnd>,
          WriteLength_Offs<M, bJEnd>};
}

constexpr T_Offs::Column kColumns_Offs[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_CHECK_LONG, {Int, 2, 0, 70}, "", CTBOffs::ReadNumberKey,
     CTBOffs::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_Member_Type", Text, nullptr, TBC_LEFT | TBC_DISABLED, {Text, 2, 0, 65}, "", nullptr, WriteKind_Offs,
     KindItems_Offs},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED, {Text, 2, 0, 100}, "", nullptr, WriteStory_Offs},
    {"IDS_TB_OffsetType", Text, nullptr, TBC_LEFT, {Text, 2, 0, 80}, "", T_Offs::ReadChoice<&T_OFFS_D::nType, kTypeList_Offs>,
     T_Offs::WriteChoice<&T_OFFS_D::nType, kTypeList_Offs>, T_Offs::ChoiceItems<kTypeList_Offs>},
    {"IDS_TB_RefMembNo1", Int, nullptr, 0, {Int, 2, 0, 50}, "0", ReadRef_Offs<&T_OFFS_D::nRefMemb1>,
     WriteRef_Offs<&T_OFFS_D::nRefMemb1>},
    {"IDS_TB_Using_RefMemb2", Int, nullptr, TBC_CENTER, {Int, 2, 0, 95}, "0", nullptr, WriteUseRef2_Offs},
    {"IDS_TB_RefMembNo2", Int, nullptr, 0, {Int, 2, 0, 50}, "0", ReadRef_Offs<&T_OFFS_D::nRefMemb2>,
     WriteRef_Offs<&T_OFFS_D::nRefMemb2>},
    {"IDS_TB_Direction", Text, nullptr, TBC_LEFT, {Text, 2, 0, 67}, "", ReadDirection_Offs, WriteDirection_Offs, SideItems_Offs},
    Length_Offs<&T_OFFS_D::dIEnd1, false>("IDS_TB_I_End1", 0, 63),
    Length_Offs<&T_OFFS_D::dIEnd2, false>("IDS_TB_I_End2", 0, 63),
    {"IDS_TB_Using_J_End", Int, nullptr, TBC_CENTER | TBC_DISABLED, {Int, 2, 0, 65}, "0",
     CTBOffs::ReadBox<&T_OFFS_D::nUseJEnd>, CTBOffs::WriteBox<&T_OFFS_D::nUseJEnd>},
    Length_Offs<&T_OFFS_D::dJEnd1, true>("IDS_TB_J_End1", 0, 63),
    Length_Offs<&T_OFFS_D::dJEnd2, true>("IDS_TB_J_End2", 0, 63),
    Length_Offs<&T_OFFS_D::dVertOffset, false>("IDS_TB_Vertical_Offset", 0, 110),
    {"IDS_TB_Only_for_Display", Int, nullptr, TBC_CENTER, {Int, 2, 0, 70}, "0", CTBOffs::ReadBox<&T_OFFS_D::nDisplayOnly>,
     CTBOffs::WriteBox<&T_OFFS_D::nDisplayOnly>},
};
static_assert(std::size(kColumns_Offs) == CTBOffs::ID_COUNT);

constexpr STBSortDef kSort_Offs[] = {{CTBOffs::ID_MEMBER, 0, 0}};

// The offset cell rule on the row's texts: member number, offset type,
// second-member flag, j-end flag.
constexpr int kControls_Offs[] = {CTBOffs::ID_MEMBER, CTBOffs::ID_TYPE, CTBOffs::ID_USE_REF2, CTBOffs::ID_USE_J_END};
constexpr int kDependents_Offs[] = {tboffs::REF1,   tboffs::USE_REF2, tboffs::REF2,        tboffs::DIRECTION,
                                    tboffs::I_END1, tboffs::I_END2,   tboffs::USE_J_END,   tboffs::J_END1,
                                    tboffs::J_END2, tboffs::VERTICAL, tboffs::DISPLAY_ONLY};
uint64_t OpenOffsetCells_Offs(const CString* texts) {
  const unsigned on = tboffs::OpenCells(CTBOffs::KindOfNumber(texts[0]), TypeOfText_Offs(texts[1]),
                                        std::atoi(texts[2]) != 0, std::atoi(texts[3]) != 0);
  return on >> tboffs::REF1;
}
constexpr STBDependentCells kDependent_Offs{kControls_Offs, kDependents_Offs, OpenOffsetCells_Offs, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBOffs, s_reg_Offs, T_Offs::PrefInfoOf<kColumns_Offs>, T_Offs::DefaultTexts(kColumns_Offs));

CTBOffs::CTBOffs()
    : CTBMembBndrTable(BndrSetup(&s_reg_Offs, kColumns_Offs, kSort_Offs, &kDependent_Offs, 36), PASTE_NAMES_MEMBERS) {
  if (CStringArray* p = GetDefaultColTexts(); p && p->GetSize() > ID_DIRECTION - 1) {
    (*p)[ID_TYPE - 1] = CMsgDll::LoadStr("IDS_TB_OFFS_RefMembNo");
    (*p)[ID_DIRECTION - 1] = CMsgDll::LoadStr("IDS_TB_OFFS_Left");
  }
}

// A view opened to follow the checker's offset finding ends the tracing
// when it goes.
CTBOffs::~CTBOffs() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (pDoc && pDoc->IsTracerMode() && pDoc->GetCheckMode() == kOffsetCheckMode) pDoc->EndTracerMode();
}

int CTBOffs::KindOfKey(UINT nMembKey) {
  CClassMemb* pMemb = Memb_Offs();
  const T_MEMB_D* m = pMemb && nMembKey ? pMemb->Find(nMembKey) : nullptr;
  return m ? tboffs::KindOfMemberType(m->nType) : tboffs::KIND_NONE;
}

int CTBOffs::KindOfNumber(const CString& strNo) {
  CClassMemb* pMemb = Memb_Offs();
  return pMemb && !strNo.IsEmpty() ? KindOfKey(pMemb->GetMembKeyByNo((UINT)std::atol(strNo))) : tboffs::KIND_NONE;
}

BOOL CTBOffs::UsesEightDirections(UINT nMembKey, UINT nRefMemb1) {
  CClassMemb* pMemb = Memb_Offs();
  const T_MEMB_D* ref = pMemb && nRefMemb1 ? pMemb->Find(nRefMemb1) : nullptr;
  return tboffs::UsesEightDirections(KindOfKey(nMembKey), ref ? ref->nType : 0) ? TRUE : FALSE;
}

BOOL CTBOffs::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bFound = CTBMembBndrTable::GetStyleRowCol(nRow, nCol, style, mt, nType);
  int nColID;
  if (nType != 0 || nRow == 0 || nCol == 0 || nRow > GetRowCount() || !GetColumnIDFor(nCol, nColID) ||
      nColID != ID_DIRECTION)
    return bFound;
  // One shared text per list, never a copy per cell.
  static const auto eight = std::make_shared<const CString>(TBChoices::Items(kEightList_Offs));
  static const auto sides = std::make_shared<const CString>(TBChoices::Items(kSideList_Offs));
  CClassMemb* pMemb = Memb_Offs();
  const CString ref1 = ControlText(nRow, ID_REF1);
  const UINT nRef1 = pMemb && !ref1.IsEmpty() ? pMemb->GetMembKeyByNo((UINT)std::atol(ref1)) : 0;
  const CString no = ControlText(nRow, ID_MEMBER);
  const UINT nKey = pMemb && !no.IsEmpty() ? pMemb->GetMembKeyByNo((UINT)std::atol(no)) : 0;
  style.SetChoiceList(UsesEightDirections(nKey, nRef1) ? eight : sides);
  return TRUE;
}

BOOL CTBOffs::HasCellTextStyles(ROWCOL nCol) {
  int nColID;
  return GetColumnIDFor(nCol, nColID) && nColID == ID_DIRECTION;
}

// A reference member: a whole number that names a member, or 0 for none.
BOOL CTBOffs::ValidateCellText(const CString& strText, int nColID) {
  if (nColID != ID_REF1 && nColID != ID_REF2) return CTBMembBndrTable::ValidateCellText(strText, nColID);
  CString text = strText;
  ConvertFormulaToValue(text);
  int nErr = 0;
  if (!IsValidLongNumber(text, nErr)) return InvalidLongNumber(nErr);
  CClassMemb* pMemb = Memb_Offs();
  if (std::atol(text) == 0 || (pMemb && pMemb->GetMembKeyByNo((UINT)std::atol(text)))) return TRUE;
  CString msg;
  msg.Format(CMsgDll::LoadStr("IDS_TB_MEMBER_UNKNOWN"), text.GetString());
  SetWarningText(msg);
  return FALSE;
}

// The member and the offset type are required; the type and the row's own
// member kind and flags decide which other cells must be given (a
// reference member "0" names none, so is not given).
BOOL CTBOffs::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  const int nType = TypeOfText_Offs(TextAt(texts, colMap, ID_TYPE));
  const int nKind = KindOfNumber(TextAt(texts, colMap, ID_MEMBER));
  const bool bSecond = std::atoi(TextAt(texts, colMap, ID_USE_REF2)) != 0;
  const bool bJEnd = std::atoi(TextAt(texts, colMap, ID_USE_J_END)) != 0;
  const bool bColumn = nKind == tboffs::KIND_COLUMN;
  const BOOL ok = CheckRowTexts(texts, colMap, ID_COUNT, [&](int id) {
    bool bRequired = false;
    switch (id) {
      case ID_MEMBER:
      case ID_TYPE: bRequired = true; break;
      case ID_REF1:
      case ID_DIRECTION: bRequired = nType == tboffs::TYPE_BY_MEMBERS; break;
      case ID_REF2: bRequired = nType == tboffs::TYPE_BY_MEMBERS && bSecond; break;
      case ID_I_END1:
      case ID_USE_J_END: bRequired = nType == tboffs::TYPE_BY_VALUES; break;
      case ID_I_END2: bRequired = nType == tboffs::TYPE_BY_VALUES && bColumn; break;
      case ID_J_END1: bRequired = nType == tboffs::TYPE_BY_VALUES && bJEnd; break;
      case ID_J_END2: bRequired = nType == tboffs::TYPE_BY_VALUES && bJEnd && bColumn; break;
      default: return TextCheck::Skip;
    }
    return bRequired ? TextCheck::Required : TextCheck::Skip;
  });
  if (!ok || nType != tboffs::TYPE_BY_MEMBERS) return ok;
  for (int id : {ID_REF1, ID_REF2}) {
    if (id == ID_REF2 && !bSecond) continue;
    if (std::atol(TextAt(texts, colMap, id)) != 0) continue;
    SetWarningText(GetColTitle(id) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
    return FALSE;
  }
  return TRUE;
}

void CTBOffs::OnInitColumns() { SetCheckBoxColumns({ID_USE_REF2, ID_USE_J_END, ID_DISPLAY_ONLY}); }

void CTBOffs::OnBufferArrived(CViewBuff* pBuff) {
  CTBMembBndrTable::OnBufferArrived(pBuff);
  ConvOldMembNo2NewMembNo(pBuff, ID_REF1);
  ConvOldMembNo2NewMembNo(pBuff, ID_REF2);
}
