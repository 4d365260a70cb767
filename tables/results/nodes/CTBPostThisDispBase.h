// CTBPostThisDispBase: the peak responses of every node under linear (or,
// bNonlinear, nonlinear) time-history load entries (maximum, minimum or all
// of a case, or of the average over every case of that kind), each
// component with the time of its peak. The displacement, velocity and both
// acceleration tables differ only in their reader, the unit kinds of their
// components and their registered name.
//
// Records are node keys x load entries, L the length of the (load entry,
// step) pair list: record n is node keys[(n - 1) / L] under the load entry
// of pair (n - 1) % L.
#pragma once

#include "CPostCtrl.h"
#include "STBPrefItem.h"
#include "framework/CTBPostDS1.h"
#include "tables/results/TBThisResults.h"

class CTBPostThisDispBase : public CTBPostDS1 {
 public:
  // A table of the kind reading with the reader.
  CTBPostThisDispBase(int nKind, TBThisResults::Reader<T_DISP_D> pfnReader, bool bNonlinear = false);
  // The unit kinds of the six components; returns 6.
  virtual int GetComponentUnits(CArray<int>& units) = 0;

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void GetRecordTexts(CString* pTexts) override;
  // Reads record n with the table's reader: the average entry through the
  // mean over every case, any other after selecting its case.
  int LoadResultRecord(int n) override;
  void FillKeyList(CArray<UINT>& keys) override;
  // The mean over every time-history case of the table's kind (values and
  // times come in cleared).
  virtual void GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times);

  // Preference callbacks: displacements with six decimals, velocities and
  // accelerations with three.
  static void PrefInfoDisp(CArray<STBPrefItem>* pItems);
  static void PrefInfoMotion(CArray<STBPrefItem>* pItems);
  // The nonlinear histories' tables: values with six decimals, times three.
  static void PrefInfoNonlinear(CArray<STBPrefItem>* pItems);

  // The current record (1-based, 0 before any), its peaks and their times.
  int m_nCurRec = 0;
  T_DISP_D m_Values;
  T_DISP_D m_Times;

 protected:
  // Six unit kinds into units; returns 6.
  static int SetUnits(CArray<int>& units, const int (&kinds)[6]);
  // The unit kinds of the acceleration tables, absolute and relative,
  // linear and nonlinear.
  static int SetAccelUnits(CArray<int>& units);
  // The node and the load-entry position of record n; false outside
  // 1..count or for a pair naming no chosen entry.
  bool RecordAt(int n, UINT& nNode, int& nEntry);
  // Takes the registered name and applies the preferences.
  void ApplyTableName(const CString& strName);
  // The hidden load-order text of a load entry: its result key.
  virtual void SetLoadOrder(CString& out, UINT K, UINT T, int V);
  const bool m_bNonlinear;

 private:
  TBThisResults::Reader<T_DISP_D> m_pfnReader;
};
