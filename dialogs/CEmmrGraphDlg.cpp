#include "dialogs/CEmmrGraphDlg.h"

#include "CClassEigv.h"
#include "CDBDoc.h"
#include "CDataExchange.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "afxui.h"

IMPLEMENT_DYNAMIC(CEmmrGraphDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CEmmrGraphDlg, CDlgMove)
  ON_COMMAND_RANGE(CEmmrGraphDlg::IDC_DX, CEmmrGraphDlg::IDC_RZ, OnDirection)
  ON_BN_CLICKED(CEmmrGraphDlg::IDC_MARKERS, OnShowMarkers)
  ON_BN_CLICKED(CEmmrGraphDlg::IDC_CLOSE, OnCloseChart)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

struct SeriesLook {
  const char* pszLegendKey;
  COLORREF line, marker;
  int nWidth;
};
// DX, DY, DZ, RX, RY, RZ, then the reference line.
constexpr SeriesLook kLooks[CEmmrGraphDlg::kDirections + 1] = {
    {"IDS_TB_POSTDISP_DX", 0xff8000, 0x800000, 2}, {"IDS_TB_POSTDISP_DY", 0x5c5cff, 0xff, 2},
    {"IDS_TB_POSTDISP_DZ", 0xc0c0ff, 0x8080ff, 2}, {"IDS_TB_POSTDISP_RX", 0x80, 0x8000ff, 2},
    {"IDS_TB_POSTDISP_RY", 0x808000, 0x8080, 2},   {"IDS_TB_POSTDISP_RZ", 0x80ff00, 0x8000, 2},
    {"IDS_MAIN_STANDARD", 0x4c4c4c, 0x808080, 1},
};
constexpr double kMarkerSize = 3.0;

}  // namespace

CEmmrGraphDlg::CEmmrGraphDlg(CWnd* pParentWnd) : CDlgMove(IDD, pParentWnd) {
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pModelDB = m_pDoc && m_pDoc->GetMDBCtrl() ? m_pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
}

CEmmrGraphDlg::~CEmmrGraphDlg() {
  if (m_pChartWnd) {
    m_pChartWnd->SetGraph(nullptr);
    if (m_pChartWnd->m_hWnd) m_pChartWnd->DestroyWindow();
    delete m_pChartWnd;
  }
}

void CEmmrGraphDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MARKERS, m_btnMarkers);
}

BOOL CEmmrGraphDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  SendDlgItemMessage(IDC_DX, BM_SETCHECK, 1);
  SendDlgItemMessage(IDC_DX + 1, BM_SETCHECK, 1);
  SendDlgItemMessage(IDC_MARKERS, BM_SETCHECK, 1);
  Refresh();
  return TRUE;
}

void CEmmrGraphDlg::OnDirection(UINT) { Refresh(); }

void CEmmrGraphDlg::OnShowMarkers() {
  UpdateData(TRUE);
  m_bShowMarkers = m_btnMarkers.GetCheck() == 1 ? 1 : 0;
  Refresh();
}

void CEmmrGraphDlg::OnCloseChart() { CDialog::OnOK(); }

void CEmmrGraphDlg::Refresh() {
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  m_nModes = pPost ? pPost->GetNumMode() : 0;
  BuildChartFrame();
  for (std::vector<double>& s : m_cumulative) s.clear();
  m_standard.clear();

  bool bAny = false;
  for (int k = 0; k < kDirections; ++k) {
    m_bDirection[k] = SendDlgItemMessage(IDC_DX + k, BM_GETCHECK) == 1 ? 1 : 0;
    bAny = bAny || m_bDirection[k];
  }
  if (!bAny) {
    AfxMessageBox(CMsgDll::LoadStr("IDS_TB_ERROR_DO_NOT_CHECKED_DIRECTION"));
    SendDlgItemMessage(IDC_DX, BM_SETCHECK, 1);
    m_bDirection[0] = 1;
  }

  T_EIGV_D eigv;
  CClassEigv settings;
  if (!m_pModelDB || !settings.ConnectToDB(m_pModelDB) || !settings.Get(CClassEigv::RECORD_KEY, eigv))
    eigv.Initialize();
  T_MPAM_D mpam;
  for (int j = 1; pPost && j <= m_nModes; ++j) {
    if (!pPost->GetEiMpam(j, mpam)) continue;
    for (int k = 0; k < kDirections; ++k) m_cumulative[k].push_back(mpam.dSum[k]);
    m_standard.push_back(eigv.dStandard);
  }
  SetupLegend();
  PlotSeries(m_cumulative, m_standard);
}

void CEmmrGraphDlg::BuildChartFrame() {
  m_graph.Clear();
  if (m_pChartWnd) m_pChartWnd->Reset();
  CGVGraph::Component background;
  background.nKind = CGVGraph::kBackground;
  background.color = RGB(255, 255, 255);
  m_graph.AddComponent(background);

  CGVGraph::Component plot;
  plot.nKind = CGVGraph::kPlot;
  plot.color = 0xffffff;
  plot.color2 = 0xb3b3b3;
  plot.nWidth = 2;
  plot.strFont = "Times New Roman";
  plot.dFontSize = 7;
  plot.place = {1.0, 3.0, 85.0, 95.0};
  m_graph.AddComponent(plot);

  CGVGraph::Component title;
  title.nKind = CGVGraph::kText;
  title.strFont = "Times New Roman";
  title.dFontSize = 9;
  title.place = {50.0, 93.5, 50.0, 93.5};
  m_nAxisTitle[0] = m_graph.AddComponent(title);
  SetAxisTitle(0, CMsgDll::LoadStr("IDS_MAIN_NUMBER_OF_EXTRACTED_EIGENVALUES"));
  title.place = {1.5, 50.0, 1.5, 50.0};
  title.nOrientation = 90;
  m_nAxisTitle[1] = m_graph.AddComponent(title);
  SetAxisTitle(1, CMsgDll::LoadStr("IDS_MAIN_MASS_PARTICIPATION_FACTOR") + CMsgDll::RemoveQuote("' (%)'"));

  if (!m_pChartWnd && m_hWnd) {
    RECT rc{};
    if (CWnd* pFrame = GetDlgItem(IDC_CHART)) {
      pFrame->GetWindowRect(&rc);
      ScreenToClient(&rc);
    }
    rc.left += 2;
    rc.top += 2;
    rc.right -= 2;
    rc.bottom -= 2;
    m_pChartWnd = new CGVChartWnd;
    m_pChartWnd->Create(nullptr, nullptr, 0x50000000, rc, this, IDC_CHART);
    m_pChartWnd->SetGraph(&m_graph);
  }
  if (m_pChartWnd) m_pChartWnd->Invalidate();
}

void CEmmrGraphDlg::SetAxisTitle(int nTitle, const CString& text) {
  if (nTitle < 0 || nTitle > 1) return;
  if (CGVGraph::Component* c = m_graph.GetComponent(m_nAxisTitle[nTitle])) c->strText = text;
}

void CEmmrGraphDlg::SetChartText(const CString& text) { m_graph.SetText(text); }

void CEmmrGraphDlg::AddDataPoint(int nPoint, int nSeries, double x, double y) {
  m_graph.SetValue(2 * nSeries, nPoint, x);
  m_graph.SetValue(2 * nSeries + 1, nPoint, y);
}

void CEmmrGraphDlg::Replot() { PlotSeries(m_cumulative, m_standard); }

void CEmmrGraphDlg::SetupLegend() {
  const CString strFont = CMsgDll::LoadStr("IDS_GRAPH_FONT_TAHOMA");
  for (int s = 0; s <= kStandardSeries; ++s) {
    const int g = 2 * s;
    CGVGraph::SeriesStyle& st = m_graph.GetStyle(g);
    st.strLegendFont = strFont;
    st.legendPlace = {83.0, 20.0 + 5.0 * g, 100.0, 30.0 + 5.0 * g};
    if (s == kStandardSeries || m_bDirection[s]) {
      m_graph.SetLegendText(g, CMsgDll::LoadStr(kLooks[s].pszLegendKey));
      CGVGraph::Component legend;
      legend.nKind = CGVGraph::kLegend;
      legend.nGroup = g;
      legend.strFont = strFont;
      legend.place = st.legendPlace;
      m_graph.AddComponent(legend);
    }
  }
}

void CEmmrGraphDlg::PlotSeries(const std::vector<double>* pCumulative, const std::vector<double>& standard) {
  const size_t N = (size_t)m_nModes;
  // A mode that could not be read leaves the series short: nothing is plotted.
  if (N != pCumulative[0].size() || N != standard.size()) return;
  m_graph.ClearData();
  for (size_t i = 0; i < N; ++i)
    for (int k = 0; k < kDirections; ++k)
      if (m_bDirection[k]) AddDataPoint((int)i, k, (double)(i + 1), pCumulative[k][i]);
  // Without modes there is no line to draw: frame, titles and legend only.
  if (N > 0) {
    AddDataPoint(0, kStandardSeries, 0.0, standard[0]);
    AddDataPoint(1, kStandardSeries, (double)N, standard[N - 1]);
  }
  for (int s = 0; s <= kStandardSeries; ++s)
    if (s == kStandardSeries || m_bDirection[s]) m_graph.SetLegendText(2 * s, CMsgDll::LoadStr(kLooks[s].pszLegendKey));
  ApplySeriesStyles();
  if (m_pChartWnd) m_pChartWnd->Invalidate();
}

void CEmmrGraphDlg::ApplySeriesStyles() {
  for (int s = 0; s <= kStandardSeries; ++s) {
    CGVGraph::SeriesStyle& st = m_graph.GetStyle(2 * s);
    st.lineColor = kLooks[s].line;
    st.nLineWidth = kLooks[s].nWidth;
    st.bMarkers = m_bShowMarkers ? TRUE : FALSE;
    st.markerColor = m_bShowMarkers ? kLooks[s].marker : kLooks[s].line;
    st.dMarkerSize = kMarkerSize;
  }
}
