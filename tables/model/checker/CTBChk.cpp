/*
 * Shows the findings of the checker's current check item in a read-only grid. FillTable clears the
 * rows, ReadCheckResults fetches the records into m_aRecords, and BuildItemRows writes record i to
 * grid row i + 1 under the rule of that item. Column widths come after the fill because they
 * depend on the records, and row heights come after the widths. Updates are locked in nested
 * pairs, so only the outermost method redraws.
 */
#include "tables/model/checker/CTBChk.h"

#include "CClassMemb.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "framework/TBCommandIDs.h"

// The checker table registers no table name.
TB_TABLE_FACTORY(CTBChk);
IMPLEMENT_DYNCREATE(CTBChk, CTBCommonWnd)

namespace {

using TBCheckItems::Item;
using TBCheckItems::MemberRow;
using TBCheckItems::Rule;

// The host command that tells the application the checker table is gone.
constexpr UINT kChkClosedCommand_Chk = 34568;
// Context-menu commands the table drops: colours, graph, column widths,
// format, sort, hinge settings.
constexpr UINT kDroppedCommands_Chk[] = {46500, 46501, 46504, 46503, 46502, 46531};
constexpr double kPixelsPerByte_Chk = 5.8;
// The grid's scroll bars (the window system's numbering) and their modes.
constexpr int kHorzBar_Chk = 0, kVertBar_Chk = 1;

CString Text_Chk(const char* lpszKey) { return CMsgDll::LoadStr(lpszKey); }

// One array of four empty texts, built on the first call and shared by every checker table, since
// GetDefaultColTexts hands out its address. A change made through that pointer is seen by all of
// them.
CStringArray& DefaultColTexts_Chk() {
  static CStringArray texts = [] {
    CStringArray a;
    for (int i = 0; i < 4; ++i) a.Add(CString());
    return a;
  }();
  return texts;
}

}  // namespace

CTBChk::CTBChk() {
  AddColInfo("Key", 1, 0);
  AddColInfo(Text_Chk("IDS_TB_CHK_SECTION"), 3, 0);
  AddColInfo(Text_Chk("IDS_TB_CHK_NO"), 3, 0);
  AddColInfo(Text_Chk("IDS_TB_CHK_RESULT"), 3, 0);
  AddColInfo(Text_Chk("IDS_TB_CHK_TRACER"), 3, 0);
  // Without a database the member table stays null, and AddMemberNoRow then shows 0 as the number.
  if (CDataBase* pDB = GetDB()) m_pMembClass = pDB->Get<CClassMemb>();
}

CTBChk::~CTBChk() {
  // Only a table that lived with a document ends the tracer mode and tells
  // the application it has gone.
  if (CDBDoc* pDoc = CDBDoc::m_pDBDoc) {
    pDoc->EndTracerMode();
    m_pChecker = nullptr;
    // SendMessage returns only after the main window has handled the command, and tracer mode has
    // been ended before it is sent.
    if (CWnd* pMain = AfxGetMainWnd()) pMain->SendMessage(WM_COMMAND, kChkClosedCommand_Chk, 0);
  }
  m_aRecords.RemoveAll();
}

CStringArray* CTBChk::GetDefaultColTexts() { return &DefaultColTexts_Chk(); }

// ---- Set-up ----------------------------------------------------------------

void CTBChk::Initialize() {
  CTBCommon::Initialize();
  // LockUpdate returns the former state. The methods called below lock again and restore what they
  // found, so they see TRUE and leave the redraw to this one.
  const BOOL bOld = LockUpdate(TRUE);
  if (CWnd* pParent = GetParent()) pParent->Invalidate();
  Invalidate();
  EnableAppendRow(FALSE);
  InitStyles();
  FillTable();
  SetCurrentCell(1, 1);
  SetScrollBarMode(kVertBar_Chk, 9, TRUE);
  EnableInsertRowByPressingKey(FALSE);
  LockUpdate(bOld);
  if (!bOld) Redraw();
}

void CTBChk::InitStyles() {
  InitHeader();
  CGXFont font;
  font.SetSize(9.0).SetWeight(400);
  ChangeStandardStyle(CGXStyle()
                          .SetFont(font)
                          .SetHorizontalAlignment(DT_CENTER)
                          .SetVerticalAlignment(DT_VCENTER)
                          .SetReadOnly(TRUE)
                          .SetWrapText(TRUE));
  SetStyleRange(CGXRange().SetCols(kColResult), CGXStyle().SetHorizontalAlignment(DT_LEFT));
  SetStyleRange(CGXRange().SetCols(kColTracer), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN).SetChoiceList("..."));
  // The header cell keeps its caption, not the column's button.
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CGXRange(0, kColTracer), CGXStyle().SetControl(GX_IDS_CTRL_HEADER));
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBChk::InitHeader() {
  const BOOL bOld = LockUpdate(TRUE);
  // The grid has four columns, Section to Tracer, beside the row header in column 0; the Key
  // column of the constructor gets none.
  SetColCount(4, GX_NOREDRAW);
  // This leaves the trailing row alone and drops any findings, which is why the callers of
  // InitStyles fill the table afterwards and not before.
  SetRowCount(1, GX_NOREDRAW);
  SetCellText(CGXRange(0, 0), CString());
  SetCellText(CGXRange(0, kColSection), Text_Chk("IDS_TB_CHK_SECTION"));
  SetCellText(CGXRange(0, kColNo), Text_Chk("IDS_TB_CHK_NO"));
  SetCellText(CGXRange(0, kColResult), Text_Chk("IDS_TB_CHK_RESULT"));
  SetCellText(CGXRange(0, kColTracer), Text_Chk("IDS_TB_CHK_TRACER"));
  CGXFont normal;
  normal.SetWeight(400);
  ChangeColHeaderStyle(CGXStyle().SetFont(normal));
  ChangeRowHeaderStyle(CGXStyle().SetFont(normal).SetControl(GX_IDS_CTRL_HEADER));
  SetRowHeight(0, 0, kHeaderHeight);
  LockUpdate(bOld);
  if (!bOld) Redraw();
}

// ---- Filling ------------------------------------------------------------------

void CTBChk::RefreshResults() {
  InitStyles();
  FillTable();
  const BOOL bOld = LockUpdate(TRUE);
  // This must follow FillTable: whether the Tracer column is hidden depends on the check type and
  // records just read.
  AdjustColWidths();
  LockUpdate(bOld);
  if (!bOld) Redraw();
}

void CTBChk::FillTable() {
  CWaitCursor wait;
  const BOOL bOld = LockUpdate(TRUE);
  CGXGridParam* pParam = GetParam();
  // Undo is off while the rows are rebuilt, so the fill leaves no steps for the user to undo.
  if (pParam) pParam->EnableUndo(FALSE);
  ClearRows();
  // The plain title is put back first, because BuildItemRows adds the item's name only when the
  // check type has an item. Otherwise the title of the former item would stay.
  SetCellText(CGXRange(0, kColResult), Text_Chk("IDS_TB_CHK_RESULT"));
  ReadCheckResults();
  const ROWCOL n = GetRowCount();
  // The last row is the trailing one. With no rows written it is row 1, and the table looks empty.
  HideRows(n, n, TRUE, nullptr, GX_NOREDRAW);
  if (pParam) pParam->EnableUndo(TRUE);
  LockUpdate(bOld);
  if (!bOld) Redraw();
}

void CTBChk::ReadCheckResults() {
  // What a former read left is never shown again, with or without a
  // checker.
  m_aRecords.RemoveAll();
  m_nCheckType = -1;
  m_pChecker = nullptr;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return;
  m_pChecker = pDoc->GetChekCtrl();
  if (!m_pChecker) return;
  m_nCheckType = m_pChecker->GetCurrentSelecteCheckType();
  m_pChecker->ReadCurSelCheckingResult(m_aRecords);
  // A check type without an item writes no rows, though its records stay in m_aRecords.
  if (const Item* pItem = TBCheckItems::ItemOf(m_nCheckType)) BuildItemRows(*pItem);
}

BOOL CTBChk::SetRecordCount(ROWCOL nCount, int nMode) {
  const BOOL b = CTBCommonWnd::SetRecordCount(nCount, nMode);
  // Twelve findings give 13 grid rows; a count of 0 still gives the trailing row.
  SetRowCount(nCount + 1, GX_NOREDRAW);
  return b;
}

void CTBChk::ClearRows() {
  const ROWCOL n = GetRowCount();
  // The test on n keeps the unsigned n - 1 from wrapping when there are no rows. Going upwards
  // from the bottom leaves the numbers of the rows still to be deleted unchanged: with 5 rows, 4,
  // 3, 2 and 1 go.
  for (ROWCOL r = n > 1 ? n - 1 : 0; r >= 1; --r) DeleteRecord(r);
}

// ---- The item builder -----------------------------------------------------------

void CTBChk::BuildItemRows(const Item& item) {
  CString strTitle;
  strTitle.Format("%s%s%s", (LPCSTR)Text_Chk("IDS_TB_CHK_RESULT"), " - ", (LPCSTR)Text_Chk(item.lpszKey));
  SetCellText(CGXRange(0, kColResult), strTitle);

  const int n = m_aRecords.GetSize();
  const Rule rule = item.eRule;
  // The two maps in the checker collect the member and story keys that the rows below name. They
  // are emptied before the loop so that keys of a former item do not mix with them.
  auto emptyKeySets = [&] {
    m_pChecker->m_mapMembKey.RemoveAll();
    m_pChecker->m_mapStorKey.RemoveAll();
  };
  if (rule == Rule::PASS_AT_ROW1) {
    SetRecordCount(n, 2);
    emptyKeySets();
  } else if (n < 1) {
    // For this rule no records means the check passed, so one dash row says so. The other rules
    // that come here leave the grid without findings.
    if (rule == Rule::PASS_WHEN_EMPTY) {
      SetRecordCount(1, 2);
      AddDashRow(1, Text_Chk(TBCheckItems::kModeCountOk));
    }
    return;
  } else {
    SetRecordCount(n, 2);
    emptyKeySets();
  }

  // Under the two marker rules a flag does not end the list: it makes a scope 5 record visible, or
  // takes the Tracer button from certain rows.
  const bool bMarkers = rule == Rule::MARKER_GLOBAL || rule == Rule::MARKER_SCOPE;
  for (int i = 0; i < n; ++i) {
    const int nRow = i + 1;
    const T_CHECKER_BN_D& rec = m_aRecords[i];
    // A record without texts shows an empty row text.
    CString strText = rec.aTexts.GetSize() > 0 ? rec.aTexts[0] : CString();
    if (item.eText == TBCheckItems::Text::FORMATTED) strText = TBCheckItems::FormatText(strText);

    // A flagged record stands for a pass here: the fixed text replaces its own and goes to row 1,
    // whatever the record's position.
    if (rec.nFlag && rule == Rule::PASS_AT_ROW1) {
      AddDashRow(1, Text_Chk(TBCheckItems::kStiffWeightOk));
      continue;
    }
    if (bMarkers && rec.nScope == 5) {
      if (rec.nFlag) AddDashRow(nRow, strText);
      continue;
    }
    // Under the remaining rules a flagged record is the closing message: its text is written and
    // later records are not. PASS_WHEN_EMPTY is left out, so its flagged records become ordinary
    // rows.
    if (rec.nFlag && !bMarkers && rule != Rule::PASS_WHEN_EMPTY) {
      AddDashRow(nRow, strText);
      break;
    }
    const bool bFlagged = rec.nFlag != 0;
    // A scope that the rule does not admit leaves its row unwritten but keeps the row's place, so
    // row numbers still match record positions.
    switch (rec.nScope) {
      case 0:
        if (rule == Rule::STORY_ONLY || rule == Rule::MEMBER_ONLY) break;
        AddGlobalRow(nRow, strText, rule == Rule::MARKER_GLOBAL && bFlagged ? 0 : 1);
        break;
      case 1: {
        if (rule == Rule::GLOBAL_ONLY || rule == Rule::MEMBER_ONLY) break;
        // A flagged story record gets "-" under MARKER_SCOPE but a button under MARKER_GLOBAL,
        // where the flag counts for global rows alone.
        const int nTracer = (rule == Rule::MARKER_SCOPE && bFlagged) || rule == Rule::NO_TRACER_ROWS ? 0 : 1;
        AddStoryRow(nRow, rec.nKey, &strText, nTracer);
        m_pChecker->m_mapStorKey.SetAt(rec.nKey, 1);
        break;
      }
      case 2: {
        if (rule == Rule::GLOBAL_ONLY || rule == Rule::STORY_ONLY || item.eMember == MemberRow::NONE) break;
        const int nTracer = (rule == Rule::MARKER_SCOPE && bFlagged) || rule == Rule::NO_TRACER_ROWS ? 0 : 1;
        if (item.eMember == MemberRow::NUMBER)
          AddMemberNoRow(nRow, rec.nKey, &strText, nTracer);
        else
          AddMemberKeyRow(nRow, rec.nKey, &strText, nTracer);
        // Setting a key again replaces its entry, so a member named by several records is held
        // once.
        m_pChecker->m_mapMembKey.SetAt(rec.nKey, 1);
        break;
      }
      case 3:
        if (rule == Rule::MODULE_ROWS) AddModuleRow(nRow, rec.nKey, &strText);
        break;
      default: break;
    }
  }
}

// ---- Row writers -------------------------------------------------------------------

void CTBChk::SetCellText(const CGXRange& range, const CString& strText) {
  // The cells are read-only to the user, not to the table.
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(range, CGXStyle().SetValue(strText), gxOverride);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBChk::WriteRowCells(int nRow, const CString& strSection, const CString& strNo, const CString& strText) {
  SetCellText(CGXRange(nRow, kColSection), strSection);
  SetCellText(CGXRange(nRow, kColNo), strNo);
  SetCellText(CGXRange(nRow, kColResult), strText);
}

void CTBChk::SetRowHeightFor(int nRow, const CString& strText) {
  SetRowHeight(nRow, nRow, CountTextLines(strText, GetColWidth(kColResult)) * m_nRowUnit);
}

void CTBChk::WriteTracerCell(int nRow, int nTracer) {
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  // InitStyles gave the whole column a button, so a row without a tracer must be turned into a
  // static cell explicitly.
  if (nTracer)
    SetStyleRange(CGXRange(nRow, kColTracer), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN).SetChoiceList("..."));
  else
    SetStyleRange(CGXRange(nRow, kColTracer), CGXStyle().SetControl(GX_IDS_CTRL_STATIC).SetValue("-"));
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBChk::AddDashRow(int nRow, CString strText) {
  WriteRowCells(nRow, "-", "-", strText);
  SetRowHeightFor(nRow, strText);
  WriteTracerCell(nRow, 0);
}

void CTBChk::AddGlobalRow(int nRow, CString strText, int nTracer) {
  WriteRowCells(nRow, Text_Chk("IDS_TB_CHK_GLOBAL"), "-", strText);
  SetRowHeightFor(nRow, strText);
  WriteTracerCell(nRow, nTracer);
}

void CTBChk::AddStoryRow(int nRow, UINT nStorKey, CString* pText, int nTracer) {
  CString strName;
  // Without a database or story table the name stays empty and the row is still written.
  if (CDataBase* pDB = GetDB())
    if (CClassStor* pStor = pDB->Get<CClassStor>()) strName = pStor->GetNameWithModule(nStorKey, nullptr);
  WriteRowCells(nRow, Text_Chk("IDS_TB_CHK_STORY"), strName, *pText);
  SetRowHeightFor(nRow, *pText);
  WriteTracerCell(nRow, nTracer);
}

void CTBChk::AddMemberRow(int nRow, const CString& strNo, UINT nMembKey, CString* pText, int nTracer) {
  WriteRowCells(nRow, Text_Chk("IDS_TB_CHK_MEMBER"), strNo, *pText);
  // A row without the Tracer button keeps its height until the next layout.
  if (nTracer) SetRowHeightFor(nRow, *pText);
  WriteTracerCell(nRow, nTracer);
}

void CTBChk::AddMemberNoRow(int nRow, UINT nMembKey, CString* pText, int nTracer) {
  CString strNo;
  strNo.Format("%d", m_pMembClass ? (int)m_pMembClass->GetMembNoByKey(nMembKey) : 0);
  AddMemberRow(nRow, strNo, nMembKey, pText, nTracer);
}

void CTBChk::AddMemberKeyRow(int nRow, UINT nMembKey, CString* pText, int nTracer) {
  CString strNo;
  strNo.Format("%d", (int)nMembKey);
  AddMemberRow(nRow, strNo, nMembKey, pText, nTracer);
}

void CTBChk::AddModuleRow(int nRow, UINT, CString* pText) {
  WriteRowCells(nRow, Text_Chk("IDS_TB_CHK_MODULE"), "-", *pText);
  SetRowHeightFor(nRow, *pText);
  WriteTracerCell(nRow, 1);
}

// ---- Layout ------------------------------------------------------------------------

int CTBChk::CountTextLines(const CString& strText, int nWidth) {
  const std::string& s = strText.str();
  auto lines = [nWidth](size_t nBytes) {
    // Whole widths filled, plus one. At 315 pixels, 54 bytes take 313.2 pixels and give 1 line, 55
    // bytes take 319 and give 2; with a row unit of 18 the second row is 36 high.
    return nWidth <= 0 ? 1 : (int)((double)nBytes * kPixelsPerByte_Chk / (double)nWidth + 1.0);
  };
  int nLines = 0;
  size_t begin = 0;
  for (size_t nl = s.find('\n'); nl != std::string::npos; nl = s.find('\n', begin)) {
    // The newline byte is counted with its segment. "ab\n" gives 1 line here and 1 for the empty
    // rest, 2 in all; an empty text gives 1.
    nLines += lines(nl + 1 - begin);
    begin = nl + 1;
  }
  return nLines + lines(s.size() - begin);
}

BOOL CTBChk::IsTracerColumnHidden() {
  // A single scope 5 record is only a message with nothing to trace. With two or more records this
  // test no longer hides the column.
  return m_nCheckType == 11 || (m_aRecords.GetSize() == 1 && m_aRecords[0].nScope == 5);
}

void CTBChk::AdjustRowHeights() {
  const int nWidth = GetColWidth(kColResult);
  const ROWCOL n = GetRowCount();
  // Stops before the trailing row. This also sets the height that AddMemberRow leaves alone for
  // rows without a button.
  for (ROWCOL r = 1; r + 1 <= n; ++r)
    SetRowHeight(r, r, CountTextLines(GetValueRowCol(r, kColResult), nWidth) * m_nRowUnit);
}

void CTBChk::AdjustColWidths() {
  CRect rc;
  GetClientRect(&rc);
  const int w = rc.Width();
  if (w <= 511) {
    SetFixedColWidths();
  } else {
    const BOOL bHide = IsTracerColumnHidden();
    HideColsByIntend(kColTracer, kColTracer, bHide);
    SetColWidth(0, 0, 15);
    SetColWidth(kColSection, kColSection, 60);
    SetColWidth(kColNo, kColNo, 70);
    if (bHide) {
      // The two deductions differ by the 50 pixels of the Tracer column: a client width of 800
      // gives Result 648 when it is hidden, else 598.
      SetColWidth(kColResult, kColResult, w - 1 - 151);
    } else {
      SetColWidth(kColResult, kColResult, w - 1 - 201);
      SetColWidth(kColTracer, kColTracer, 50);
    }
    SetScrollBarMode(kHorzBar_Chk, 0, TRUE);
  }
  // Line counts depend on the width of the Result column, so heights come last on both paths.
  AdjustRowHeights();
}

void CTBChk::SetFixedColWidths() {
  const BOOL bHide = IsTracerColumnHidden();
  HideColsByIntend(kColTracer, kColTracer, bHide);
  SetColWidth(0, 0, 15);
  SetColWidth(kColSection, kColSection, 60);
  SetColWidth(kColNo, kColNo, 70);
  // Either way the columns add up to 510 pixels: 15 + 60 + 70 + 365, or 15 + 60 + 70 + 315 + 50.
  SetColWidth(kColResult, kColResult, bHide ? 365 : 315);
  if (!bHide) SetColWidth(kColTracer, kColTracer, 50);
  SetScrollBarMode(kHorzBar_Chk, 1, TRUE);
}

// ---- Events ----------------------------------------------------------------------------

BOOL CTBChk::OnModifyRecord(ROWCOL nRow) {
  const BOOL bOld = LockUpdate(TRUE);
  CGXGridParam* pParam = GetParam();
  if (pParam) pParam->EnableUndo(FALSE);
  // The qualified name calls the base class's version; this class's own ModifyRecord only returns
  // TRUE.
  CTBCommonWnd::ModifyRecord(nRow);
  LockUpdate(bOld);
  if (pParam) pParam->EnableUndo(TRUE);
  if (!bOld) Redraw();
  return TRUE;
}

void CTBChk::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CTBBrowserWnd::OnModifyCell(nRow, nCol);
  // Only a change in the last column, Tracer, goes on to ModifyRecord, which has no effect in this
  // class.
  if (nCol == GetColCount()) ModifyRecord(nRow);
}

void CTBChk::CustomizeContextMenu(CMenu* pMenu) {
  if (!pMenu) return;
  for (UINT id : kDroppedCommands_Chk) pMenu->DeleteMenu(id, MF_BYCOMMAND);
  // Positions count from 0 and refer to what is left after the deletions above, so this removes
  // the fourth remaining entry and must stay last.
  pMenu->DeleteMenu(3, MF_BYPOSITION);
}
