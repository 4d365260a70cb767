/*
 * Shows and edits wall openings through a column table whose callbacks turn cell texts into a
 * T_AWOP_D and back. A save reads the row into a fresh record, checks its member, and for an edit
 * restores the openings the row cannot show before the record goes to the class. Rows pasted as
 * new are gathered in PastedChanges instead. Records have keys of their own, so the selection
 * methods, which receive member keys, look through the records for those whose nMembK matches.
 */
#include "tables/model/nodes_members/CTBAwop.h"

#include <strings.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "tables/TBTableList.h"
#include "framework/TBRowRestore.h"

IMPLEMENT_DYNCREATE(CTBAwop, CTBCommonWnd)

namespace {

using T_Awop = CTBAwop::TableBase;

constexpr int kLengthUnit_Awop = 1;

// n counts from 1. Null means the record has fewer openings; the callbacks then leave the record
// or the output text as it was.
const T_AWOP_DATA* Opening_Awop(const T_AWOP_D& rec, int n) {
  return n <= rec.aOpen.GetSize() ? &rec.aOpen[n - 1] : nullptr;
}
T_AWOP_DATA* Opening_Awop(T_AWOP_D& rec, int n) { return n <= rec.aOpen.GetSize() ? &rec.aOpen[n - 1] : nullptr; }

// The cell holds a member number but the record stores the member key, so the text is translated
// here and back again in WriteMember_Awop.
void ReadMember_Awop(T_Awop& t, const CString& s, UINT&, T_AWOP_D& rec) {
  CClassMemb* pMemb = static_cast<CTBAwop&>(t).Memb();
  rec.nMembK = pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(s)) : 0;
}
void WriteMember_Awop(T_Awop& t, UINT, const T_AWOP_D& rec, std::string& out) {
  out = static_cast<CTBAwop&>(t).MemberText(rec.nMembK).str();
}

// The count sizes the opening list before the opening columns are read: new
// openings are zeroed, shrinking drops the last ones.
void ReadCount_Awop(T_Awop&, const CString& s, UINT&, T_AWOP_D& rec) { rec.aOpen.SetSize(std::max(0, std::atoi(s))); }
void WriteCount_Awop(T_Awop&, UINT, const T_AWOP_D& rec, std::string& out) {
  TBCellText::Int32(out, rec.aOpen.GetSize());
}

// The opening number is a template argument, so each opening gets callbacks of its own with the
// plain signature that the column table takes.
template <int N>
void ReadType_Awop(T_Awop&, const CString& s, UINT&, T_AWOP_D& rec) {
  if (T_AWOP_DATA* p = Opening_Awop(rec, N)) p->nTwopK = (UINT)std::atol(s);
}
template <int N>
void WriteType_Awop(T_Awop&, UINT, const T_AWOP_D& rec, std::string& out) {
  if (const T_AWOP_DATA* p = Opening_Awop(rec, N)) TBCellText::Int32(out, (int)p->nTwopK);
}
template <int N>
void ReadDir_Awop(T_Awop&, const CString& s, UINT&, T_AWOP_D& rec) {
  // A text of no direction is stored as -1, which FormatOpeningDirection shows as an empty cell.
  if (T_AWOP_DATA* p = Opening_Awop(rec, N)) p->nDir = CTBAwop::ParseOpeningDirection(s);
}
template <int N>
void WriteDir_Awop(T_Awop&, UINT, const T_AWOP_D& rec, std::string& out) {
  if (const T_AWOP_DATA* p = Opening_Awop(rec, N)) out = CTBAwop::FormatOpeningDirection(p->nDir).str();
}
template <int N>
void ReadDx_Awop(T_Awop&, const CString& s, UINT&, T_AWOP_D& rec) {
  if (T_AWOP_DATA* p = Opening_Awop(rec, N)) p->dDx = std::atof(s);
}
template <int N>
void WriteDx_Awop(T_Awop&, UINT, const T_AWOP_D& rec, std::string& out) {
  if (const T_AWOP_DATA* p = Opening_Awop(rec, N)) TBCellText::Real(out, p->dDx);
}
// dy, w and h are the opening type's; a missing type shows the values of
// an initialised type record.
template <int N, double T_TWOP_D::*M>
void WriteTypeSize_Awop(T_Awop& t, UINT, const T_AWOP_D& rec, std::string& out) {
  const T_AWOP_DATA* p = Opening_Awop(rec, N);
  if (!p) return;
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassTwop* pTwop = pDB ? pDB->Get<CClassTwop>() : nullptr;
  T_TWOP_D twop;
  twop.Initialize();
  if (pTwop) pTwop->Get(p->nTwopK, twop);
  TBCellText::Real(out, twop.*M);
}

// Only the drop-down list stops at four. ReadCount_Awop takes a larger number too, and the
// openings past the fourth then have no columns.
CString CountChoices_Awop() {
  CString list;
  for (int i = 1; i <= CTBAwop::kShownOpenings; ++i) list.AppendFormat("%d\n", i);
  return list;
}
CString DirChoices_Awop() {
  CString list;
  for (int i = 0; i < 3; ++i) list += CTBAwop::FormatOpeningDirection(i) + "\n";
  return list;
}

using enum TBKind;

// The type key has to sit in the row although it is hidden: a save rebuilds the shown openings
// from the row's texts, and KeepHiddenOpenings restores only those past the fourth.
template <int N>
constexpr T_Awop::Column TypeColumn_Awop(const char* pszTitle) {
  return {pszTitle, Int, nullptr, TBC_HIDDEN, {Int, 2, 0, 0}, "0", ReadType_Awop<N>, WriteType_Awop<N>};
}
template <int N>
constexpr T_Awop::Column DirColumn_Awop(const char* pszTitle) {
  return {pszTitle, Text, nullptr, TBC_LEFT, {Text, 2, 0, 75}, "", ReadDir_Awop<N>, WriteDir_Awop<N>, DirChoices_Awop};
}
template <int N>
constexpr T_Awop::Column DxColumn_Awop(const char* pszTitle) {
  return {pszTitle,         Real,   &T_AWOP_DATA::unit[0], TBC_CHECK_DOUBLE,
          {Real, 2, 3, 55}, "0.00", ReadDx_Awop<N>,        WriteDx_Awop<N>};
}
// The reader is null because dy, w and h belong to the opening type, not to the wall's record.
// They are looked up through the opening's type key each time the cell is written.
template <int N, double T_TWOP_D::*M>
constexpr T_Awop::Column SizeColumn_Awop(const char* pszTitle) {
  return {pszTitle,         Real,   &kLengthUnit_Awop, TBC_CHECK_DOUBLE,
          {Real, 2, 3, 55}, "0.00", nullptr,           WriteTypeSize_Awop<N, M>};
}

// Opening 4's type key carries opening 3's title: columns are resolved by
// id, never by title.
constexpr T_Awop::Column kColumns_Awop[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_HIDDEN | TBC_CHECK_LONG, {Int, 2, 0, 0}, "", T_Awop::ReadKey, T_Awop::WriteKey, nullptr, -1,
     0},
    {"IDS_TB_Member", Int, nullptr, TBC_CHECK_LONG, {Int, 2, 0, 70}, "", ReadMember_Awop, WriteMember_Awop},
    {"IDS_TB_OpeningNumber", Text, nullptr, 0, {Text, 2, 0, 70}, "", ReadCount_Awop, WriteCount_Awop, CountChoices_Awop},
    TypeColumn_Awop<1>("IDS_TB_AWOP_TwopK1"),
    DirColumn_Awop<1>("IDS_TB_AWOP_Direction1"),
    DxColumn_Awop<1>("IDS_TB_AWOP_dx1"),
    SizeColumn_Awop<1, &T_TWOP_D::dDy>("IDS_TB_AWOP_dy1"),
    SizeColumn_Awop<1, &T_TWOP_D::dW>("IDS_TB_AWOP_w1"),
    SizeColumn_Awop<1, &T_TWOP_D::dH>("IDS_TB_AWOP_h1"),
    TypeColumn_Awop<2>("IDS_TB_AWOP_TwopK2"),
    DirColumn_Awop<2>("IDS_TB_AWOP_Direction2"),
    DxColumn_Awop<2>("IDS_TB_AWOP_dx2"),
    SizeColumn_Awop<2, &T_TWOP_D::dDy>("IDS_TB_AWOP_dy2"),
    SizeColumn_Awop<2, &T_TWOP_D::dW>("IDS_TB_AWOP_w2"),
    SizeColumn_Awop<2, &T_TWOP_D::dH>("IDS_TB_AWOP_h2"),
    TypeColumn_Awop<3>("IDS_TB_AWOP_TwopK3"),
    DirColumn_Awop<3>("IDS_TB_AWOP_Direction3"),
    DxColumn_Awop<3>("IDS_TB_AWOP_dx3"),
    SizeColumn_Awop<3, &T_TWOP_D::dDy>("IDS_TB_AWOP_dy3"),
    SizeColumn_Awop<3, &T_TWOP_D::dW>("IDS_TB_AWOP_w3"),
    SizeColumn_Awop<3, &T_TWOP_D::dH>("IDS_TB_AWOP_h3"),
    TypeColumn_Awop<4>("IDS_TB_AWOP_TwopK3"),
    DirColumn_Awop<4>("IDS_TB_AWOP_Direction4"),
    DxColumn_Awop<4>("IDS_TB_AWOP_dx4"),
    SizeColumn_Awop<4, &T_TWOP_D::dDy>("IDS_TB_AWOP_dy4"),
    SizeColumn_Awop<4, &T_TWOP_D::dW>("IDS_TB_AWOP_w4"),
    SizeColumn_Awop<4, &T_TWOP_D::dH>("IDS_TB_AWOP_h4"),
};
// 27 is the three leading columns plus four openings of six columns each, 3 + 4 * 6. A column
// added without a change of the ids stops the build here.
static_assert(std::size(kColumns_Awop) == CTBAwop::ID_COUNT);

constexpr STBSortDef kSort_Awop[] = {{CTBAwop::ID_MEMBER, 0, 0}};

// The position in the array is the direction code, so the order must not change. RemoveQuote takes
// the quotes off before a text is shown or compared.
const char* const kDirTexts_Awop[] = {"'i -> j'", "'j -> i'", "'middle'"};

// Opening number (1-4) and part of an opening column; FALSE for the key,
// member and count columns.
bool OpeningOf_Awop(int nColID, int& n, int& nPart) {
  // On false, n and nPart keep what they held; ValidateRowTexts relies on this for its starting
  // values.
  if (nColID < CTBAwop::ID_FIRST_OPENING || nColID >= CTBAwop::ID_COUNT) return false;
  // Column 16 gives (16 - 3) / 6 + 1 = 3 and part (16 - 3) % 6 = 1, the direction of opening 3.
  // ColID is the inverse: 6 * 3 - 3 + 1 = 16.
  n = (nColID - CTBAwop::ID_FIRST_OPENING) / CTBAwop::OP_COLS + 1;
  nPart = (nColID - CTBAwop::ID_FIRST_OPENING) % CTBAwop::OP_COLS;
  return true;
}

}  // namespace

TB_TABLE_REGISTRATION(CTBAwop, s_reg_Awop, T_Awop::PrefInfoOf<kColumns_Awop>, T_Awop::DefaultTexts(kColumns_Awop));

CTBAwop::CTBAwop()
    : CTBMemberKeyed({&s_reg_Awop, kColumns_Awop, kSort_Awop, 36, TRUE, FALSE, VIEW_MEMBER, NEWKEY_NONE}, ID_MEMBER) {}

CTBAwop::~CTBAwop() = default;

CString CTBAwop::MemberText(UINT nMembKey) { return MembNoText(nMembKey); }

CString CTBAwop::FormatOpeningDirection(int nDir) {
  return nDir >= 0 && nDir < 3 ? CMsgDll::RemoveQuote(kDirTexts_Awop[nDir]) : CString();
}

int CTBAwop::ParseOpeningDirection(LPCSTR lpszText) {
  // Null is compared as an empty text, since strcasecmp must not be given a null pointer.
  for (int i = 0; i < 3; ++i)
    if (strcasecmp(lpszText ? lpszText : "", CMsgDll::RemoveQuote(kDirTexts_Awop[i])) == 0) return i;
  return -1;
}

// ---- Opening ------------------------------------------------------------------

void CTBAwop::OnInitColumns() {
  ROWCOL keyCol, membCol;
  // The member number stays in view when the grid scrolls sideways.
  if (GetColumnNoFor(ID_KEY, keyCol) && GetColumnNoFor(ID_MEMBER, membCol)) SetFrozenCols(membCol, keyCol, GX_NOREDRAW);
}

// ---- Row enabling -------------------------------------------------------------

CString CTBAwop::PeekText(ROWCOL nRow, int nColID) {
  // A column or value that is not found gives an empty text. StoredCellEnabled reads that as a
  // count of 0, so the direction and dx cells are then disabled.
  ROWCOL col;
  const CGXCellValue* p = GetColumnNoFor(nColID, col) ? PeekValueRowCol(nRow, col) : nullptr;
  return p ? CString(p->View()) : CString();
}

int CTBAwop::StoredCellEnabled(ROWCOL nRow, int nColID) {
  if (nColID == ID_MEMBER) return 1;
  // The count is fixed in a stored row; a number of openings can be entered only where the column
  // styles apply, as in the append row.
  if (nColID == ID_KEY || nColID == ID_COUNT_OPEN) return 0;
  int n, nPart;
  if (!OpeningOf_Awop(nColID, n, nPart)) return -1;
  if (nPart != OP_DIR && nPart != OP_DX) return 0;
  // With a count of 2 and opening 2 at the middle, the direction of opening 2 can be edited but
  // its dx cannot, and both cells of opening 3 are disabled.
  if (std::atoi(PeekText(nRow, ID_COUNT_OPEN)) < n) return 0;
  if (nPart == OP_DIR) return 1;
  return strcasecmp(PeekText(nRow, ColID(n, OP_DIR)), FormatOpeningDirection(2)) != 0 ? 1 : 0;
}

BOOL CTBAwop::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  // The base fills the style first, so that the enabled state set below overrides the one from the
  // column.
  BOOL bFound = TableBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
  int nColID;
  if (!GetRecordCellColumnID(nRow, nCol, nType, nColID)) return bFound;
  int nEnabled = StoredCellEnabled(nRow, nColID);
  if (nEnabled < 0) return bFound;
  // gxApplyNew asks only for attributes the style does not have yet, so an enabled state already
  // included is left alone.
  if (mt == gxApplyNew && style.GetIncludeEnabled()) return TRUE;
  // From here the style carries an attribute of this method, so the result is TRUE even when the
  // base found nothing.
  style.SetEnabled(nEnabled ? TRUE : FALSE);
  return TRUE;
}

// ---- Record operations -----------------------------------------------------------

BOOL CTBAwop::CheckMember(const T_AWOP_D& rec, BOOL bMessage) {
  // This tests that the member exists, not that it is a wall. The member type is tested in
  // ValidateCellText.
  CClassMemb* pMemb = Memb();
  T_MEMB_D memb;
  if (pMemb && pMemb->Get(rec.nMembK, memb)) return TRUE;
  if (bMessage) AfxMessageBox(CMsgDll::LoadStr("IDS_TB_AWOP_NOT_EXIST_IN_DB"));
  return FALSE;
}

void CTBAwop::KeepHiddenOpenings(UINT nKey, T_AWOP_D& rec) {
  const T_AWOP_D* pStored = Class() ? Class()->Find(nKey) : nullptr;
  if (!pStored) return;
  // Only openings present in both records are copied, so the count that the row gives stands. With
  // 6 stored and 5 in the row, index 4 is restored and the sixth opening is dropped; with 7 in the
  // row, indexes 4 and 5 are restored and index 6 keeps its new value.
  int nEnd = std::min(rec.aOpen.GetSize(), pStored->aOpen.GetSize());
  for (int i = kShownOpenings; i < nEnd; ++i) rec.aOpen[i] = pStored->aOpen[i];
}

// The database gives the new record its key.
BOOL CTBAwop::AddRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  UINT nKey;
  T_AWOP_D rec;
  ReadRecordRow(nRow, nKey, rec);
  if (!CheckMember(rec, TRUE)) return FALSE;
  return Class()->TR_Add(rec);
}

BOOL CTBAwop::AddRecords(CPtrArray& keys, CPtrArray& records) {
  if (!Class()) return FALSE;
  // All records are checked before the first one is queued, so a single bad member refuses the
  // whole paste, and the clear leaves no pending change behind.
  for (void* p : records)
    if (!CheckMember(*static_cast<T_AWOP_D*>(p), TRUE)) {
      PastedChanges().clear();
      return FALSE;
    }
  for (void* p : records) PastedChanges().AddNew(*static_cast<T_AWOP_D*>(p));
  return PastedRowsTaken();
}

BOOL CTBAwop::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  UINT nKey;
  T_AWOP_D rec;
  ReadRecordRow(nRow, nKey, rec);
  if (!CheckMember(rec, TRUE)) return FALSE;
  // The framework checks only numbers in an edited row, so a wall number
  // changed there gets the same wall check as one typed into a new row.
  ROWCOL col;
  if (GetColumnNoFor(ID_MEMBER, col)) {
    // The formula is converted before the comparison, so a formula that gives the old number does
    // not count as a change. An unchanged number skips the wall check, and the row's other cells
    // can still be saved.
    CString newNo = GetValueRowCol(nRow, col);
    ConvertFormulaToValue(newNo);
    if (newNo != GetValueRowColBeforeEdit(nRow, col) && !ValidateCellText(newNo, ID_MEMBER)) return FALSE;
  }
  // This has to come between reading the row and TR_Modify: the row has no cells for openings past
  // the fourth, and their stored data would otherwise be overwritten.
  KeepHiddenOpenings(nKey, rec);
  return Class()->TR_Modify(nKey, rec);
}

// A paste over rows rewrites the records of those rows (the overwritten
// row's key wins over a pasted key column).
BOOL CTBAwop::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  return ModifyPastedInPlace(oldKeyTexts, keys, records, [this](UINT nKey, T_AWOP_D& rec) {
    if (!CheckMember(rec, FALSE)) return false;
    KeepHiddenOpenings(nKey, rec);
    return true;
  });
}

BOOL CTBAwop::ValidateCellText(const CString& strText, int nColID) {
  if (nColID < 0 || (ROWCOL)nColID >= GetColCount() || nColID >= ID_COUNT) return FALSE;
  CString text = strText;
  ConvertFormulaToValue(text);
  int nErr = 0;
  if (nColID == ID_KEY || nColID == ID_MEMBER) {
    if (!IsValidLongNumber(text, nErr)) return InvalidLongNumber(nErr);
    // A blank member passes as a cell. Whether the row names an existing member is decided by
    // CheckMember when the row is taken as a whole.
    if (nColID == ID_KEY || text.IsEmpty()) return TRUE;
    // The member checked is the one typed, not the one of the current row.
    CClassMemb* pMemb = Memb();
    T_MEMB_D memb;
    if (!pMemb || pMemb->GetCount() <= 0 || !pMemb->Get(pMemb->GetMembKeyByNo((UINT)std::atol(text)), memb)) {
      SetWarningText(CMsgDll::LoadStr("IDS_TB_AWOP_NOT_EXIST_IN_DB"));
      return FALSE;
    }
    if (memb.nType == MT_WALL) return TRUE;
    SetWarningText(CMsgDll::LoadStr("IDS_TB_WSSF_ERR__No_Selected_Wall"));
    return FALSE;
  }
  int n, nPart;
  // Parts from OP_DX on are the real numbers dx, dy, w and h. The type key and the direction come
  // before them and are accepted here without a test.
  if (OpeningOf_Awop(nColID, n, nPart) && nPart >= OP_DX)
    return IsValidDoubleNumber(text, nErr) ? TRUE : InvalidDoubleNumber(nErr);
  return TRUE;
}

// The opening count and the directions of the counted openings must be
// given; numbers may be empty (read as 0). Openings beyond the count are
// not checked, opening 1 always is.
BOOL CTBAwop::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_AWOP_D& rec) {
  // The base must parse the row first, since the member test needs the key it puts in rec.nMembK.
  if (!TableBase::ParseRowTexts(texts, colMap, nKey, rec)) return FALSE;
  if (CheckMember(rec, FALSE)) return TRUE;
  SetWarningText(CMsgDll::LoadStr("IDS_TB_AWOP_NOT_EXIST_IN_DB"));
  return FALSE;
}

BOOL CTBAwop::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  CString countText = TextAt(texts, colMap, ID_COUNT_OPEN);
  ConvertFormulaToValue(countText);
  // A count text that is empty or not a number reads as 0, so only a negative number is refused
  // here; a missing count is caught below as a required text.
  int nCount = std::atoi(countText);
  if (nCount < 0) {
    CString msg;
    msg.Format(CMsgDll::pfuncLoadStr("IDS_TB_AWOP_NEGATIVE_COUNT"), nCount);
    SetWarningText(msg);
    return FALSE;
  }
  const int nIds = (int)std::min<ROWCOL>(ID_COUNT, GetColCount());
  return CheckRowTexts(texts, colMap, nIds, [&](int id) {
    // These starting values stand for the key, member and count columns, for which OpeningOf_Awop
    // sets nothing: with n = 1 and nPart = -1 they pass the opening tests below.
    int n = 1, nPart = -1;
    OpeningOf_Awop(id, n, nPart);
    // With a count of 2, the directions of openings 1 and 2 are required, their numbers are
    // optional, and openings 3 and 4 are skipped.
    if (id == ID_KEY || nPart == OP_TYPE || (n > 1 && nCount < n)) return TextCheck::Skip;
    return GetColumnDef(id).nKind == TBKind::Text ? TextCheck::Required : TextCheck::Optional;
  });
}

BOOL CTBAwop::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

// ---- Updates and detail views -----------------------------------------------------

BOOL CTBAwop::IsShownInView(CViewCtrl* pView, UINT, const T_AWOP_D& rec) { return pView->IsExistMemb(rec.nMembK); }

// The keys of both are member keys: the openings of those walls.
void CTBAwop::PreFilterRecord(CArray<UINT>& keys) {
  // A wall may have several opening records, and each of them is shown. The set keeps the test per
  // record cheap when many walls are selected.
  std::unordered_set<UINT> walls(keys.begin(), keys.end());
  CArray<UINT> shown;
  if (Class())
    for (const auto& kv : Class()->GetRecords())
      if (walls.count(kv.second.nMembK)) shown.Add(kv.first);
  FilterRecord(shown.GetData(), shown.GetSize());
}

void CTBAwop::UpdateSelInDetail(int nHint, CArray<UINT>& keys) {
  // Hint 5 inserts the rows of the given walls and hint 6 removes them; any other hint changes
  // nothing.
  if ((nHint != 5 && nHint != 6) || !Class()) return;
  std::unordered_set<UINT> walls(keys.begin(), keys.end());
  // The lock lives until the method returns, so all row changes of the loop fall into one bulk
  // change.
  CBulkChange lock(*this);
  for (const auto& kv : Class()->GetRecords()) {
    if (!walls.count(kv.second.nMembK)) continue;
    if (nHint == 5)
      InsertRecordRow(kv.first, kv.second);
    else
      RemoveRecordRow(kv.first, kv.second);
  }
}
