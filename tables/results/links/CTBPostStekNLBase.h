// CTBPostStekNLBase: the elastic-link force table of the nonlinear analyses.
// One record of two grid rows per link and chosen load entry: the first row
// names the link, its story, level and length (hidden columns), the load
// entry and node i with the six i-end forces, the second node j with the
// j-end forces; each force beside a mark of where its extreme lies. The
// pushover table reads the envelope over the case's steps and marks the
// step; the nonlinear time-history table reads the case's peaks and marks
// their times. What differs is the reader, the mark and the preferences.
#pragma once

#include <span>

#include "tables/results/TBResultColumns.h"
#include "tables/results/links/CTBPostStekBase.h"

class CTBPostStekNLBase : public CTBPostStekBase {
 public:
  // Nineteen header columns (number, story, level, length, load, node, six
  // force and mark pairs, load order); pszMarkTitle the marks' title.
  CTBPostStekNLBase(int nKind, std::span<const TBResultColumn> cols, const char* pszMarkTitle,
                    const CString& strName);

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  // Makes record n current: 0 outside 1..count or when the entry cannot be
  // read (ReadEntry), else 1.
  int LoadResultRecord(int n) override;
  // A change of units lists every link again.
  void UpdateUnit() override { MakeRecords(); }

  // The extremes of the current record and their marks (steps or times).
  T_STEK_D m_Values;
  T_STEK_D m_Marks;

 protected:
  // Reads link nLink under chosen entry j into m_Values and m_Marks (both
  // cleared); false when the entry's value type cannot be read.
  virtual bool ReadEntry(UINT nLink, int j) = 0;
  // The text of a mark under value type V.
  virtual void SetMark(CString& out, double dMark, int V) = 0;
  // The hidden load-order text of entry j, comb its combination record.
  virtual void SetLoadOrder(CString& out, const T_PLCOM_D& comb, int j) = 0;

 private:
  std::span<const TBResultColumn> m_cols;
  const char* m_pszMarkTitle;
  const CString& m_strName;
};
