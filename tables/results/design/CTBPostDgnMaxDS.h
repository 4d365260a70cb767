// CTBPostDgnMaxDS: what the maximum-design-factor tables share. One row
// per failing member of the table's own types and material, with the
// governing value and limit of each check of the member kind. A table is
// one constant TBDgnMaxDesc (its layout: columns, header, note rows, the
// columns of the extended checks; its index, member types, material and
// whether the checker-tracer filter limits the offered members) plus its
// reader and the texts of its check fields.
//
// Member lists: the record key list caches the members offered in the
// selection dialog (every member of the seven design types, or the
// checker's own while the tracer filter is on) and then holds the chosen
// ones; ActiveMakeCustom makes the shown members of them: those of the
// table's types and material whose verdict (CPostCtrl4Dgn::IsOK) fails,
// asked afresh for each. MakeRecords after the dialog has been opened
// replaces the record key list with every failing member of the table's
// types (no material test); the shown members change at the next applied
// selection. A check cell is red when the verdict's flag (field - 4) / 2
// of its row's member is cleared, its text whatever it is.
#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "framework/CTBPostDS1.h"
#include "tables/results/TBResultColumns.h"

class CClassPMemb;
class CClassPStor;
class CClassStor;
class CPostCtrl4Dgn;

// One note row: an explanation over the first columns and a formula or
// description over the rest of the row.
struct TBDgnNote {
  const char* pszExplainKey;
  const char* pszFormulaKey;
};

// The columns and rows of a family of max tables. Fields: member, story,
// level, the check values (nFirstCheck .. nLastCheck), the hidden sequence
// field last.
struct TBDgnMaxLayout {
  std::span<const TBResultColumn> columns;
  std::span<const TBHeaderTitle> titles;
  std::span<const TBHeaderGroup> groups;
  int nFirstCheck, nLastCheck;
  std::span<const TBDgnNote> notes;
  int nExplainCols;         // columns an explanation covers after the first
  int nExtNotes;            // the last notes shown only with the extended option
  int nExtFirst, nExtLast;  // fields hidden without it (0: none)
  int nPaintLast = 0;       // the last field the verdict paints (0: nLastCheck)
  int nKeyFields = 1;       // the number fields before story and level
  bool bLastCheckText = false;  // the last check field is a text (left aligned)
};

struct TBDgnMaxDesc {
  const TBDgnMaxLayout& layout;
  int nIndex;
  std::span<const int> types;  // the table's own member types
  const char* pszMatl;         // the material type text its members have
  bool bTracerOffer;           // the tracer filter limits the offered members
  bool bEarlyNoResult;         // the no-result flag set as a load starts (not only before the reader)
  const CString& (*pfnName)(); // the registered name
};

class CTBPostDgnMaxDS : public CTBPostDS1 {
 public:
  explicit CTBPostDgnMaxDS(const TBDgnMaxDesc& desc);

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { MakeRecordsPlain(); }
  int UserDefinedInit() override;
  int GetResultRecordCount() override { return m_aShown.GetSize(); }
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  BOOL GetRecordNumber(int nField, double& d) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  void FillKeyList(CArray<UINT>& keys) override;
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  // The shown members, in display order.
  const CArray<UINT>& GetShownMembers() const { return m_aShown; }
  int GetExtCheckOption() const { return m_nExtCheck; }
  // The number of note rows and the band the table reserves.
  int GetReservedRowCount() const;

  // The note rows' cells (covered from the first to the last column).
  static void WriteNoteRow(CTBCore* pCore, ULONG nRow, ULONG nFirst, ULONG nLast, const CString& text);
  static void WriteNoteBand(CTBCore* pCore, ULONG nRow, ULONG nFirst, ULONG nLast, int r, int g, int b,
                            const CString& text);

  // The design member types a selection offers in every max table.
  static constexpr int kDesignTypes[] = {101, 201, 204, 205, 206, 209, 210};

 protected:
  // The table's reader: fills its result record for the member, nonzero on
  // success.
  virtual int ReadResult(UINT nMemb) = 0;
  // Initialises the table's result record.
  virtual void InitResult() = 0;
  // The current value of check field f (nFirstCheck .. nLastCheck) as shown.
  virtual double CheckValue(int nField) const = 0;
  // Whether the checker-tracer filter is on (tracer mode and a design
  // finding's identifier).
  bool IsTracerFilterActive() const;
  bool IsOwnType(int nType) const;
  // The material test: the member's material type text is the table's (a
  // table may narrow it further, as to a section form).
  virtual bool PassesMaterial(UINT nMemb) const;
  int Verdict(UINT nMemb, int* pFlags) const;
  // The member as the grid row's member cell shows it (0: none).
  UINT RowMember(ULONG nRow) const;
  // Keeps the keys for which keep(key) holds, in order, in one pass.
  template <class Keep>
  static void KeepKeys(CArray<UINT>& keys, Keep keep) {
    auto& v = keys.vec();
    v.erase(std::remove_if(v.begin(), v.end(), [&](UINT k) { return !keep(k); }), v.end());
  }

  const TBDgnMaxDesc& m_desc;
  int m_nCurRec = 0;
  int m_bNoResult = 0;
  int m_bKeyListBuilt = 0;
  int m_nExtCheck = 0;
  CArray<UINT> m_aShown;
  CClassPMemb* m_pPMemb = nullptr;
  CClassPStor* m_pPStor = nullptr;
  CPostCtrl4Dgn* m_pDgn = nullptr;
  CClassStor* m_pStor = nullptr;
};
