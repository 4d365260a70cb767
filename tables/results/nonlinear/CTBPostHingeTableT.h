// CTBPostHingeTableT<Rec>: the rows and records of a hinge table whose
// reader fills one list of Rec (N_FORC_D, N_SUMR_D: a hinge and its step
// entries) per chosen case. A pushover table keeps one row per case, hinge
// and kept step (THingeRow); a history table makes record n from the
// loaded lists, entry within hinge, the hinge's first step entry holding
// its peaks. Every load replaces what the previous one held, and a load
// that stops early leaves the table empty. The value tables and the
// summaries build on it with their reader request and their texts.
#pragma once

#include <vector>

#include "CArray.h"
#include "CNonlinearResult.h"
#include "tables/results/nonlinear/CTBPostHingeBase.h"

// A pushover row: the hinge, its case and one of its step entries. Only
// numbers and places: the hinge's texts stay in the loaded case lists and
// the step's name in the table's step names, both read when a row's texts
// are made (hundreds of thousands of rows would otherwise each carry
// strings of their own).
template <class Step>
struct THingeRow {
  int nLoadKey = 0;
  int nCase = 0;       // the chosen case's index into the loaded lists
  int nHinge = 0;      // the hinge's index in its case's list
  int nStepName = 0;   // index into the table's step names
  const Step* pStep = nullptr;  // the step entry, in its hinge's record
};
using T_PSOV_FORC = THingeRow<N_FORC_STP>;
using T_PSOV_SUMR = THingeRow<N_SUMR_STP>;

template <class Rec>
class CTBPostHingeTableT : public CTBPostHingeBase {
 public:
  using Step = typename std::remove_cvref_t<decltype(std::declval<Rec>().arrStep[0])>;
  using Row = THingeRow<Step>;

  using CTBPostHingeBase::CTBPostHingeBase;

  int Initialize(CTBCore* pCore) override;
  int GetResultRecordCount() override;
  int LoadResultRecord(int n) override;
  // The hinge-result load; works on the record keys, not the argument.
  void FillKeyList(CArray<UINT>& keys) override;
  // The stories, steps and members chosen (and the components, where the
  // table offers them), then the load.
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  // A pushover row's member, load order, level and step order as
  // numbers, a history record's member, load order and level (the whole
  // numbers those fields' texts show, the level as its text reads back);
  // FALSE for the order fields of a record whose hinge cells stop short,
  // which writes no texts there.
  BOOL GetRecordNumber(int nField, double& d) override;
  void GetRecordTexts(CString* pTexts) override;
  // The record's texts, the fields flagged left empty where the table can
  // (a sort asks only its keys').
  void GetRecordTextsBesideNumbers(CString* pTexts, const std::vector<char>& bNumber) override;

  // The pushover rows of the last build, in building order.
  const std::vector<Row>& Rows() const { return m_arrRecord; }
  // The pushover row builder (after every load).
  void BuildRows();

 protected:
  // The reader's request and qualifier, and the count's selector.
  virtual int ReaderRequest() const = 0;
  virtual int ReaderQualifier() const = 0;
  virtual int CountSelector() const = 0;
  // The load-order field; a pushover row's level and step order follow
  // it.
  virtual int LoadOrderField() const = 0;
  // Whether a history record's load order is the bare case key.
  virtual bool BareLoadKey() const { return false; }
  // The current pushover row's texts; with pSkip, the fields it flags
  // (field - 1) may be left empty. The hinge cells are written already.
  virtual void WritePushoverTexts(CString* t, const std::vector<char>* pSkip) = 0;
  // The current history record's texts after the hinge cells; with pSkip,
  // as WritePushoverTexts.
  virtual void WriteHistoryTexts(CString* t, const std::vector<char>* pSkip) = 0;
  // One case's list from the reader, as set up (a seam for tests).
  virtual void ReadCase(CNonlinearResult& reader, CArray<Rec>& out) = 0;
  // Chosen case i read into the table's lists (ReadCase into m_cases).
  virtual void LoadCase(CNonlinearResult& reader, int i) { ReadCase(reader, m_cases[(size_t)i]); }

  // History record n (in range) made current from the loaded lists; 0
  // when it has none. Its numbers and texts as GetRecordNumber and
  // GetRecordTexts (with pSkip, GetRecordTextsBesideNumbers) give them. A
  // table keeping its history otherwise overrides the three.
  virtual int LoadHistoryRecord(int n);
  virtual BOOL GetHistoryNumber(int nField, double& d);
  virtual void GetHistoryTexts(CString* t, const std::vector<char>* pSkip);
  // A history record's number of field nField from its hinge's member,
  // type, location and level (the load order from the current entry).
  BOOL HistoryNumber(int nMembNo, int nHingeType, int nLocation, double dLevel, int nField, double& d) const;

  // The current pushover row, or null.
  const Row* CurrentRow() const;
  // The step name of a pushover row.
  const CString& StepName(const Row& r) const { return m_stepNames[(size_t)r.nStepName]; }
  // A pushover row's hinge record.
  const Rec& HingeOf(const Row& r) const { return m_cases[(size_t)r.nCase][r.nHinge]; }
  // The current history hinge (with at least one step entry) and its
  // entry, or null.
  const Rec* CurrentHinge() const { return m_pCurHinge; }
  int CurrentEntry() const { return m_nCurEntry; }
  // The hinge cells 0..5 of the current row (pushover) or record
  // (history), those pSkip flags left out; the number written
  // (WriteHingeTexts), 0 without one.
  int WriteCurrentHinge(CString* t, const std::vector<char>* pSkip = nullptr) const;

  int m_nCurRecord = 0;
  std::vector<Row> m_arrRecord;
  // The step names the rows point into: one per case and step.
  std::vector<CString> m_stepNames;
  // The last load's lists, one per chosen case; empty when nothing is
  // loaded.
  std::vector<CArray<Rec>> m_cases;
  bool m_bLoaded = false;
  int m_nCurEntry = 0;
  const Rec* m_pCurHinge = nullptr;
};

extern template class CTBPostHingeTableT<N_FORC_D>;
extern template class CTBPostHingeTableT<N_SUMR_D>;
