// CEmmrGraphDlg: the modal-mass participation chart. For every ticked
// direction it plots the cumulative participating mass (percent) of modes
// 1..N against the number of modes, with a reference line at the required
// participation of the model's eigenvalue-analysis settings. Each change of
// a tick or of the markers box reads the results again and rebuilds the
// whole chart.
#pragma once

#include <vector>

#include "CButton.h"
#include "CDlgMove.h"
#include "CGVChartWnd.h"
#include "CGVGraph.h"

class CDBDoc;
class CDataBase;

class CEmmrGraphDlg : public CDlgMove {
  DECLARE_DYNAMIC(CEmmrGraphDlg)
 public:
  enum {
    IDD = 19167,
    IDC_CHART = 10565,
    IDC_DX = 19084,  // DX, DY, DZ, RX, RY, RZ: 19084..19089
    IDC_RZ = 19089,
    IDC_MARKERS = 1629,
    IDC_CLOSE = 19080,
  };
  static constexpr int kDirections = 6;
  // Groups of the reference line (x, y).
  static constexpr int kStandardSeries = 6;

  explicit CEmmrGraphDlg(CWnd* pParentWnd = nullptr);
  ~CEmmrGraphDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  virtual void BuildChartFrame();
  // Point nPoint of a series: x into group 2 * nSeries, y into the next.
  virtual void AddDataPoint(int nPoint, int nSeries, double x, double y);
  virtual void SetChartText(const CString& text);
  virtual void Replot();
  virtual void PlotSeries(const std::vector<double>* pCumulative, const std::vector<double>& standard);
  // Axis title 0 (below the plot) or 1 (beside it).
  virtual void SetAxisTitle(int nTitle, const CString& text);

  void Refresh();
  void SetupLegend();
  void ApplySeriesStyles();

  CGVGraph& GetGraph() { return m_graph; }
  CGVChartWnd* GetChartWnd() const { return m_pChartWnd; }
  int GetModeCount() const { return m_nModes; }

  CDBDoc* m_pDoc = nullptr;
  CDataBase* m_pModelDB = nullptr;
  CButton m_btnMarkers;
  std::vector<double> m_cumulative[kDirections];
  std::vector<double> m_standard;
  int m_bShowMarkers = 1;
  int m_bDirection[kDirections] = {};

 protected:
  void OnDirection(UINT nID);
  void OnShowMarkers();
  void OnCloseChart();
  void OnClose() { OnCloseChart(); }
  DECLARE_MESSAGE_MAP()

 private:
  CGVGraph m_graph;
  CGVChartWnd* m_pChartWnd = nullptr;
  int m_nAxisTitle[2] = {-1, -1};  // their components
  int m_nModes = 0;
};
