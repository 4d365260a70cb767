// The modal-mass participation chart, read from its recording model: the
// curves of the ticked directions, markers, legends, the reference line,
// the refusal of an empty tick set, a chart without modes, and the picture.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CScriptedUIDriver.h"
#include "afxui.h"
#include "dialogs/CEmmrGraphDlg.h"
#include "module/ZYN_tbdll.h"

namespace {

using Groups = std::vector<std::vector<double>>;

class EmmrGraph : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ZYN_tbLoadModule()); }
  void Load(const char* fixture) {
    CString err;
    ASSERT_TRUE(doc.LoadModel((std::string(ZYN_FIXTURE_DIR) + "/" + fixture).c_str(), err)) << err.str();
  }
  // Runs the dialog; the script acts as the user and inspects it.
  void Run(std::function<void(CEmmrGraphDlg&)> script) {
    CScriptedUIDriver driver;
    CUIDriverScope scope(&driver);
    driver.QueueDialog(CEmmrGraphDlg::IDD, [&](CDialog* pDlg) {
      script(*static_cast<CEmmrGraphDlg*>(pDlg));
      return CEmmrGraphDlg::IDC_CLOSE;
    });
    CEmmrGraphDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(driver.PendingDialogs(), 0);
  }
  static Groups Data(CGVGraph& g) {
    Groups out;
    for (int i = 0; i < 14; ++i) out.push_back(g.GetGroup(i));
    return out;
  }
  static std::vector<int> LegendGroups(CGVGraph& g) {
    std::vector<int> out;
    for (const CGVGraph::Component* c : g.ComponentsOf(CGVGraph::kLegend)) out.push_back(c->nGroup);
    return out;
  }
  CDBDoc doc;
};

const std::vector<double> kX12 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<double> kCumTX = {40, 65, 75, 80, 83, 85, 87, 88.5, 90, 91, 92, 92.5};
const std::vector<double> kCumTY = {30, 50, 65, 73, 78, 81, 83, 85, 86, 87, 87.5, 88};

TEST_F(EmmrGraph, OpensWithTwoMarkedCurvesAndTheReferenceLine) {
  Load("results_reac_modes.json");
  Run([&](CEmmrGraphDlg& dlg) {
    CGVGraph& g = dlg.GetGraph();
    EXPECT_EQ(dlg.GetModeCount(), 12);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CEmmrGraphDlg::IDC_MARKERS), 1u);
    const Groups d = Data(g);
    EXPECT_EQ(d[0], kX12);
    EXPECT_EQ(d[1], kCumTX);
    EXPECT_EQ(d[2], kX12);
    EXPECT_EQ(d[3], kCumTY);
    for (int i = 4; i < 12; ++i) EXPECT_TRUE(d[(size_t)i].empty()) << i;
    // The reference line runs from no mode to the last at the model's
    // required participation.
    EXPECT_EQ(d[12], (std::vector<double>{0, 12}));
    EXPECT_EQ(d[13], (std::vector<double>{90, 90}));
    EXPECT_EQ(LegendGroups(g), (std::vector<int>{0, 2, 12}));
    EXPECT_EQ(g.GetLegendText(0), CMsgDll::LoadStr("IDS_TB_POSTDISP_DX"));
    EXPECT_EQ(g.GetLegendText(12), CMsgDll::LoadStr("IDS_MAIN_STANDARD"));
    EXPECT_EQ(g.FindStyle(2)->legendPlace.dTop, 30.0);
    EXPECT_EQ(g.FindStyle(12)->legendPlace.dBottom, 90.0);
    struct Look {
      int g;
      COLORREF line, marker;
      int w;
    };
    for (const Look& l : {Look{0, 0xff8000, 0x800000, 2}, Look{2, 0x5c5cff, 0xff, 2}, Look{12, 0x4c4c4c, 0x808080, 1}}) {
      const CGVGraph::SeriesStyle* st = g.FindStyle(l.g);
      ASSERT_NE(st, nullptr);
      EXPECT_EQ(st->lineColor, l.line) << l.g;
      EXPECT_EQ(st->markerColor, l.marker) << l.g;
      EXPECT_EQ(st->nLineWidth, l.w) << l.g;
      EXPECT_TRUE(st->bMarkers) << l.g;
    }
    // Frame: background, plot area, the two axis titles.
    ASSERT_EQ(g.ComponentsOf(CGVGraph::kText).size(), 2u);
    EXPECT_EQ(g.ComponentsOf(CGVGraph::kText)[0]->strText,
              CMsgDll::LoadStr("IDS_MAIN_NUMBER_OF_EXTRACTED_EIGENVALUES"));
    EXPECT_EQ(g.ComponentsOf(CGVGraph::kText)[1]->strText,
              CMsgDll::LoadStr("IDS_MAIN_MASS_PARTICIPATION_FACTOR") + " (%)");
    ASSERT_NE(dlg.GetChartWnd(), nullptr);
    EXPECT_EQ(dlg.GetChartWnd()->GetGraph(), &g);

    // Markers off: the curves are drawn again without them, markers in
    // the line colour.
    dlg.UserSetCheck(CEmmrGraphDlg::IDC_MARKERS, 0);
    EXPECT_EQ(dlg.m_bShowMarkers, 0);
    EXPECT_FALSE(g.FindStyle(0)->bMarkers);
    EXPECT_EQ(g.FindStyle(0)->markerColor, 0xff8000u);
    EXPECT_EQ(Data(g)[1], kCumTX);
  });
}

TEST_F(EmmrGraph, UntickingEveryDirectionWarnsAndPlotsDX) {
  Load("results_reac_modes.json");
  AfxUI::MessageBoxes().clear();
  Run([&](CEmmrGraphDlg& dlg) {
    dlg.UserSetCheck(CEmmrGraphDlg::IDC_DX + 1, 0);
    EXPECT_TRUE(AfxUI::MessageBoxes().empty());
    EXPECT_EQ(Data(dlg.GetGraph())[3], std::vector<double>{});
    dlg.UserSetCheck(CEmmrGraphDlg::IDC_DX, 0);
    ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, CMsgDll::LoadStr("IDS_TB_ERROR_DO_NOT_CHECKED_DIRECTION"));
    EXPECT_EQ(dlg.IsDlgButtonChecked(CEmmrGraphDlg::IDC_DX), 1u);
    EXPECT_EQ(Data(dlg.GetGraph())[1], kCumTX);
    EXPECT_EQ(LegendGroups(dlg.GetGraph()), (std::vector<int>{0, 12}));
    // RZ alone.
    dlg.UserSetCheck(CEmmrGraphDlg::IDC_RZ, 1);
    dlg.UserSetCheck(CEmmrGraphDlg::IDC_DX, 0);
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_EQ(Data(dlg.GetGraph())[11].back(), 120.0);
    EXPECT_TRUE(Data(dlg.GetGraph())[1].empty());
  });
}

TEST_F(EmmrGraph, WithoutModesOrWithAnUnreadableModeNothingIsPlotted) {
  struct Case {
    const char* fixture;
    int nFailedReads;
  };
  for (const Case& c : {Case{"results_no_modes.json", 0}, Case{"results_reac_modes.json", 1}}) {
    SCOPED_TRACE(c.fixture);
    Load(c.fixture);
    if (c.nFailedReads) doc.GetPostCtrl()->FailNext("GetEiMpam", c.nFailedReads);
    Run([&](CEmmrGraphDlg& dlg) {
      CGVGraph& g = dlg.GetGraph();
      EXPECT_EQ(g.GetGroupCount(), 0);
      // Frame, titles and legend are there all the same.
      EXPECT_EQ(g.ComponentsOf(CGVGraph::kPlot).size(), 1u);
      EXPECT_EQ(g.ComponentsOf(CGVGraph::kText).size(), 2u);
      EXPECT_EQ(LegendGroups(g), (std::vector<int>{0, 2, 12}));
    });
  }
}

// Counts the pixels of a colour (COLORREF) in a PNG.
int CountPixels(const std::string& path, COLORREF c) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return -1;
  }
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const uint32_t want = ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((*reinterpret_cast<const uint32_t*>(data + (size_t)y * stride + (size_t)x * 4) & 0xffffff) == want) ++n;
  cairo_surface_destroy(s);
  return n;
}

TEST_F(EmmrGraph, ThePictureShowsTheSeriesColours) {
  Load("results_reac_modes.json");
  const std::string path = ::testing::TempDir() + "emmr_chart.png";
  Run([&](CEmmrGraphDlg& dlg) {
    CString err;
    ASSERT_TRUE(dlg.GetChartWnd()->RenderPNG(path.c_str(), &err)) << err.str();
  });
  EXPECT_GT(CountPixels(path, 0xff8000), 50);    // DX curve
  EXPECT_GT(CountPixels(path, 0x5c5cff), 50);    // DY curve
  EXPECT_GT(CountPixels(path, 0x800000), 20);    // DX markers
  EXPECT_GT(CountPixels(path, 0x4c4c4c), 20);    // reference line
  EXPECT_EQ(CountPixels(path, 0x80ff00), 0);     // RZ is not ticked
  std::remove(path.c_str());

  CGVGraph empty;
  CString err;
  EXPECT_FALSE(empty.RenderPNG("/nonexistent-dir/x.png", 100, 100, &err));
  EXPECT_NE(err.Find("/nonexistent-dir/x.png"), -1);
}

}  // namespace
