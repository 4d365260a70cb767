// CTBMembTableBase: what every table of member records shares, the
// all-members table and the nine member-category tables alike.
//
// - The cells of the member columns, made from a T_MEMB_D and read back
//   (material shown as the material that applies to the member, node
//   numbers, brace flags, slab settings).
// - Edits that never reset what the table does not show: a modify sends the
//   stored record with only the fields the table edits taken from the row.
// - Story updates: the story, material and slab-type cells are marked as
//   taken from the story, so the template rewrites them after a story update.
// - The row hook (OnRowWritten), run for every row written (loads included),
//   for cells whose state depends on the row (enabled cells, per-row
//   drop-down lists); a sort moves those states with their rows.
// Membership, loading and the buffer walk are the record template's: a
// category table gives its membership test and key list in its Setup.
#pragma once

#include <climits>

#include "CClassMemb.h"
#include "framework/CTBRecordTable.h"

class CCheckerCtrl;
class CViewBuff;
class CViewCtrl;

class CTBMembTableBase : public CTBRecordTable<CClassMemb, T_MEMB_D> {
  DECLARE_DYNAMIC(CTBMembTableBase)
 public:
  // The fields a table edits. A modify takes only these from the row.
  enum : unsigned {
    EF_PROP = 1u << 0,  // section or thickness key
    EF_MATL = 1u << 1,  // material key (the applied material the row shows)
    EF_BETA = 1u << 2,
    EF_FLAGS = 1u << 3,  // consider bending, tension only, divide frame
    EF_SLAB = 1u << 4,   // loading type, load angle, slab type
  };
  // A slab-type or loading-type text that names no item leaves this mark in
  // the parsed field: a modify then keeps the stored value, an addition the
  // initial one.
  static constexpr int kUnmatched = INT_MIN;

  explicit CTBMembTableBase(const Setup& setup);
  ~CTBMembTableBase() override;

  // ---- Cells shared by the member tables -----------------------------------
  static void ReadMatl(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  static void WriteAppliedMatl(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  static void ReadSect(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  static void ReadThik(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  static void WriteProp(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  // Node numbers joined by one blank: every node key, or leaving out the
  // keys that name no node.
  static void WriteNodesAll(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  static void WriteNodesSkipNone(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  static void ReadNodes(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  // Check boxes: "1" for a nonzero flag (or, for the divide frame, a flag of
  // exactly 1); read back as 1 for "1", else 0.
  template <auto M>
  static void WriteFlag(TableBase&, UINT, const T_MEMB_D& r, std::string& out) {
    out = (r.*M) != 0 ? "1" : "0";
  }
  template <auto M>
  static void WriteFlagIsOne(TableBase&, UINT, const T_MEMB_D& r, std::string& out) {
    out = (r.*M) == 1 ? "1" : "0";
  }
  template <auto M>
  static void ReadFlag(TableBase&, const CString& s, UINT&, T_MEMB_D& r) {
    r.*M = s == "1" ? 1 : 0;
  }
  static void WriteSlabType(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  static void ReadSlabType(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  static void WriteLoadingType(TableBase& t, UINT nKey, const T_MEMB_D& rec, std::string& out);
  static void ReadLoadingType(TableBase& t, const CString& s, UINT& nKey, T_MEMB_D& rec);
  // The drop-down lists of the slab-type and loading-type columns.
  static CString SlabTypeChoices();
  static CString LoadingTypeChoices();

  // The text of a slab type code 0 to 5; empty for any other.
  static CString SlabTypeText(int nSlabType);
  // The loading type's text: one-way, two-way, else empty.
  static CString LoadingTypeText(int nLoadingType);
  // The slab type a slab shows: its own, or for type 0 the type its story's
  // plan defines; -1 when there is none to show.
  static int ShownSlabType(const T_MEMB_D& rec);
  // The material that applies to a member (the story's, when materials
  // follow the story), else its own.
  static UINT AppliedMatlKey(UINT nKey, const T_MEMB_D& rec);

  // ---- Record operations ------------------------------------------------------
  BOOL AddRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;

  BOOL SortTable(const CTBSortInfoArray& sortInfo) override;

  // ---- Rows -----------------------------------------------------------------------
  // The row of a member key, looked up by the key column; 0 when none.
  ROWCOL FindRowOfKey(UINT nKey);

  // Cell-edit notifications reach OnCellEvent after the framework's
  // handling: the start of an edit, each change, and the grid's further
  // notification while a row edit is in progress.
  enum CellEvent { CE_START, CE_MODIFY, CE_NOTIFY };
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) override;
  // A check box raises the notifications above while it still shows its old
  // value; the click that follows the store reports the new value, so a
  // flag just cleared clears its partner as well.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;
  // A cancelled row edit shows the stored texts again, and the cell states
  // that follow from them.
  void OnCancelEditRow(ROWCOL nRow) override;

  // The document's checker, when there is one.
  static CCheckerCtrl* Checker();
  static BOOL IsTracerOn();

 protected:
  // The fields a modify takes from the row, given the stored record.
  virtual unsigned GetEditableFields(const T_MEMB_D& stored) const = 0;
  // Before the member entries: the node-number cells follow a renumbering
  // of nodes (the member records themselves do not change).
  void OnBufferArrived(CViewBuff* pBuff) override;
  // A cell of a row was edited (see CellEvent).
  virtual void OnCellEvent(ROWCOL nRow, ROWCOL nCol, CellEvent e) {}
  // Consider bending and tension only exclude each other: a flag that reads
  // "0" in a row clears the other one. A check box reports the start of its
  // edit while it still shows the old value, so ticking one flag clears the
  // other.
  void ClearPartnerFlag(ROWCOL nRow, ROWCOL nCol, int nBendID, int nTensID);

  // The stored record with the editable fields of the parsed one.
  T_MEMB_D Merge(const T_MEMB_D& stored, const T_MEMB_D& parsed) const;
  // An overwritten member keeps its story (Merge takes only editable fields).
  BOOL StoresPastedStory(BOOL bNewRecord) override { return bNewRecord; }
  // Unmatched list fields of a record to add take their initial values.
  static void ResolveUnmatched(T_MEMB_D& rec);

  // Makes a column a centred check box ("1" ticked, "0" not).
  void SetCheckBoxColumn(int nColID);
  // Sets a cell's value as a user-invisible change (no events).
  void SetCellText(ROWCOL nRow, ROWCOL nCol, LPCSTR pszText);
  ROWCOL GridCol(int nColID);
};
