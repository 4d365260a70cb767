// The hinge property tables: the properties of the hinge types that the
// hinge assignments name, spread over rows (one per force component and
// member end, or one per assignment for walls). A row is not a record: the
// hidden "Keymap" column holds the assignment key in every row, and a save
// replaces that assignment's hinge type by a new one (ModifyWithNewProp).
// Rows are never added, deleted or pasted.
//
// CTBHingePropTableCore is what does not depend on the records: the key
// column, the settings' column groups, the selected-members set, the
// update and unit reloads, the mouse and focus handling, the context menu
// and the cell states that follow a row's texts. CTBHingePropTable<Traits>
// adds the records of one analysis (pushover or time history): the row
// plan that the count and the fill share, the fill under the progress
// dialog and the save. Each table gives its columns, its row layout, its
// row writer and reader as its own; the rest is data of its Desc.
#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "CClassHinges.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CDBProgressDlg.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "ILoadData.h"
#include "STBPrefItem.h"
#include "framework/CTBCommonWnd.h"
#include "framework/CTBTableRegistration.h"
#include "framework/T_TB_IEHE_PARAM.h"
#include "framework/T_TB_PHGE_PARAM.h"
#include "framework/TBDependentStates.h"

class CTBHingePropTableCore : public CTBCommonWnd {
  DECLARE_DYNAMIC(CTBHingePropTableCore)
 public:
  enum { ID_ELEM_NO = 0, ID_KEYMAP = 1 };
  // The progress dialog's template, a dialog of the database module.
  enum { PROGRESS_TEMPLATE = 6046 };

  // The data columns nFirst..nLast that settings field nField hides when 0.
  struct ColumnGroup {
    int nField, nFirst, nLast;
  };
  // What differs between the tables besides their columns and rows.
  struct Desc {
    CTBTableRegistration* pReg = nullptr;
    std::span<const int> elemTypes;  // hinge element types listed, in order
    int nWall = 0;                   // the walls' assignments (1) or the others' (0)
    int nFrozen = 7;                 // frozen leading columns
    std::span<const ColumnGroup> groups;
    BOOL bDynamic = FALSE;           // the host's time-history diagram, else pushover
    const char* pszJEndKey = "IDS_TB_PHGE_PROP_JEnd";
    int nFixedComponent = -1;        // component of every row; -1: the row's component cell
    int nComponentCol = 5, nEndCol = 6;
    int nFlagCol = 1;                // a double-click right of this grid column sets the host's flag
    const STBDependentStates* pStates = nullptr;
    // The dependent columns a follower row (IsFollowerRow) shows disabled.
    int nFollowFirst = -1, nFollowLast = -1;
  };
  // One row of an assignment: its component and its end (0 the I end or
  // the only row, 1 the J end of a component defined at both ends).
  struct RowSlot {
    int nComp, nEnd;
  };

  explicit CTBHingePropTableCore(const Desc& desc);
  ~CTBHingePropTableCore() override;

  // ---- Shared text helpers of the row writers and readers -------------------------
  // The first entry equal to the text (exact); 0 when none.
  static int FindChoiceIndex(const CStringArray& list, const CString& text);
  // Entry i; entry 0 when i is outside the list.
  static CString GetChoiceText(const CStringArray& list, int i);
  // The end text of a component's location code for its row index: 0 I end,
  // 1 J end, 2 both (I for row 0, J for row 1, else empty); else empty.
  static CString GetEndText(int nLocation, int nRowIndex);
  // The code of an end text: I end 1, centre 2, J end 3, anything else 0.
  static int GetEndCode(const CString& text);

  // ---- Opening and settings ----------------------------------------------------------
  void InitTable(CView* pView = nullptr) override;
  CString RegisteredName() const;
  // The registration's widths, then every group its settings field hides
  // at width 0: widths the user changed go back to the defaults.
  void ApplyTableParam();
  // The settings in force (null for a table without settings).
  virtual const TBHingeParamFields* TableParam() const { return nullptr; }

  // ---- Selected members -----------------------------------------------------------------
  BOOL IsSelectedOnly() const { return m_bSelectedOnly; }
  BOOL IsSelectionChanged() const { return m_bSelectionChanged; }
  // The member parts of the members selected in the model view; empty
  // without a model view.
  void RebuildSelectedParts();
  const std::unordered_set<UINT>& GetSelectedParts() const { return m_selParts; }
  BOOL IsListedAssignment(const CArray<UINT>& parts) const {
    return !m_bSelectedOnly || (parts.GetSize() > 0 && m_selParts.count(parts[0]));
  }

  // ---- Record operations: only an edited row is saved ------------------------------------
  int GetSelectedKeys(CArray<UINT>& keys) override {
    keys.RemoveAll();
    return 0;
  }
  int GetKeyColID() override { return 0; }
  void OnChangedSelectionPublic(UINT* pKeys, int nCount) override {}
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override { return FALSE; }
  BOOL AddRecord(ROWCOL nRow) override { return FALSE; }
  BOOL DeleteRecords(CRowColArray& rows) override { return FALSE; }
  BOOL DeleteRecordOfRow(ROWCOL nRow) override { return FALSE; }
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override { return FALSE; }
  CString GetNewKeyText() override { return CString(); }
  CString GetDefaultColText(int nIndex) override;
  CStringArray* GetDefaultColTexts() override;
  BOOL ParseNewRecord(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) override {
    return TRUE;
  }
  int FreeParsedRecords(CPtrArray& keys, CPtrArray& records) override { return 0; }
  // Edits reach the rows through the cell rules and the row reader, which
  // take the cells as they stand; a paste is refused before any check.
  BOOL ValidateCellText(const CString& strText, int nColID) override { return FALSE; }
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override { return FALSE; }
  void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) override {}
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override { return FALSE; }
  BOOL OnPasteFromClipboard(const CGXRange& rgTarget) override { return FALSE; }
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override { return FALSE; }

  // ---- Updates -------------------------------------------------------------------------------
  // Every row rebuilt (and every automatic value computed again) when the
  // buffer holds a code the table watches; nothing otherwise.
  void UpdateBuffer(CObject* pHint) override;
  void UnitChanged() override;
  // No filter by the given keys: the framework's filter with none.
  void PreFilterRecord(CArray<UINT>& keys) override { FilterRecord(nullptr, 0); }
  // A selection change: rebuilt when the table next gets the focus.
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override {
    if (m_bSelectedOnly) m_bSelectionChanged = TRUE;
  }

  // ---- Grid side ---------------------------------------------------------------------------
  void CustomizeContextMenu(CMenu* pMenu) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;
  // The states a row's dependent cells take now (Keep for the others).
  TBCellState CellState(ROWCOL nRow, int nColID);
  // The assignment key a row's "Keymap" cell holds (0 when none).
  UINT RowAssignKey(ROWCOL nRow);
  // The text of a data column of a row.
  CString RowText(ROWCOL nRow, int nColID);

  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnSetFocus(CWnd* pOldWnd);

 protected:
  // The table's column styles, hidden columns and column moves.
  virtual void OnInitColumns() {}

  // ---- What the records give ------------------------------------------------------------
  // Whether the assignment and its hinge type exist.
  virtual BOOL HingeExists(UINT nKey) = 0;
  // The update codes that rebuild the rows.
  virtual BOOL IsWatchedCode(int nCode) const = 0;
  // The component of a row (0 Fx to 5 Mz): the table's fixed one, else the
  // entry its component cell names in the table's list.
  virtual const CStringArray* ComponentList() const { return nullptr; }
  int RowComponent(ROWCOL nRow);
  // A row whose cells follow another row's (the J end of a symmetric
  // hinge): its follower columns are disabled whatever the rules say.
  virtual BOOL IsFollowerRow(ROWCOL nRow) { return FALSE; }
  // The choice list of the row's own list column (the dependent states'
  // nListCol), set by the row writer from the record's codes: a code
  // outside its list shows the list's first text, while the record's own
  // code still decides the choices.
  void SetRowChoiceList(ROWCOL nRow, const CString& list);

  // The progress dialog of a fill: made, shown and reset to the count;
  // closed and destroyed by EndProgress.
  CDBProgressDlg* BeginProgress(int nCount);
  void StepProgress();
  void EndProgress();

  // Writes a text or a number into a cell of the row being built.
  void PutText(CGXRowValues& row, int nColID, const CString& text);
  void PutNumber(CGXRowValues& row, int nColID, double d);
  void PutInt(CGXRowValues& row, int nColID, int n);
  // Grid columns of every data column, looked up once per fill.
  void MapColumns();
  ROWCOL GridCol(int nColID) const {
    return nColID >= 0 && (size_t)nColID < m_gridCols.size() ? m_gridCols[(size_t)nColID] : 0;
  }
  // Pending text of a cell being edited, else its value.
  CString LiveText(ROWCOL nRow, int nColID);

  const Desc& m_desc;
  BOOL m_bSelectedOnly = FALSE;
  BOOL m_bSelectionChanged = FALSE;
  std::unordered_set<UINT> m_selParts;

 private:
  std::unique_ptr<CDBProgressDlg> m_pProgress;
  std::vector<ROWCOL> m_gridCols;
  std::vector<CString> m_rowLists;
  BOOL m_bComposing = FALSE;

  DECLARE_MESSAGE_MAP()
};

// The database side of one analysis: its assignment, hinge-type and
// preference classes, its records and settings, and the save.
template <class TAssign, class TProp, class TPref, class TParam,
          BOOL (TAssign::*pfnSave)(UINT, const typename TAssign::PropRec&)>
struct TBHingeAnalysis {
  using Assign = TAssign;
  using Prop = TProp;
  using Pref = TPref;
  using AssignRec = std::remove_cvref_t<decltype(*std::declval<TAssign>().Find(0))>;
  using PropRec = typename TAssign::PropRec;
  using Param = TParam;
  static BOOL Save(Assign& a, UINT nKey, const PropRec& rec) { return (a.*pfnSave)(nKey, rec); }
};
using TBPushoverHinges =
    TBHingeAnalysis<CClassPhge, CClassPhgt, CClassPopf, T_TB_PHGE_PARAM, &CClassPhge::TR_ModifyWithNewPhgt>;
using TBTimeHistoryHinges =
    TBHingeAnalysis<CClassIehe, CClassIehp, CClassThpf, T_TB_IEHE_PARAM, &CClassIehe::TR_ModifyWithNewIehp>;

template <class Traits>
class CTBHingePropTable : public CTBHingePropTableCore {
 public:
  using Assign = typename Traits::Assign;
  using Prop = typename Traits::Prop;
  using AssignRec = typename Traits::AssignRec;
  using PropRec = typename Traits::PropRec;

  explicit CTBHingePropTable(const Desc& desc) : CTBHingePropTableCore(desc) { m_TableParam.Initialize(); }

  // The settings the view copies in before ApplyTableParam.
  typename Traits::Param m_TableParam{};
  const TBHingeParamFields* TableParam() const override { return &m_TableParam; }

  static Assign* Assigns() {
    CDataBase* pDB = GetDB();
    return pDB ? pDB->template Get<Assign>() : nullptr;
  }
  static Prop* Props() {
    CDataBase* pDB = GetDB();
    return pDB ? pDB->template Get<Prop>() : nullptr;
  }

  // ---- Count and fill: one plan -------------------------------------------------------------
  // The listed assignments, their hinge types as read, and the rows each
  // gives. The count makes it; the fill writes exactly its rows.
  struct PlanItem {
    UINT nKey;
    AssignRec assign;
    PropRec prop;
    size_t nFirstSlot, nSlots;
  };
  int GetRecordCount() override {
    if (m_bSelectedOnly) RebuildSelectedParts();
    MakePlan();
    return (int)m_slots.size();
  }
  // Writes the planned rows, at most nCount of them, each assignment's
  // from its hinge type with the automatic values computed again.
  void LoadAllRecords(int nCount, CArray<int>& colMap) override {
    CBulkChange bulk(*this);
    MapColumns();
    BeginProgress((int)m_plan.size());
    ROWCOL nRow = 1;
    const ROWCOL nLimit = (ROWCOL)std::max(0, std::min(nCount, (int)GetRowCount()));
    for (PlanItem& item : m_plan) {
      if (nRow > nLimit) break;
      PropRec prop = item.prop;
      ComputeAutomatic(item.nKey, prop);
      const ROWCOL r0 = nRow;
      for (size_t i = 0; i < item.nSlots && nRow <= nLimit; ++i, ++nRow)
        WriteRow(nRow, item.nKey, item.assign, prop, m_slots[item.nFirstSlot + i]);
      AfterAssignmentRows(r0, nRow - 1);
      StepProgress();
    }
    EndProgress();
  }
  const std::vector<PlanItem>& GetPlan() const { return m_plan; }

  // ---- Save --------------------------------------------------------------------------------
  // The row's assignment gets a new hinge type: its stored one with the
  // row's component and end read from the row. Nothing is sent (FALSE)
  // when the assignment or its hinge type cannot be read.
  BOOL ModifyRecord(ROWCOL nRow) override {
    const UINT nKey = RowAssignKey(nRow);
    Assign* pAssign = Assigns();
    Prop* pProp = Props();
    const AssignRec* pA = pAssign ? pAssign->Find(nKey) : nullptr;
    const PropRec* pStored = pA && pProp ? pProp->Find(pA->nHingeTypeK) : nullptr;
    if (!pStored) return FALSE;
    PropRec rec = *pStored;
    if (!ReadRow(nRow, *pStored, rec)) return FALSE;
    return Traits::Save(*pAssign, nKey, rec);
  }

 protected:
  // ---- The table's own -------------------------------------------------------------------
  // The rows a hinge type gives, in order.
  virtual void LayoutRows(const PropRec& prop, std::vector<RowSlot>& slots) = 0;
  // The automatic values, into the hinge type read for the fill.
  virtual void ComputeAutomatic(UINT nKey, PropRec& prop) = 0;
  virtual void WriteRow(ROWCOL nRow, UINT nKey, const AssignRec& assign, const PropRec& prop, const RowSlot& slot) = 0;
  // After an assignment's rows nFirst..nLast were written.
  virtual void AfterAssignmentRows(ROWCOL nFirst, ROWCOL nLast) {}
  // The row's component and end read over the stored hinge type.
  virtual BOOL ReadRow(ROWCOL nRow, const PropRec& stored, PropRec& rec) = 0;
  // The listed assignments' keys in story-then-member order.
  virtual void ListAssignmentKeys(CArray<UINT>& keys) {
    keys.RemoveAll();
    Assign* pAssign = Assigns();
    if (!pAssign) return;
    CArray<UINT> stories, sorted;
    CArray<AssignRec> recs;
    pAssign->GetSortedKeyListByStorMemb(stories, sorted, recs, m_desc.nWall);
    for (int i = 0; i < sorted.GetSize(); ++i)
      for (int t : m_desc.elemTypes)
        if (recs[i].nElemType == t) keys.Add(sorted[i]);
  }

  BOOL HingeExists(UINT nKey) override {
    Assign* pAssign = Assigns();
    Prop* pProp = Props();
    const AssignRec* pA = pAssign ? pAssign->Find(nKey) : nullptr;
    return pA && pProp && pProp->Find(pA->nHingeTypeK);
  }
  BOOL IsWatchedCode(int nCode) const override {
    const int codes[] = {Prop::m_nClassID * 10 + DBUR_DEL,   Prop::m_nClassID * 10 + DBUR_MFD,
                         Prop::m_nClassID * 10 + DBUR_MFS,   Assign::m_nClassID * 10 + DBUR_ADD,
                         Assign::m_nClassID * 10 + DBUR_DEL, Assign::m_nClassID * 10 + DBUR_MFD,
                         10,
                         Traits::Pref::m_nClassID * 10 + DBUR_DEL, Traits::Pref::m_nClassID * 10 + DBUR_MFD,
                         Traits::Pref::m_nClassID * 10 + DBUR_MFS};
    for (int c : codes)
      if (c == nCode) return TRUE;
    return FALSE;
  }

 private:
  void MakePlan() {
    m_plan.clear();
    m_slots.clear();
    Assign* pAssign = Assigns();
    Prop* pProp = Props();
    if (!pAssign || !pProp) return;
    CArray<UINT> keys;
    ListAssignmentKeys(keys);
    for (UINT k : keys) {
      const AssignRec* pA = pAssign->Find(k);
      if (!pA || !IsListedAssignment(pA->aPrelK)) continue;
      const PropRec* pP = pProp->Find(pA->nHingeTypeK);
      if (!pP) continue;
      const size_t nFirst = m_slots.size();
      LayoutRows(*pP, m_slots);
      m_plan.push_back(PlanItem{k, *pA, *pP, nFirst, m_slots.size() - nFirst});
    }
  }

  std::vector<PlanItem> m_plan;
  std::vector<RowSlot> m_slots;
};

extern template class CTBHingePropTable<TBPushoverHinges>;
extern template class CTBHingePropTable<TBTimeHistoryHinges>;
