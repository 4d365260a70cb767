// CTBPostDgnPerformDS: what the three performance-based design tables
// share (result-table indexes 184-186, view kind 98): one row per target
// member, each read afresh through CPostCtrl4PerformDgn; the member lists
// (the record key list offers every member of the table's types and then
// holds the chosen ones; the shown members are the chosen targets); the
// level texts; the painting of cells whose text reads above 1; and the
// note rows above the records: the table's own, then one for each
// earthquake level whose target roof displacement lies beyond a pushover
// case's curve, naming that case and the cases whose values the level
// shows instead (the others' larger values are not the larger of all),
// and, where that case's analysis ended before its target, why.
// The capacity tables sit on CTBPostDgnPerformCapaDS; the drift table on
// this base directly.
#pragma once

#include <span>
#include <vector>

#include "framework/CTBPostDS1.h"

class CClassPMemb;
class CClassPStor;
class CPostCtrl4PerformDgn;
struct T_PMEMB_D;

class CTBPostDgnPerformDS : public CTBPostDS1 {
 public:
  explicit CTBPostDgnPerformDS(int nIndex);

  int Initialize(CTBCore* pCore) override;
  void MakeRecords() override { MakeRecordsPlain(); }
  int GetResultRecordCount() override { return m_aShown.GetSize(); }
  void FillKeyList(CArray<UINT>& keys) override;
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;

  // The member test of the rows: its record reads and it is of the
  // table's types (and material).
  virtual bool IsTargetMember(UINT nMemb) const = 0;
  // The text of a stored level: CClassMpff::GetLevelString of a level
  // 0-4, that of -1 (no level) for any other value.
  static CString GetPerformLevelText(int nLevel);
  const CArray<UINT>& GetShownMembers() const { return m_aShown; }
  // The note rows' texts, in order: the table's own (OwnNotes), then the
  // levels' (LevelNotes).
  std::vector<CString> Notes() const;
  // One text per earthquake level that a pushover case's curve does not
  // reach: the level, the case (or cases) and whose values it shows
  // instead, or that it shows none.
  std::vector<CString> LevelNotes() const;

 protected:
  // The table's own notes' message keys (none by default).
  virtual std::span<const char* const> OwnNotes() const { return {}; }
  // Whether the offered list keeps a member of this type (no material
  // test).
  virtual bool IsOfferedType(int nMembType) const = 0;
  // The member of the current record and its record; null when it cannot
  // be read.
  const T_PMEMB_D* CurrentMember(UINT& nMemb) const;
  // Member, story and the hidden sequence (the post story's) into texts 0,
  // 1 and nSeqField - 1.
  void PutMemberTexts(CString* pTexts, UINT nMemb, const T_PMEMB_D& pm, int nSeqField) const;
  // Red text for a cell of a row whose member cell reads nonzero and whose
  // own text reads as a number above 1 ("-" reads as 0).
  void PaintAboveOne(ULONG nRow, ULONG nCol, int nField, CGXStyle& style);

  int m_nCurRec = 0;
  int m_bNoResult = 0;
  int m_bKeyListBuilt = 0;
  CArray<UINT> m_aShown;
  CClassPMemb* m_pPMemb = nullptr;
  CClassPStor* m_pPStor = nullptr;
  CPostCtrl4PerformDgn* m_pPerform = nullptr;
};
