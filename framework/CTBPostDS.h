// CTBPostDS: the base of every result table's data source. On top of the
// grid's CTBDataSrc it holds the database, the kind of object a record is
// keyed by, the chosen load cases (key, load-type code, value type), steps
// and parts, their exchange with the selection record around the selection
// dialog, the (load case, step) pairs that step-based tables walk, and the
// small functions every result table names and sorts its rows with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CArray.h"
#include "CTBDataSrc.h"
#include "CString.h"
#include "framework/TB_ACTIVE_PARAM.h"

class CDBDoc;
class CMDBCtrl;
struct T_PLCOM_D;

// One (load case, step) pair: the index into the chosen load-case arrays
// and a step (0 for a case without steps).
struct T_LCIX_STEP {
  int nLcIx = 0;
  int nStep = 0;
};

// The document's result controller makes the combination record of a
// load entry; its result is returned.
int MakePostLoadComb(CDBDoc* pDoc, UINT nLoadType, UINT nLoadKey, T_PLCOM_D& comb);

class CTBPostDS : public CTBDataSrc {
 public:
  CTBPostDS();
  ~CTBPostDS() override;

  // Document, controller and maximum steps, then the core is bound.
  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override = 0;
  void DeclareRecordFields() override = 0;
  int GetResultRecordCount() override = 0;
  void GetRecordTexts(CString* pTexts) override = 0;
  int LoadResultRecord(int n) override = 0;

  // ---- Slots the result tables add ------------------------------------
  virtual void ApplyLoadCaseSelection(void* pSource) = 0;
  virtual void FillKeyList(CArray<UINT>& keys) = 0;
  virtual void FilterKeyList(CArray<UINT>* pKeys) {}
  virtual void GetRecordKeys(CArray<UINT>& keys) = 0;
  virtual int GetLoadCaseSelection(CArray<UINT>& keys, CArray<UINT>& types, CArray<int>& valueTypes);
  virtual int DisplayRecords();
  virtual int FillActiveParam(TB_ACTIVE_PARAM* p);
  virtual int FillActiveObjects(TB_ACTIVE_PARAM* p);
  virtual int FillActiveStories(TB_ACTIVE_PARAM* p) { return 1; }
  virtual void ApplyActiveParam(TB_ACTIVE_PARAM* p);
  virtual void ApplyActiveKeys(TB_ACTIVE_PARAM* p) = 0;
  virtual void ApplyActiveLoadCases(TB_ACTIVE_PARAM* p);
  virtual void ApplyActiveSteps(TB_ACTIVE_PARAM* p);
  virtual void ApplyActiveParts(TB_ACTIVE_PARAM* p);
  virtual void ActiveReserved(TB_ACTIVE_PARAM* p) {}
  virtual void ActiveMakeCustom(TB_ACTIVE_PARAM* p) {}
  virtual int FillActiveCustom(TB_ACTIVE_PARAM* p) { return 1; }
  virtual void OnDgnForceChanged() {}
  virtual int HasModuleSelection() { return 0; }
  // The text shown when a result table cannot be read; the tables share it
  // unless one has a reason of its own.
  virtual CString GetErrorText(int nCode);
  // Why the table shows no records whatever load cases or steps are
  // chosen (a sentence for the user), or empty when another choice could
  // fill it.
  virtual CString GetEmptyReason() { return CString(); }
  // A note for each pushover or nonlinear history among the chosen load
  // cases (or inside a chosen combination) that ended before its target,
  // each case once, in the order chosen: GetStopNote.
  std::vector<CString> GetNotes() override;
  virtual int GetSelectedModule() { return 0; }
  virtual int IsActiveDlgPending() { return m_bDlgPending; }
  virtual void SetActiveDlgPending(int b) { m_bDlgPending = b; }
  virtual void MakeLoadStepList();

  // ---- Shared functions -------------------------------------------------
  // The sort key of a result row: first + second x 300000, plus 200000 for
  // value type 0 and 100000 for -1, nothing for 1 and 2; 0 for any other
  // value type. 64 bits: a step of 10^4 as the second argument gives
  // first + 3 x 10^9.
  static int64_t MakeResultKey(int nFirst, int nSecond, int nValueType);
  // "all" (0), "max" (1), "min" (-1), empty otherwise.
  static CString GetValueTypeLabel(int nValueType);
  static CString GetLoadTypeSuffix(UINT nLoadType) { return CString(); }
  // The case's label as the selection dialog offers it: name, load-type
  // suffix and the entry's suffix (GetCaseEntrySuffix), e.g. "ENVELOPE(max)"
  // or "THX (TH max)", so a row, a workbook and a print name a case by the
  // label that chose it; a nonlinear history that keeps one result only
  // is its bare name, as the dialog offers it.
  static CString GetLoadCaseDisplayName(const T_PLCOM_D& comb, UINT nLoadType, int nValueType);
  // What the dialog appends to a case's name for one value type of a load
  // type: a combination's side, a time history's " (TH max)", a pushover
  // envelope's " (PO max)", a summary's
  // " (summary, max)", a pushover-and-time-history case's "(pushover, max)";
  // for other types the value-type label.
  static CString GetCaseEntrySuffix(UINT nLoadType, int nValueType);
  // The suffix of a time-history entry: " (TH max)" (1), " (TH min)" (-1),
  // " (TH all)" (otherwise).
  static CString GetHistorySideLabel(int nValueType);
  // A pushover envelope step's cell: the envelope's label as the step
  // list offers it ("Maximum") and the step it occurred at, named as the
  // list names steps: "Maximum (S20)".
  static CString GetEnvelopeStepLabel(const char* lpszEnvelopeKey, long long nStep);
  // The same for the envelope's label itself.
  static CString GetEnvelopeStepText(const CString& strLabel, long long nStep);
  // The label of a combination's side: "(all)" (0), "(max)" (1), "(min)"
  // (-1), empty otherwise.
  static CString GetCombSideLabel(int nValueType);
  static int IsLoadCombType(UINT nLoadType) { return nLoadType == 10 || nLoadType == 11; }
  // The line saying that a case ended before its target and why (its
  // results' stop line): "PO-X ended before its target: ...".
  static CString GetStopNote(const CString& strCase, const std::string& strStop);

  void ReadMaxSteps();
  CDBDoc* GetDoc() const { return m_pDoc; }
  CMDBCtrl* GetMDBCtrl() const { return m_pMDBCtrl; }
  int GetKeyType() const { return m_nKeyType; }
  // The table kind stored by the source (the result view sets it after
  // constructing the source of a result-table index).
  void SetKind(int nKind) { m_nKind = nKind; }

  // Fields, in order.
  CDBDoc* m_pDoc = nullptr;
  CMDBCtrl* m_pMDBCtrl = nullptr;
  int m_nKeyType = 0;  // 0 none, 1 node, 2 element, 3 member
  int m_bLoadCaseList = 1;
  CArray<UINT> m_aLoadKeys;
  CArray<UINT> m_aLoadTypes;
  CArray<int> m_aValueTypes;
  int m_bStepList = 0;
  int m_bNLSteps = 0;
  int m_nMaxStepNL = 0;
  int m_bPOSteps = 0;
  int m_bExtraSteps = 0;
  int m_nMaxStepPO = 0;
  int m_bAllSteps = 0;
  CArray<int> m_aSteps;
  CArray<T_LCIX_STEP> m_aLoadSteps;
  int m_bPartList = 0;
  CArray<int> m_aParts;
  int m_bStoryFilter = 0;
  int m_bDlgOpened = 0;
  int m_bDlgPending = 0;
  int m_bSameKindOnly = 0;
  int m_bRefresh = 0;

 protected:
  // The member tables' stories group (key type 3): the stories holding a
  // listed member, labelled "module : story", walking the reverse story
  // list from its end; chosen = the stories of the shown members.
  int FillStoriesOfMembers(TB_ACTIVE_PARAM* p);
  // Chosen objects into the record keys, then the story filter.
  void ApplyKeysWithStories(TB_ACTIVE_PARAM* p, CArray<UINT>& recordKeys);
  // The pushover pairs of load case i (key k); FALSE when building stops.
  BOOL AppendPushoverSteps(int i, UINT nKey);
};
