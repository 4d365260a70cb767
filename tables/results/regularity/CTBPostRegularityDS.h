// CTBPostRegularityDS<Rec>: the base of the story regularity checks
// (torsion, stiffness, weight, shear strength, shear stiffness). It sits on
// the story-table frame (framework/CTBPostStoryDS.h: the per-load-case
// cache, story-major records over the positions 0..n-1 of the first load
// case's records, the bounds-guarded record reads, the load-case bands and
// the shared Initialize) and adds what every regularity table has:
// - a remark rule as data: the message key of each status (nullptr shows
//   "-"; a status past the list sets no text) and the alarm keys whose
//   texts are shown bold red (every other remark normal blue);
// - the cell hook: remark colours by the rule's alarm texts, then the
//   bands of the frame;
// - the load-case block routine: a selection block (the load-case group of
//   TB_ACTIVE_PARAM) taken when its flag is set, the records read again and
//   redisplayed. Tables that take it as their ApplyLoadCaseSelection call
//   RunLoadCaseBlock there; ApplyLoadCaseBlock runs it unless a table
//   overrides it.
#pragma once

#include <span>

#include "CMsgDll.h"
#include "CTBCore.h"
#include "afxui.h"
#include "framework/CTBPostStoryDS.h"
#include "framework/TB_ACTIVE_PARAM.h"

struct TBRemarkRule {
  // Index = status.
  std::span<const char* const> statusKeys;
  std::span<const char* const> alarmKeys;

  // The remark of a status: false (no text) past the list.
  bool Text(int nStatus, CString& out) const {
    if (nStatus < 0 || nStatus >= (int)statusKeys.size()) return false;
    out = statusKeys[(size_t)nStatus] ? CMsgDll::LoadStr(statusKeys[(size_t)nStatus]) : CString("-");
    return true;
  }
  // Whether a shown remark is one of the alarm texts (compared as loaded).
  bool IsAlarm(const CString& text) const {
    for (const char* key : alarmKeys)
      if (text == CMsgDll::LoadStr(key)) return true;
    return false;
  }
};

namespace TBRegularity {
// The remark keys of the checks.
inline constexpr const char* kRegular = "IDS_TB_RESULTVIEW_REGULARITY";
inline constexpr const char* kIrregular = "IDS_TB_RESULTVIEW_IRREGULARITY";
inline constexpr const char* kNG = "IDS_TB_RESULTVIEW_NG";
inline constexpr const char* kIrregularUser = "IDS_TB_RESULTVIEW_IRREGULARITY_USER";
}  // namespace TBRegularity

template <class Rec>
class CTBPostRegularityDS : public CTBPostStoryDS<Rec> {
  using Frame = CTBPostStoryDS<Rec>;

 public:
  int Initialize(CTBCore* pCore) override { return this->InitializeCheckTable(pCore); }
  virtual void ApplyLoadCaseBlock(void* pSource) { RunLoadCaseBlock(pSource); }

 protected:
  explicit CTBPostRegularityDS(const TBRemarkRule& rule) : m_Rule(rule) {}

  // The load-case block routine.
  void RunLoadCaseBlock(void* pSource) {
    CWaitCursor wait;
    auto* p = static_cast<TB_ACTIVE_PARAM*>(pSource);
    if (p) this->ApplyActiveLoadCases(p);   // only when its load-case flag is set
    this->m_aRecordKeys.SetSize(0);
    this->FillKeyList(this->m_aRecordKeys);
    if (this->m_pCore) this->m_pCore->GetRecCtrl()->DisplayRecords();
  }
  // The remark of a status into out (untouched past the rule's list).
  void SetRemark(int nStatus, CString& out) const { m_Rule.Text(nStatus, out); }
  // The cell hook: remark colours (nRemarkField 0: none), then the bands.
  void CustomizeRegularityCell(ULONG nRow, ULONG nCol, CGXStyle& style, int nLoadField, int nRemarkField) {
    CTBCore* pCore = this->m_pCore;
    if (!pCore) return;
    CWaitCursor wait;
    if (nRemarkField && pCore->GetRecCtrl()->GetFldID(nRow, nCol) == nRemarkField) {
      const int nRec = pCore->GetRecCtrl()->GetRecNo(nRow);
      const std::vector<CString>* pTexts = nRec ? pCore->GetRecordTexts(nRec) : nullptr;
      if (pTexts && nRemarkField <= (int)pTexts->size())
        TBStoryFrame::RemarkStyle(style, m_Rule.IsAlarm((*pTexts)[(size_t)nRemarkField - 1]));
    }
    this->CustomizeStoryCell(nRow, nCol, style, nLoadField, 0, CString());
  }

  const TBRemarkRule& m_Rule;
};
