// The seismic-grade worksheets on the sample as a host opens them, with the
// column widths a closed view saves: the structure grades, hidden outside
// ST mode, must show again at their width once the code type is ST.
#include "CClassMctl.h"
#include "PreViewTestSupport.h"
#include "tables/model/factors/CTBLfeg.h"
#include "tables/model/factors/CTBPLfeg.h"

namespace {

struct SeismicGradeColumnsTest : PreViewTest {
  void SetCodeType(int nCodeType) {
    CClassMctl* pMctl = DB()->Get<CClassMctl>();
    T_MCTL_D mctl;
    ASSERT_TRUE(pMctl->Get(CClassMctl::RECORD_KEY, mctl));
    mctl.nCodeType = nCodeType;
    ASSERT_TRUE(pMctl->TR_Modify(CClassMctl::RECORD_KEY, mctl));
  }
  // The widths of the table's three structure-grade columns.
  template <class TTable>
  std::vector<int> StructureWidths(TTable& t) {
    std::vector<int> widths;
    for (int id : {TTable::ID_CONCRETE_STRUCT, TTable::ID_STEEL_STRUCT, TTable::ID_SRC_STRUCT}) {
      ROWCOL c = 0;
      EXPECT_TRUE(t.GetColumnNoFor(id, c));
      EXPECT_FALSE(t.IsHiddenByIntend(c));
      widths.push_back(t.GetColWidth(c));
    }
    return widths;
  }
  // Opens the kind outside ST mode and closes it (its widths saved), then
  // opens it again in ST mode.
  template <class TTable>
  void ReopenInSTMode(int nKind) {
    SCOPED_TRACE(nKind);
    SetCodeType(0);
    HWND hFrame = nullptr;
    ASSERT_NE(Open(nKind, nullptr, &hFrame), nullptr);
    CWnd::FromHandle(hFrame)->DestroyWindow();
    AfxQueue::Pump();
    SetCodeType(1);
    TTable* t = dynamic_cast<TTable*>(Open(nKind)->GetActiveGrid());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsSTMode());
    EXPECT_EQ(StructureWidths(*t), (std::vector<int>{180, 180, 180}));
  }
};

TEST_F(SeismicGradeColumnsTest, STModeShowsTheStructureGradesWhateverWidthsWereSavedBefore) {
  ReopenInSTMode<CTBLfeg>(55);
  ReopenInSTMode<CTBPLfeg>(56);
}

}  // namespace
