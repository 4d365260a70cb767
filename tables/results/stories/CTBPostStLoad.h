// CTBPostStLoad: the story load sum table: for every chosen load case and
// every story the sums of the loads the case applies at the story's nodes
// in X, Y and Z, then summation rows: a title, the three load titles, and
// one row per chosen case with its sums over every story. It starts with
// no case (the first display shows the two leading summation rows only)
// and fills when a selection is applied.
#pragma once

#include <memory>

#include "CStoryResult.h"
#include "framework/CTBPostDS1.h"
#include "framework/CTBPostSumBlock.h"

class CTBPostStLoad : public CTBPostDS1 {
 public:
  CTBPostStLoad() { m_nKind = 61; }

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { MakeRecordsForgettingCases(); }
  int UserDefinedInit() override;
  int GetResultRecordCount() override { return m_aRecordKeys.GetSize() * m_aLoadKeys.GetSize(); }
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  void UpdateUnit() override;
  // Reads every chosen case into a new cache (the previous one freed); the
  // record keys are the positions of the first case's stories.
  void FillKeyList(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  // The caches as the last fill built them: one per chosen case then.
  int GetCacheCount() const { return m_nCaches; }
  const CArray<T_TSLD_D>* GetCache(int i) const { return i >= 0 && i < m_nCaches ? &m_pCaches[(size_t)i] : nullptr; }

  CStoryResult m_Reader;
  T_TSLD_D m_CurRec;
  int m_nCurRec = 0;

 private:
  std::unique_ptr<CArray<T_TSLD_D>[]> m_pCaches;
  int m_nCaches = 0;
  // The current record's case had no story at its position (a shorter
  // list than the first case's).
  bool m_bCurMissing = false;
  CTBPostSumBlock m_block;

  void FreeCaches() {
    m_pCaches.reset();
    m_nCaches = 0;
  }
  CString CaseText(int i) const;
};
