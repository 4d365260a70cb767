/*
 * Turns member records into cell texts and back, and sends row edits to the database while keeping
 * the fields a table does not edit. The static Read and Write functions work on one cell and one
 * record at a time. A modify passes the parsed record through Merge with the stored one, an
 * addition through ResolveUnmatched, so the kUnmatched mark is gone before a record is sent.
 * Single rows go out at once through TR_Add or TR_Modify; pasted rows are gathered in
 * PastedChanges and handed over together by PastedRowsTaken. Edit notifications reach the
 * framework first and then OnCellEvent, where derived tables adjust dependent cells.
 */
#include "tables/model/nodes_members/CTBMembTableBase.h"

#include <cctype>
#include <cstdlib>

#include "CClassMctl.h"
#include "CClassPlan.h"
#include "CClassPont.h"
#include "CClassSect.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CStrParser.h"
#include "CViewBuff.h"
#include "CViewCtrl.h"

IMPLEMENT_DYNAMIC(CTBMembTableBase, CTBCommonWnd)

namespace {

// Message keys of the slab types, indexed by code.
const char* const kSlabTypeKeys_MembTableBase[6] = {"IDS_TB_DefinededInPlan", "IDS_TB_Diaphragm", "IDS_TB_PlateBending",
                                                    "IDS_TB_Plate",           "IDS_TB_Membrane",  "IDS_TB_LoadPlate"};

}  // namespace

CTBMembTableBase::CTBMembTableBase(const Setup& setup) : TableBase(setup) {}
CTBMembTableBase::~CTBMembTableBase() = default;

// ---- Cells -------------------------------------------------------------------------

// A number is the material's key ("0": none of its own, the story's
// applies); any other text must be a material's name, else the row is
// refused rather than the member losing its material.
void CTBMembTableBase::ReadMatl(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  // atol gives 0 for a text that does not start with a number, and only then is the text looked up
  // as a name: "12" becomes key 12 directly, while "C24" gives 0 and goes to GetMatlKey.
  rec.nMatlK = (UINT)std::atol(s);
  if (rec.nMatlK == 0) rec.nMatlK = t.GetMatlKey(s);
  if (rec.nMatlK != 0 || s.IsEmpty()) return;
  char* end = nullptr;
  // Only a non-empty text that gave no key gets here, and strtol tells a typed zero from an
  // unknown name. For "0 " the end pointer stops after the digit and the blank is skipped, so the
  // row stands; for "abc" it stays at the start and the row is refused.
  std::strtol(s, &end, 10);
  while (std::isspace((unsigned char)*end)) ++end;
  if (end == s.GetString() || *end) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}

void CTBMembTableBase::WriteAppliedMatl(TableBase&, UINT nKey, const T_MEMB_D& rec, std::string& out) {
  TBCellText::Int32(out, (int)AppliedMatlKey(nKey, rec));
}

void CTBMembTableBase::ReadSect(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  // Sections and thicknesses share nPropK, so the reader chosen for the column decides which kind
  // of name is looked up. A number is taken as the key itself.
  rec.nPropK = (UINT)std::atol(s);
  if (rec.nPropK == 0) rec.nPropK = t.GetSectKey(s);
}

void CTBMembTableBase::ReadThik(TableBase& t, const CString& s, UINT&, T_MEMB_D& rec) {
  rec.nPropK = (UINT)std::atol(s);
  if (rec.nPropK == 0) rec.nPropK = t.GetThikKey(s);
}

void CTBMembTableBase::WriteProp(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  TBCellText::Int32(out, (int)rec.nPropK);
}

static void WriteNodes_MembTableBase(const T_MEMB_D& rec, std::string& out, bool bSkipNone) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  std::string num;
  for (UINT k : rec.aNodeK) {
    // With bSkipNone the text can hold fewer numbers than aNodeK has entries, so a position in the
    // text need not match an index in the array.
    if (bSkipNone && k == DB_NO_NODE) continue;
    // The cell shows the node's number, not its key; 0 is written when there is no node class to
    // ask.
    TBCellText::Int32(num, pPont ? (int)pPont->GetPontNoByKey(k) : 0);
    if (!out.empty()) out += ' ';
    out += num;
  }
}

void CTBMembTableBase::WriteNodesAll(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  WriteNodes_MembTableBase(rec, out, false);
}

void CTBMembTableBase::WriteNodesSkipNone(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  WriteNodes_MembTableBase(rec, out, true);
}

void CTBMembTableBase::ReadNodes(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  CArray<int, int> numbers;
  CStrParser::GetNodeList(s, numbers);
  CDataBase* pDB = GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  // The array takes the length of the typed list, so no node of a longer earlier list remains.
  // Order and repeats stay as GetNodeList returns them.
  rec.aNodeK.SetSize(numbers.GetSize());
  for (int i = 0; i < numbers.GetSize(); ++i) rec.aNodeK[i] = pPont ? pPont->GetPontKeyByNo((UINT)numbers[i]) : 0;
}

CString CTBMembTableBase::SlabTypeText(int nSlabType) {
  if (nSlabType < 0 || nSlabType > 5) return CString();
  return CMsgDll::LoadStr(kSlabTypeKeys_MembTableBase[nSlabType]);
}

CString CTBMembTableBase::LoadingTypeText(int nLoadingType) {
  if (nLoadingType == 0) return CMsgDll::LoadStr("IDS_TB_One_way");
  if (nLoadingType == 1) return CMsgDll::LoadStr("IDS_TB_Two_way");
  return CString();
}

int CTBMembTableBase::ShownSlabType(const T_MEMB_D& rec) {
  if (rec.nSlabType >= 1 && rec.nSlabType <= 5) return rec.nSlabType;
  // Only code 0 goes on to the plan. Any other code outside 1 to 5, kUnmatched included, has no
  // type to show.
  if (rec.nSlabType != 0) return -1;
  // Defined in plan: the plan of the member's story decides.
  CDataBase* pDB = GetDB();
  CClassStor* pStor = pDB ? pDB->Get<CClassStor>() : nullptr;
  CClassPlan* pPlan = pDB ? pDB->Get<CClassPlan>() : nullptr;
  T_STOR_D stor;
  T_PLAN_D plan;
  if (!pStor || !pPlan || !pStor->Get(rec.nStorK, stor) || !pPlan->Get(stor.nPlanK, plan)) return -1;
  // The plan numbers its slab types differently from the member, so the code is translated: plan
  // type 3 gives member code 4, whose text is the membrane one, and plan type 4 gives 3. Returning
  // the plan's code unchanged would show the wrong text.
  switch (plan.nSlabType) {
    case 1:
    case 2:
      return 1;  // diaphragm
    case 3:
      return 4;  // membrane
    case 4:
      return 3;  // plate
    case 5:
      return 2;  // plate bending
    default:
      return -1;
  }
}

void CTBMembTableBase::WriteSlabType(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  int n = ShownSlabType(rec);
  if (n >= 0) out = SlabTypeText(n).str();
}

void CTBMembTableBase::ReadSlabType(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  for (int i = 0; i < 6; ++i)
    if (s == SlabTypeText(i)) {
      rec.nSlabType = i;
      return;
    }
  // The mark cannot be 0, because 0 is a real choice (defined in plan) and Merge would then
  // overwrite the stored type with it.
  rec.nSlabType = kUnmatched;
}

void CTBMembTableBase::WriteLoadingType(TableBase&, UINT, const T_MEMB_D& rec, std::string& out) {
  out = LoadingTypeText(rec.nLoadingType).str();
}

void CTBMembTableBase::ReadLoadingType(TableBase&, const CString& s, UINT&, T_MEMB_D& rec) {
  if (s == LoadingTypeText(0))
    rec.nLoadingType = 0;
  else if (s == LoadingTypeText(1))
    rec.nLoadingType = 1;
  else
    rec.nLoadingType = kUnmatched;
}

CString CTBMembTableBase::SlabTypeChoices() {
  CString list;
  // The order matters only to the reader of the list: ReadSlabType finds the code by text, not by
  // position, so the second line gives code 4 and the last gives 0.
  list.Format("%s\n%s\n%s\n%s\n%s\n%s", (LPCSTR)SlabTypeText(1), (LPCSTR)SlabTypeText(4), (LPCSTR)SlabTypeText(3),
              (LPCSTR)SlabTypeText(2), (LPCSTR)SlabTypeText(5), (LPCSTR)SlabTypeText(0));
  return list;
}

CString CTBMembTableBase::LoadingTypeChoices() {
  CString list;
  list.Format("%s\n%s", (LPCSTR)LoadingTypeText(0), (LPCSTR)LoadingTypeText(1));
  return list;
}

UINT CTBMembTableBase::AppliedMatlKey(UINT nKey, const T_MEMB_D& rec) {
  CDataBase* pDB = GetDB();
  CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return rec.nMatlK;
  T_MCTL_D mctl;
  // The initial values are what the lookup below works with when there is no CClassMctl to read
  // from.
  mctl.Initialize();
  if (CClassMctl* pMctl = pDB->Get<CClassMctl>()) pMctl->Get(CClassMctl::RECORD_KEY, mctl);
  UINT nMatl = 0;
  int nFromStory = 0;
  // The lookup goes by the member's key, not by rec; rec only supplies its own material as the
  // fallback when the lookup fails.
  if (!pMemb->GetAppliedMatlKey(nKey, nMatl, nFromStory, pDB->Get<CClassStor>(), pDB->Get<CClassPlan>(), mctl,
                                pDB->Get<CClassSect>()))
    return rec.nMatlK;
  return nMatl;
}

CCheckerCtrl* CTBMembTableBase::Checker() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  return pDoc ? pDoc->GetChekCtrl() : nullptr;
}

BOOL CTBMembTableBase::IsTracerOn() {
  CCheckerCtrl* p = Checker();
  return p && p->GetTracerFlag() != 0;
}

// ---- Edits ------------------------------------------------------------------------------

T_MEMB_D CTBMembTableBase::Merge(const T_MEMB_D& stored, const T_MEMB_D& parsed) const {
  // Starting from the stored record keeps every field that is not copied below. With EF_BETA
  // alone, a stored nPropK of 5 and dBeta of 0 merged with a parsed 7 and 90 give 5 and 90. The
  // editable fields are asked of the stored record, so the parsed row cannot widen them.
  T_MEMB_D r = stored;
  const unsigned f = GetEditableFields(stored);
  if (f & EF_PROP) r.nPropK = parsed.nPropK;
  if (f & EF_MATL) r.nMatlK = parsed.nMatlK;
  if (f & EF_BETA) r.dBeta = parsed.dBeta;
  if (f & EF_FLAGS) {
    r.bConsiderBending = parsed.bConsiderBending;
    r.bTensionOnly = parsed.bTensionOnly;
    r.bDivideFrame = parsed.bDivideFrame;
  }
  if (f & EF_SLAB) {
    // A text that names no item keeps what is stored.
    if (parsed.nLoadingType != kUnmatched) r.nLoadingType = parsed.nLoadingType;
    if (parsed.nSlabType != kUnmatched) r.nSlabType = parsed.nSlabType;
    r.dLoadAngle = parsed.dLoadAngle;
  }
  return r;
}

void CTBMembTableBase::ResolveUnmatched(T_MEMB_D& rec) {
  if (rec.nLoadingType != kUnmatched && rec.nSlabType != kUnmatched) return;
  T_MEMB_D init;
  init.Initialize();
  if (rec.nLoadingType == kUnmatched) rec.nLoadingType = init.nLoadingType;
  if (rec.nSlabType == kUnmatched) rec.nSlabType = init.nSlabType;
}

BOOL CTBMembTableBase::AddRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  UINT nKey = 0;
  T_MEMB_D rec;
  ReadRecordRow(nRow, nKey, rec);
  // Reading a cell can refuse the row, as ReadMatl does for an unknown name, so this test has to
  // stand between the read and the store.
  if (RowRefused()) return FALSE;
  ResolveUnmatched(rec);
  return Class()->TR_Add(nKey, rec, 1, -1);
}

BOOL CTBMembTableBase::AddRecords(CPtrArray& keys, CPtrArray& records) {
  if (!Class()) return FALSE;
  DBChangeSet<T_MEMB_D>& changes = PastedChanges();
  for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
    // A copy is changed, so the caller's record keeps its kUnmatched marks.
    T_MEMB_D rec = *static_cast<T_MEMB_D*>(records[i]);
    ResolveUnmatched(rec);
    changes.Add(*static_cast<UINT*>(keys[i]), rec);
  }
  // Flags already set for this paste stay; otherwise they are the same 1 and -1 that AddRecord
  // gives to TR_Add.
  if (changes.flags.empty()) changes.flags = {1, -1};
  return PastedRowsTaken();
}

BOOL CTBMembTableBase::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  ROWCOL keyCol = GridCol(0);
  // The key cell may itself have been edited, so the old key comes from the text before the edit,
  // while ReadRecordRow yields the new one. TR_Modify needs both.
  UINT nOldKey = keyCol ? (UINT)std::atol(GetValueRowColBeforeEdit(nRow, keyCol)) : 0;
  T_MEMB_D stored;
  Class()->Get(nOldKey, stored);
  UINT nKey = 0;
  T_MEMB_D parsed;
  const T_MEMB_D* pStored = Class()->Find(nOldKey);
  ReadRecordRow(nRow, nKey, parsed, pStored, nOldKey);
  if (RowRefused()) return FALSE;
  return KeyRefusalShown(Class()->TR_Modify(nOldKey, nKey, Merge(stored, parsed), 1));
}

BOOL CTBMembTableBase::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  if (!Class()) return FALSE;
  DBChangeSet<T_MEMB_D>& changes = PastedChanges();
  for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
    UINT nOld = i < oldKeyTexts.GetSize() ? (UINT)std::atol(oldKeyTexts[i]) : 0;
    T_MEMB_D stored;
    Class()->Get(nOld, stored);
    // Each pasted record is merged with its own stored member and only queued here; nothing is
    // handed over until the loop is done.
    changes.Modify(nOld, *static_cast<UINT*>(keys[i]), Merge(stored, *static_cast<T_MEMB_D*>(records[i])));
  }
  changes.flags = {1};
  return KeyRefusalShown(PastedRowsTaken());
}

// ---- Filling ------------------------------------------------------------------------------

BOOL CTBMembTableBase::SortTable(const CTBSortInfoArray& sortInfo) {
  // Sorting reorders whole rows: the per-row cell states go with them.
  CBulkChange lock(*this);
  return TableBase::SortTable(sortInfo);
}

// ---- Rows ----------------------------------------------------------------------------------

ROWCOL CTBMembTableBase::GridCol(int nColID) {
  ROWCOL c = 0;
  // 0 means the table has no such column. Grid column 0 is the row header, so callers can test the
  // result as a plain yes or no.
  return GetColumnNoFor(nColID, c) ? c : 0;
}

void CTBMembTableBase::SetCheckBoxColumn(int nColID) {
  ROWCOL c = GridCol(nColID);
  if (!c) return;
  CGXStyle st;
  st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER);
  // The style is set on the column as a whole, so rows inserted later show the check box too.
  SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
}

BOOL CTBMembTableBase::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = TableBase::OnStartEditing(nRow, nCol);
  OnCellEvent(nRow, nCol, CE_START);
  return b;
}

void CTBMembTableBase::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  TableBase::OnModifyCell(nRow, nCol);
  OnCellEvent(nRow, nCol, CE_MODIFY);
}

void CTBMembTableBase::PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) {
  TableBase::PassGridCellEvent(nRow, nCol);
  if (IsRowInEdit()) OnCellEvent(nRow, nCol, CE_NOTIFY);
}

BOOL CTBMembTableBase::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = TableBase::OnClickedButtonRowCol(nRow, nCol);
  // Row 0 is the header, and a click there belongs to no member.
  if (nRow > 0 && IsRowInEdit()) OnCellEvent(nRow, nCol, CE_MODIFY);
  return b;
}

void CTBMembTableBase::OnCancelEditRow(ROWCOL nRow) {
  TableBase::OnCancelEditRow(nRow);
  // The header and rows beyond the record rows, such as a new row being given up, have no stored
  // member whose cell states could be restored.
  if (nRow >= 1 && nRow <= GetRecordRowCount()) OnRowWritten(nRow);
}

void CTBMembTableBase::ClearPartnerFlag(ROWCOL nRow, ROWCOL nCol, int nBendID, int nTensID) {
  const ROWCOL bendCol = GridCol(nBendID), tensCol = GridCol(nTensID);
  if (nRow == 0 || nCol == 0 || !bendCol || !tensCol) return;
  // Take bending "0" and tension "1". Ticking bending raises the start event while the cell still
  // reads "0", so tension becomes "0"; the click event then reads "1" and changes nothing.
  // Unticking bending reads "1" at the start and "0" at the click, so tension is cleared at that
  // point.
  if (nCol == bendCol) {
    if (GetValueRowCol(nRow, bendCol) == "0") SetCellText(nRow, tensCol, "0");
  } else if (nCol == tensCol) {
    if (GetValueRowCol(nRow, tensCol) == "0") SetCellText(nRow, bendCol, "0");
  }
}

void CTBMembTableBase::SetCellText(ROWCOL nRow, ROWCOL nCol, LPCSTR pszText) {
  SetValueRange(CGXRange(nRow, nCol), pszText, gxOverride, 0, GX_NOREDRAW);
}

ROWCOL CTBMembTableBase::FindRowOfKey(UINT nKey) {
  ROWCOL keyCol = GridCol(0);
  if (!keyCol || !nKey) return 0;
  std::string key;
  TBCellText::Int32(key, (int)nKey);
  const ROWCOL n = GetRecordRowCount();
  // The row the record was written to, while it still shows the key.
  const ROWCOL tagged = FindRowByRecordKey(nKey);
  // The tagged row counts only if it is still within the record rows and shows the key; otherwise
  // every record row is searched. The text before the edit is compared, so a key being typed over
  // does not hide its row.
  if (tagged && tagged <= n && GetValueRowColBeforeEdit(tagged, keyCol).str() == key) return tagged;
  for (ROWCOL r = 1; r <= n; ++r)
    if (GetValueRowColBeforeEdit(r, keyCol).str() == key) return r;
  return 0;
}

// ---- Updates --------------------------------------------------------------------------------

void CTBMembTableBase::OnBufferArrived(CViewBuff* pBuff) {
  // Node columns are recognised by their reader, not by a fixed id, since each table lays out its
  // columns differently. A column must keep ReadNodes as its reader for its numbers to follow a
  // renumbering.
  for (int id = 0; id < NCols(); ++id)
    if (m_setup.cols[(size_t)id].pfnRead == ReadNodes) ConvOldPontNo2NewPontNo(pBuff, id);
}
