// CTBPostHingeDS: the hinge value tables (D/D1, D/D2, deformation, plastic
// deformation, force; beams, columns, braces; pushover and nonlinear
// history), one class over a family (TBHingeFamily), an analysis
// (TBHingeAnalysis) and a member kind. A row shows the hinge (story,
// member, type, location, property), the load case and per component its
// value with its step name (pushover) or the time of its peak (history),
// then hidden order fields. Rows and records: CTBPostHingeTableT.
#pragma once

#include "STBPrefItem.h"
#include "tables/results/nonlinear/CTBPostHingeTableT.h"
#include "tables/results/nonlinear/TBHingeFamily.h"

// Where a table leaves its analysis' defaults.
struct TBHingeDeparture {
  bool bBareLoadKey = false;                  // load order: the case key itself
  const TBHingeSortKey* pSort = nullptr;      // five sort keys of its own
};

class CTBPostHingeDS : public CTBPostHingeTableT<N_FORC_D> {
 public:
  CTBPostHingeDS(const TBHingeAnalysis& analysis, const TBHingeFamily& family, const TBHingeMemberKind& kind,
                 int nKind, TBHingeDeparture departure = {});

  // Default preferences: pushover (21 fields) and history (20 fields).
  static void HingeResultPrefItems(CArray<STBPrefItem>* pItems);
  static void HingeValuePrefCallback(CArray<STBPrefItem>* pItems);

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  // Loads, builds the rows and sets the component choice back to its
  // defaults (the shown columns stay).
  void MakeRecords() override;
  int UserDefinedInit() override;

  virtual int GetComponentTitles(CStringArray& captions, CStringArray& suffixes, CArray<UINT>& units);
  int GetComponentNames(CString names[6], int chosen[6]) override;

  // A history table keeps its entries' hinges with their peaks in one
  // block a chosen entry (N_PEAK_CASE) and makes its records from those;
  // a pushover table as CTBPostHingeTableT.
  int Initialize(CTBCore* pCore) override;
  void FillKeyList(CArray<UINT>& keys) override;

  const TBHingeFamily& Family() const { return m_family; }
  int FieldCount() const { return m_analysis.nFieldCount; }

 protected:
  void WritePushoverTexts(CString* t, const std::vector<char>* pSkip) override;
  void WriteHistoryTexts(CString* t, const std::vector<char>* pSkip) override;
  int ReaderRequest() const override { return m_family.nRequest; }
  int ReaderQualifier() const override { return m_memberKind.nKindCode; }
  int CountSelector() const override { return -1; }
  int LoadOrderField() const override { return 19; }
  bool BareLoadKey() const override { return m_departure.bBareLoadKey; }
  void ReadCase(CNonlinearResult& reader, CArray<N_FORC_D>& out) override { (reader.*m_family.pfnRead)(out); }
  void LoadCase(CNonlinearResult& reader, int i) override;
  int LoadHistoryRecord(int n) override;
  BOOL GetHistoryNumber(int nField, double& d) override;
  void GetHistoryTexts(CString* t, const std::vector<char>* pSkip) override;
  // A history entry's hinges from the reader in one block, as set up (a
  // seam for tests: false, and the entry is read through ReadCase).
  virtual bool ReadCasePeaks(CNonlinearResult& reader, N_PEAK_CASE& out) {
    (reader.*m_family.pfnReadPeaks)(out);
    return true;
  }

 private:
  const TBHingeFamily& m_family;
  TBHingeDeparture m_departure;
  // History: one block a chosen entry, and the current record's hinge.
  std::vector<N_PEAK_CASE> m_peaks;
  const N_PEAK_CASE* m_pCurCase = nullptr;
  const N_PEAK_HINGE* m_pCurPeak = nullptr;
};
