// CTBPostPSOVMembForceDS: what the pushover member-force tables share
// (beams, columns, braces, wall beams, wall columns), on the nonlinear
// member-force frame (CTBPostTHNLMembForceDS): its layouts, header of
// pairs, shown-member list, labels, block colours and part rows, with a
// step in place of the time.
//
// A record is one shown member under one chosen pushover case at one
// chosen step: case major, then member, then step. Record n has step
// index (n - 1) % S, member ((n - 1) / S) % M and case (n - 1) / (M S).
// A chosen step e from 1 to v (v = CPostCtrl::GetMaxStep_PO) is an output
// step; v + 1, v + 2 and v + 3 stand for the maximum, the minimum and the
// absolute maximum over the case, where each value shows the step it
// occurs at, prefixed with the envelope's name. A step's number is shown
// truncated, then times the case's step multiplier (the model's shared one,
// CClassIlpm record 2, when the case's switch is set).
//
// A record's rows show when its case has the step (e <= the case's own
// step count D), and the envelope rows of a case whose switch is clear;
// every other record stays hidden: an output step past D, any step past
// v + 3 and the envelope rows of a case sharing the model's multiplier.
#pragma once

#include "CClassPPolc.h"
#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

class CTBPostPSOVMembForceDS : public CTBPostTHNLMembForceDS {
 public:
  // The step column of the five tables.
  static const TBNLSecondColumn& StepColumn();
  // The preference rows of the five tables (all columns but Part_Order).
  static void PsovForcePrefItems(CArray<STBPrefItem>* pItems);

  explicit CTBPostPSOVMembForceDS(const TBTHNLLayout& layout);

  int Initialize(CTBCore* pCore) override;
  int GetResultRecordCount() override;
  int LoadResultRecord(int n) override;
  // The chosen steps from the selection's step group, the shown members
  // from its member choice.
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;
  // The step group on, under its caption, ticking the chosen steps.
  int FillActiveCustom(TB_ACTIVE_PARAM* p) override;

  // Record n (1-based): its member, chosen case and step index; FALSE out
  // of range.
  BOOL RecordAt(int n, UINT& nMemb, int& nCase, int& nStepIx) const;
  // The slot of the reader a step value reads: 0 the maximum (an output
  // step or v + 1), 1 the minimum (v + 2), 2 the absolute maximum (v + 3),
  // -1 none (past v + 3).
  static int SlotOf(int nStep, int nMaxStep);
  // Whether a record of step nStep shows for a case of nCaseSteps steps.
  static bool StepShown(int nStep, int nMaxStep, int nCaseSteps, bool bShared);
  // The text of a step number: the number truncated and multiplied; of an
  // envelope step (its label's key given), as GetEnvelopeStepLabel.
  static void StepText(CString& out, const char* lpszEnvelopeKey, double dStep, int nFactor);
  int GetStepIndex() const { return m_nStepIx; }

 protected:
  BOOL CurrentRecord(UINT& nMemb, int& nEntry) const override;
  void BeginTexts(int nEntry) override;
  CString LoadText(int nEntry) const override { return m_TextCase.strName; }
  void WriteSecond(CString& out, double d) const override { StepText(out, m_pszEnvelope, d, m_nFactor); }
  int64_t LoadOrder(int nEntry) const override;
  bool AdvancesCursor() const override { return m_nStepIx == 0; }
  int BlockRecords() const override { return (int)m_aKeys2.GetSize() * (int)m_aSteps.GetSize(); }

  int m_nStepIx = 0;
  CClassPPolc* m_pPolc = nullptr;
  // What the texts of the record loaded last use: its case's record, the
  // envelope step's label and the step multiplier.
  T_PPOLC_D m_TextCase;
  const char* m_pszEnvelope = nullptr;  // the key of an envelope step's label
  int m_nFactor = 1;
};

// The images of a pushover table and its step reader.
template <class Rec>
using CTBPostPSOVMembForceT = CTBPostTHNLMembForceT<Rec, CTBPostPSOVMembForceDS>;
