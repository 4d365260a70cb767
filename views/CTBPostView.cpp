// Building the result view: kinds, openers, the worksheets of the indexes.
#include "views/CTBPostView.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "CClassDctl.h"
#include "CClassMctl.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CStoryResultPost.h"
#include "CTBCore.h"
#include "DB_CDataBase.h"
#include "afxui.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBPostDS.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/TBCommandIDs.h"
#include "views/TBPostViewIndex.h"

IMPLEMENT_DYNCREATE(CTBPostView, CTBView)

BEGIN_MESSAGE_MAP(CTBPostView, CTBView)
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_TB_POST_SORT, OnSort)
  ON_COMMAND(ID_TB_POST_FORMAT, OnStyleDlg)
  ON_COMMAND(ID_EDIT_FIND, OnTbGvFind)
  ON_COMMAND(ID_TB_EXPORT_EXCEL, OnExportExcel)
  ON_COMMAND(ID_TB_EXPORT_EXCEL_GRAPH, OnExportExcelGraph)
  ON_COMMAND(ID_TB_SET_USER_02Q, OnTbCmenuSetUserDeinfed02Q)
  ON_COMMAND(ID_TB_SET_DRIFT_PARAM, OnTbCmenuSetDrftParam)
  ON_COMMAND(ID_TB_SET_DRIFT_LIMITS, OnTbCmenuSetDrftParam2)
  ON_COMMAND(ID_TB_SET_SIC_PARAM, OnTbCmenuSICParam)
  ON_COMMAND(ID_TB_SET_WIC_PARAM, OnTbCmenuWICParam)
  ON_COMMAND(ID_TB_SET_SSFC_REF, OnTbCmenuSetSsfcMinRefValue)
  ON_COMMAND(ID_TB_POST_IDLE_1, OnTbCmenuIdle)
  ON_COMMAND(ID_TB_POST_IDLE_2, OnTbCmenuIdle)
  ON_COMMAND(ID_TB_POST_IDLE_3, OnTbCmenuIdle)
  ON_COMMAND(ID_TB_ACTIVE_NEW_DLG, OnActiveNewDlg)
  ON_COMMAND(CTBPostView::kExportGraphCommand, OnExportGraph)
END_MESSAGE_MAP()

namespace {

// RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW.
const UINT kRedrawNow = 0x105;

// How an opener's arguments reach Open. FIXED takes none, PAIR a flag for each of the line's first
// two indexes, FIRST uses only the first of its two, KIND takes the view kind to show. A SHARED
// line borrows the opener of a KIND line; a NONE line has no opener.
enum class Form { FIXED, PAIR, FIRST, KIND, SHARED, NONE };
enum class Cond { NONE, STABILITY, SIC, STEEL_JOINT };

// indexes does not own its numbers: the array behind it lives as long as kKindLines, because the
// braces initialise that static table directly.
struct KindLine {
  int nKind = 0;
  const char* lpszTitleKey = nullptr;
  const char* lpszOpener = nullptr;
  Form form = Form::NONE;
  Cond cond = Cond::NONE;
  std::initializer_list<int> indexes;
};

// The opener's name is kept as text so that ViewTitleOf can match a SHARED line with the KIND line
// of the same opener.
#define TB_POST_KIND(kind, title, opener, form, cond, ...) \
  {kind, title, #opener, Form::form, Cond::cond, {__VA_ARGS__}},
#define TB_POST_IDLE_OPENER(name)
const KindLine kKindLines[] = {
#include "views/TBPostViewKinds.inl"
};
#undef TB_POST_KIND
#undef TB_POST_IDLE_OPENER

constexpr int kLineCount = (int)(sizeof(kKindLines) / sizeof(kKindLines[0]));
// This checks the number of lines alone; their order is checked by LineOf at each lookup.
static_assert(kLineCount == CTBPostView::TB_KIND_LAST, "every view kind 1-99 has its line");

// Line n must stand at position n - 1. A line out of order gives null, so its kind is refused
// rather than opened with another kind's worksheets.
const KindLine* LineOf(int nKind) {
  if (nKind < 1 || nKind > kLineCount) return nullptr;
  const KindLine* p = &kKindLines[nKind - 1];
  return p->nKind == nKind ? p : nullptr;
}

// The title a view of the line's kind shows with the worksheets of flags:
// the kind's own; for a kind without one, that of the kind whose opener it
// shares, else its worksheets' captions (the force and stress sheets of a
// member kind both, where both are open).
CString ViewTitleOf(const KindLine& line, const int* pFlags) {
  if (line.lpszTitleKey) return CMsgDll::LoadStr(line.lpszTitleKey);
  // The recursion goes one level deep: it is entered with a KIND line, which cannot come back to
  // this branch.
  if (line.form == Form::SHARED)
    for (const KindLine& other : kKindLines)
      if (other.form == Form::KIND && !std::strcmp(other.lpszOpener, line.lpszOpener))
        return ViewTitleOf(other, pFlags);
  std::vector<std::string> captions;
  std::string title;
  for (int i : line.indexes) {
    if (!pFlags[i]) continue;
    const std::string caption = TBPostViewIndex::CaptionOf(i).str();
    // Worksheets with the same caption name it once: open captions A, A, B give "A / B".
    if (caption.empty() || std::find(captions.begin(), captions.end(), caption) != captions.end()) continue;
    captions.push_back(caption);
    title += (title.empty() ? "" : " / ") + caption;
  }
  return CString(title.c_str());
}

// The model database's record of a one-record table, initialised when it
// cannot be read.
template <class TClass, class TRec>
TRec ReadControlRecord(UINT nKey) {
  TRec rec;
  CDBDoc* pDoc = CDBDoc::GetDocPoint();
  TClass table;
  // The tests stop at the first failure, so without a document neither the connection nor the read
  // is tried and the record is initialised.
  if (!pDoc || !table.ConnectToDB(pDoc->GetMDBCtrl()->GetModelDB()) || !table.Get(nKey, rec)) rec.Initialize();
  return rec;
}

}  // namespace

// ---- Openers -----------------------------------------------------------------------

#define TB_POST_DEFINE_FIXED(kind, name) \
  void CTBPostView::name() { Open(kind, kind, 1, 1); }
#define TB_POST_DEFINE_PAIR(kind, name) \
  void CTBPostView::name(int nForce, int nStress) { Open(kind, kind, nForce, nStress); }
// The second argument keeps the signature of a PAIR opener, so OpenKind can call both forms alike;
// its value is dropped.
#define TB_POST_DEFINE_FIRST(kind, name) \
  void CTBPostView::name(int nForce, int) { Open(kind, kind, nForce, 0); }
// The view kind may differ from the line's kind: the worksheets then come from this line, while
// the kind and title are those asked for. TB_KIND_NONE stands for the line's own kind.
#define TB_POST_DEFINE_KIND(kind, name) \
  void CTBPostView::name(enTableKind eKind) { Open(eKind == TB_KIND_NONE ? kind : (int)eKind, kind, 1, 1); }
// Empty because the KIND line already defines this opener; a body here would define the method
// twice.
#define TB_POST_DEFINE_SHARED(kind, name)
#define TB_POST_DEFINE_NONE(kind, name)
#define TB_POST_KIND(kind, title, opener, form, cond, ...) TB_POST_DEFINE_##form(kind, opener)
#define TB_POST_IDLE_OPENER(name)
#include "views/TBPostViewKinds.inl"
#undef TB_POST_KIND
#undef TB_POST_DEFINE_FIXED
#undef TB_POST_DEFINE_PAIR
#undef TB_POST_DEFINE_FIRST
#undef TB_POST_DEFINE_KIND
#undef TB_POST_DEFINE_SHARED
#undef TB_POST_DEFINE_NONE

// The switch gets one case from each line that has an opener. TRUE means that the opener was
// called, not that a worksheet was opened.
BOOL CTBPostView::OpenKind(int nKind) {
  switch (nKind) {
#define TB_POST_CALL_FIXED(kind, name) \
  case kind:                           \
    name();                            \
    return TRUE;
#define TB_POST_CALL_PAIR(kind, name) \
  case kind:                          \
    name(1, 1);                       \
    return TRUE;
#define TB_POST_CALL_FIRST(kind, name) TB_POST_CALL_PAIR(kind, name)
#define TB_POST_CALL_KIND(kind, name) \
  case kind:                          \
    name((enTableKind)kind);          \
    return TRUE;
// Passes the line's own kind to the borrowed opener, so the view keeps this kind and not that of
// the opener's line.
#define TB_POST_CALL_SHARED(kind, name) TB_POST_CALL_KIND(kind, name)
// No case is made, so a kind without an opener reaches the default and returns FALSE.
#define TB_POST_CALL_NONE(kind, name)
#define TB_POST_KIND(kind, title, opener, form, cond, ...) TB_POST_CALL_##form(kind, opener)
#include "views/TBPostViewKinds.inl"
#undef TB_POST_KIND
#undef TB_POST_IDLE_OPENER
#undef TB_POST_CALL_FIXED
#undef TB_POST_CALL_PAIR
#undef TB_POST_CALL_FIRST
#undef TB_POST_CALL_KIND
#undef TB_POST_CALL_SHARED
#undef TB_POST_CALL_NONE
    default:
      return FALSE;
  }
}

// The range is tested before the lookup, so a negative index or one past the table count never
// reaches Find.
BOOL CTBPostView::HasTable(int nIndex) {
  return nIndex >= 0 && nIndex < kTableCount && CTBPostIndexRegistration::Find(nIndex) ? TRUE : FALSE;
}

// The index is checked before BeginWorkbook, which releases the open worksheets: a refused index
// leaves the view as it was.
BOOL CTBPostView::OpenIndex(int nIndex, int nViewKind) {
  if (!HasTable(nIndex)) return FALSE;
  BeginWorkbook(nViewKind, TBPostViewIndex::CaptionOf(nIndex));
  int flags[kTableCount] = {};
  flags[nIndex] = 1;
  AddnDelView(flags);
  return TRUE;
}

BOOL CTBPostView::HasOpener(int nKind) {
  const KindLine* p = LineOf(nKind);
  return p && p->form != Form::NONE;
}

int CTBPostView::ViewKindOfIndex(int nIndex) {
  // An opener's kind before a kind that only names the index; of those, the
  // one that shows the fewest worksheets (the story load alone rather than
  // the story query with it), then the first.
  const KindLine* pBest = nullptr;
  auto better = [](const KindLine& a, const KindLine* b) {
    if (!b) return true;
    const bool aOpens = a.form != Form::NONE, bOpens = b->form != Form::NONE;
    if (aOpens != bOpens) return aOpens;
    // The strict comparison keeps the earlier line on a tie: lines of 2, 1 and 1 indexes give the
    // second.
    return a.indexes.size() < b->indexes.size();
  };
  for (const KindLine& line : kKindLines)
    if (std::find(line.indexes.begin(), line.indexes.end(), nIndex) != line.indexes.end() && better(line, pBest))
      pBest = &line;
  return pBest ? pBest->nKind : 0;
}

// The order matters: the old worksheets go first, since InitComponentTables clears their pointers
// without deleting them. Callers run AddnDelView afterwards, which needs the captions and the view
// kind set here.
void CTBPostView::BeginWorkbook(int nViewKind, const CString& strTitle) {
  // A view opened before shows worksheets that the new ones replace.
  ReleaseWorksheets();
  m_eViewKind = static_cast<enTableKind>(nViewKind);
  SetWindowTitleName(strTitle);
  // The pushover event-step views hand 3 to their selection command.
  m_nDlgArg = nViewKind == 74 ? 3 : 0;
  BuildWorkbook();
  InitComponentTables();
}

// nLineKind chooses the worksheets and their condition, nViewKind the kind and title shown. nFirst
// and nSecond count only for PAIR and FIRST lines: a PAIR opened with 1, 0 shows its first index
// alone.
void CTBPostView::Open(int nViewKind, int nLineKind, int nFirst, int nSecond) {
  const KindLine* pLine = LineOf(nLineKind);
  if (!pLine) return;

  int flags[kTableCount] = {};
  for (int i : pLine->indexes) flags[i] = 1;
  const int* pFirst = pLine->indexes.begin();
  // A PAIR line must list at least two indexes and a FIRST line at least one, as they are read by
  // position.
  switch (pLine->form) {
    case Form::PAIR:
      flags[pFirst[0]] = nFirst;
      flags[pFirst[1]] = nSecond;
      break;
    case Form::FIRST:
      flags[pFirst[0]] = nFirst;
      break;
    default:
      break;
  }
  switch (pLine->cond) {
    // Writes both flags, so exactly one of the two worksheets opens: 48 for model types 0 and 201,
    // 47 for the others.
    case Cond::STABILITY: {
      const int nModelType = ReadControlRecord<CClassMctl, T_MCTL_D>(CClassMctl::RECORD_KEY).nModelType;
      const bool bFrame = nModelType == 0 || nModelType == 201;
      flags[47] = bFrame ? 0 : 1;
      flags[48] = bFrame ? 1 : 0;
      break;
    }
    // Here the frame's worksheet is the lower index, 50, the reverse of the stability pair.
    case Cond::SIC: {
      CStoryResultPost reader;
      const bool bFrame = reader.CheckSIC_ForFrameStruct() != 0;
      flags[50] = bFrame ? 1 : 0;
      flags[51] = bFrame ? 0 : 1;
      break;
    }
    case Cond::STEEL_JOINT:
      // The control record is read only when the code type test passes; both must hold for
      // worksheet 175 to open.
      flags[175] = CClassMctl::IsCurCodeTypeST(1) &&
                   ReadControlRecord<CClassDctl, T_DCTL_D>(CClassDctl::RECORD_KEY).bSteelJoint;
      break;
    case Cond::NONE:
      break;
  }
  // The title is made only now because it may be built from the captions of the flagged
  // worksheets, which the condition can change.
  const KindLine* pViewLine = LineOf(nViewKind);
  BeginWorkbook(nViewKind, ViewTitleOf(pViewLine ? *pViewLine : *pLine, flags));
  AddnDelView(flags);
}

CString CTBPostView::GetViewTitle(int nKind) {
  const KindLine* p = LineOf(nKind);
  if (!p || p->form == Form::NONE) return CString();
  // The worksheets OpenKind opens: every index of the line (a condition
  // chooses between indexes of one caption, or adds a worksheet).
  int flags[kTableCount] = {};
  for (int i : p->indexes) flags[i] = 1;
  return ViewTitleOf(*p, flags);
}

// Each worksheet is detached before it is deleted, so the tab window keeps no pointer to it, and
// the tab window goes last. The pointer array itself stays for the next workbook.
void CTBPostView::ReleaseWorksheets() {
  if (m_pGrids)
    for (int i = 0; i < kTableCount; ++i) {
      if (!m_pGrids[i]) continue;
      if (m_pTabWnd) m_pTabWnd->DetachWnd(m_pGrids[i]);
      delete m_pGrids[i];  // the core deletes its data source
      m_pGrids[i] = nullptr;
    }
  delete m_pTabWnd;
  m_pTabWnd = nullptr;
}

// ---- Construction ----------------------------------------------------------------

CTBPostView::CTBPostView() : m_pGrids(new CTBCore*[kTableCount]()), m_pCaptions(new CString[kTableCount]) {}

CTBPostView::~CTBPostView() {
  // The worksheets go with the tab window in CTBView's destructor.
  delete[] m_pGrids;
  m_pGrids = nullptr;
  delete[] m_pCaptions;
  m_pCaptions = nullptr;
}

// ---- Kinds and indexes -------------------------------------------------------------

CString CTBPostView::GetTableName(enTableKind eKind) {
  // Gives only the line's own title: a kind titled from its worksheets or from a shared opener is
  // empty here, unlike in GetViewTitle.
  const KindLine* p = LineOf((int)eKind);
  return p && p->lpszTitleKey ? CMsgDll::LoadStr(p->lpszTitleKey) : CString();
}

int CTBPostView::IsDgnForceTable() const { return m_eViewKind >= 92 && m_eViewKind <= 95 ? 1 : 0; }

// nTab is a position among the tabs, not a table index.
void CTBPostView::ActiveMaxFctTab(int nTab) {
  if (nTab < 0 || nTab > 3 || !m_pTabWnd) return;
  m_pTabWnd->ActivateTab(nTab);
}

int CTBPostView::IsPOResTableForActiveEtc(int nIndex) {
  // The ranges leave out 101 and 135, which give 0.
  return nIndex == 24 || nIndex == 35 || (nIndex >= 94 && nIndex <= 100) || (nIndex >= 102 && nIndex <= 134) ||
                 (nIndex >= 136 && nIndex <= 166)
             ? 1
             : 0;
}

// Overwrites the pointers without deleting, so ReleaseWorksheets must have run before.
void CTBPostView::InitComponentTables() {
  for (int i = 0; i < kTableCount; ++i) {
    m_pGrids[i] = nullptr;
    m_pCaptions[i] = TBPostViewIndex::CaptionOf(i);
  }
}

// Null means either an index out of range or a worksheet that is not open.
CTBCore* CTBPostView::GetGrid(int nIndex) const {
  return nIndex >= 0 && nIndex < kTableCount ? m_pGrids[nIndex] : nullptr;
}

CString CTBPostView::GetCaption(int nIndex) const {
  return nIndex >= 0 && nIndex < kTableCount ? m_pCaptions[nIndex] : CString();
}

int CTBPostView::GetActiveIndex() {
  auto* pCore = dynamic_cast<CTBCore*>(GetActiveGrid());
  return pCore ? pCore->GetTableIndex() : -1;
}

CTBPostDS* CTBPostView::GetActiveDataSrc() {
  auto* pCore = dynamic_cast<CTBCore*>(GetActiveGrid());
  return pCore ? dynamic_cast<CTBPostDS*>(pCore->GetDataSrc()) : nullptr;
}

// Makes the open worksheets match the flags. Missing ones are added before unwanted ones are
// removed, because the last tab is never removed: going from 47 to 48, the count is 2 when 47 is
// reached, so it can go.
void CTBPostView::AddnDelView(int* pFlags) {
  for (int i = 0; i < kTableCount; ++i) {
    // A worksheet already open is kept as it is and its records are not read again.
    if (!pFlags[i] || m_pGrids[i]) continue;
    auto* pCore = new CTBCore;
    m_pGrids[i] = pCore;
    pCore->SetTableIndex(i);
    if (m_pTabWnd) pCore->Create(0, CRect(0, 0, 1, 1), m_pTabWnd, m_pTabWnd->GetNextID());
    // The data source is handed over before Initialize and ReadRecords; the core then owns it.
    if (CTBPostDS* pDS = TBPostViewIndex::MakeDataSource(i)) pCore->SetDataSrc(pDS);
    pCore->Initialize();
    AddWorksheet(pCore, m_pCaptions[i]);
    CWaitCursor wait;
    pCore->GetRecCtrl()->ReadRecords();
    pCore->GetKeyCtrl()->EnableDeleteKey(0);
  }
  for (int i = 0; i < kTableCount; ++i) {
    if (pFlags[i] || !m_pGrids[i]) continue;
    // The last worksheet stays.
    if (m_pTabWnd && m_pTabWnd->GetTabCount() == 1) continue;
    if (m_pTabWnd) m_pTabWnd->DetachWnd(m_pGrids[i]);
    delete m_pGrids[i];
    m_pGrids[i] = nullptr;
  }
  if (m_pTabWnd) {
    m_pTabWnd->RedrawWindow(nullptr, nullptr, kRedrawNow);
    const int w = m_pTabWnd->m_nBeamWidth;
    // Integer arithmetic widens the beam by two thirds: 10 becomes 10 + 20 / 3 = 16. It is set
    // before RecalcLayout so that the layout uses it.
    m_pTabWnd->m_nBeamWidth = w + 2 * w / 3;
    m_pTabWnd->RecalcLayout();
  }

  // The selection dialog opens by itself for most kinds.
  const int nKind = m_eViewKind;
  // These kinds end here, with no selection dialog.
  if (nKind == 24 || nKind == 25 || nKind == 45 || nKind == 46) return;
  // For kind 10 the active worksheet decides; without a data source the table kind counts as 0 and
  // the dialog still opens.
  if (nKind == 10) {
    CTBPostDS* pDS = GetActiveDataSrc();
    const int nTableKind = pDS ? pDS->GetKind() : 0;
    if (nTableKind == 14 || nTableKind == 15 || nTableKind == 16) return;
  }
  if (nKind == 49 || nKind == 52 || nKind == 53 || nKind == 54) {
    CDBDoc* pDoc = CDBDoc::GetDocPoint();
    if (!pDoc) return;
    // In tracer mode kind 52 goes to tab 2, 54 to tab 3, and 49 and 53 to tab 1; the dialog
    // follows in either mode.
    if (pDoc->IsTracerMode() && m_pTabWnd) m_pTabWnd->ActivateTab(nKind == 52 ? 2 : nKind == 54 ? 3 : 1);
  }
  PostSelectionCommand();
}

// The command is posted, not sent, so OnActiveNewDlg runs from the message queue after the current
// call has returned. Without a window nothing is posted.
void CTBPostView::PostSelectionCommand() {
  if (m_hWnd) PostMessage(WM_COMMAND, ID_TB_ACTIVE_NEW_DLG, 0);
}
