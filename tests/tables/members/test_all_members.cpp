// The all-members table: cells that follow each row's member type, edits
// that change only what was edited, and the lists kept up to date.
#include "CClassSect.h"
#include "CMsgDll.h"
#include "CTBPrintPreview.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "MembersFixture.h"

namespace {

using M = CTBMemb;

class AllMembers : public MembersTest {};

struct RowCase {
  UINT nKey;
  const char* pszWhat;
  BOOL bBraceFlags;  // consider bending, tension only, divide frame
  BOOL bSlab;        // slab type, loading type, load angle
  BOOL bBeta;
  BOOL bThikList;  // property cell lists thicknesses, else sections
};
const RowCase kRowCases[] = {
    {2010, "brace", TRUE, FALSE, TRUE, FALSE}, {2003, "beam", FALSE, FALSE, TRUE, FALSE},
    {2013, "slab", FALSE, TRUE, TRUE, TRUE},   {2015, "opening slab", FALSE, FALSE, TRUE, FALSE},
    {2005, "wall", FALSE, FALSE, FALSE, TRUE},
};

void ExpectRowCells(MembersTest& f, M& t) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.pszWhat);
    ASSERT_NE(t.FindRowOfKey(c.nKey), 0u);
    for (int id : {M::ID_CONSIDER_BENDING, M::ID_TENSION_ONLY, M::ID_DIVIDE_FRAME})
      EXPECT_EQ(MembersTest::Style(t, c.nKey, id).GetEnabled(), c.bBraceFlags) << id;
    for (int id : {M::ID_SLAB_TYPE, M::ID_LOADING_TYPE, M::ID_LOAD_ANGLE})
      EXPECT_EQ(MembersTest::Style(t, c.nKey, id).GetEnabled(), c.bSlab) << id;
    EXPECT_EQ(MembersTest::Style(t, c.nKey, M::ID_BETA).GetEnabled(), c.bBeta);
    const CGXStyle& prop = MembersTest::Style(t, c.nKey, M::ID_PROP);
    EXPECT_EQ(prop.GetControl(), GX_IDS_CTRL_CBS_DROPDOWNLIST);
    std::string list = prop.GetChoiceList().str();
    EXPECT_EQ(list.find("71\tW200\n") != std::string::npos, (bool)c.bThikList) << list;
    EXPECT_EQ(list.find("61\tC600x600\n") != std::string::npos, !c.bThikList) << list;
  }
}

TEST_F(AllMembers, CellsFollowEachRowsTypeAlsoAfterTheUserSorts) {
  M& t = Open<M>();
  EXPECT_EQ(t.GetRecordRowCount(), (ROWCOL)Memb().GetCount());
  EXPECT_EQ(Cell(t, 1, M::ID_NO), "101");
  EXPECT_EQ(CellOf(t, 2005, M::ID_BETA), "");  // a wall has no beta
  EXPECT_EQ(CellOf(t, 2002, M::ID_BETA), "90");
  ExpectRowCells(*this, t);

  // Sorting moves the values; the cell states go with them.
  CTBSortInfoArray desc;
  desc.Add(CTBSortInfo(M::ID_NO, 0, 1));
  ASSERT_TRUE(t.SortTable(desc));
  ASSERT_EQ(Cell(t, 1, M::ID_NO), "125");
  ExpectRowCells(*this, t);
}

// Property cells of rows of one kind show the same list text, not copies.
TEST_F(AllMembers, PropertyCellsOfOneKindShareOneListText) {
  M& t = Open<M>();
  auto list = [&](UINT nKey) { return Style(t, nKey, M::ID_PROP).GetChoiceListShared(); };
  const auto beam = list(2003), brace = list(2010), slab = list(2013), wall = list(2005);
  ASSERT_TRUE(beam && slab);
  EXPECT_EQ(beam.get(), brace.get());
  EXPECT_EQ(slab.get(), wall.get());
  EXPECT_NE(beam.get(), slab.get());
}

// Printed rows are made column by column; each text is the one its cell
// shows, the property names from the list of the row's type also after a
// member changes type.
TEST_F(AllMembers, PrintedRowsShowTheTextsOfTheirCells) {
  M& t = Open<M>();
  auto expectPrintedAsShown = [&] {
    std::vector<TBPrintColumn> columns;
    std::vector<ROWCOL> cols;
    CTBPrintPreview::BuildPrintColumns(&t, columns, cols);
    ROWCOL r = 0;
    CTBPrintPreview::ForEachPrintRowText(&t, cols, [&](const std::vector<std::string_view>& texts) {
      ++r;
      ASSERT_EQ(texts.size(), cols.size());
      for (size_t i = 0; i < cols.size(); ++i) EXPECT_EQ(texts[i], t.GetDisplayTextRowCol(r, cols[i]).str()) << r;
    });
    EXPECT_EQ(r, t.GetRecordRowCount());  // the append row is left out
  };
  expectPrintedAsShown();
  const std::string beamProp = t.GetDisplayTextRowCol(t.FindRowOfKey(2003), Col(t, M::ID_PROP)).str();
  EXPECT_EQ(beamProp.find_first_not_of("0123456789"), 0u) << beamProp;  // a name, not the key

  const T_MEMB_D wall = Stored(2005);
  ASSERT_TRUE(Change(2003, [&](T_MEMB_D& m) {
    m.nType = wall.nType;
    m.nPropK = wall.nPropK;
  }));
  auto shownProp = [&](UINT nKey) { return t.GetDisplayTextRowCol(t.FindRowOfKey(nKey), Col(t, M::ID_PROP)).str(); };
  EXPECT_EQ(shownProp(2003), shownProp(2005));
  EXPECT_NE(shownProp(2003), beamProp);
  expectPrintedAsShown();
}

TEST_F(AllMembers, BraceFlagsExcludeEachOther) {
  M& t = Open<M>();
  CheckBraceInterlock(*this, t, M::ID_CONSIDER_BENDING, M::ID_TENSION_ONLY, M::ID_DIVIDE_FRAME);
}

// An edit sends the stored record with only the edited fields taken from
// the row; the material the row shows (the one that applies) is stored as
// the member's own, and a brace's divide-frame value other than 1 as 0.
TEST_F(AllMembers, ModifySendsTheStoredRecordWithOnlyTheEditedFields) {
  struct Case {
    const char* pszWhat;
    UINT nKey;
    std::function<void(T_MEMB_D&)> prepare;  // stored before the table opens
    int nColID;
    const char* pszText;
    std::set<std::string> changed;
    std::function<void(const T_MEMB_D&)> check;
  };
  const Case cases[] = {
      {"beam beta", 2003, nullptr, M::ID_BETA, "15", {"beta"}, [](const T_MEMB_D& r) { EXPECT_EQ(r.dBeta, 15.0); }},
      {"wall thickness keeps its beta and its own material under the applied one",
       2005,
       [](T_MEMB_D& r) { r.dBeta = 7.0; },
       M::ID_PROP,
       "72",
       {"propKey"},
       [](const T_MEMB_D& r) {
         EXPECT_EQ(r.nPropK, 72u);
         EXPECT_EQ(r.nMatlK, 51u);
         EXPECT_EQ(r.dBeta, 7.0);
       }},
      {"beam material keeps slab settings",
       2003,
       [](T_MEMB_D& r) {
         r.nLoadingType = 0;
         r.dLoadAngle = 45.0;
         r.nSlabType = 2;
       },
       M::ID_MATL,
       "52",
       {"matlKey"},
       [](const T_MEMB_D& r) { EXPECT_EQ(r.nMatlK, 52u); }},
      {"brace divide frame 2 shown unticked stays 2 when the cell is not changed",
       2010,
       [](T_MEMB_D& r) { r.bDivideFrame = 2; },
       M::ID_BETA,
       "5",
       {"beta"},
       [](const T_MEMB_D& r) { EXPECT_EQ(r.bDivideFrame, 2); }},
      {"loading type naming no item keeps the stored one",
       2014,
       nullptr,
       M::ID_LOADING_TYPE,
       "sideways",
       {},
       [](const T_MEMB_D& r) { EXPECT_EQ(r.nLoadingType, 0); }},
      {"slab type naming no item keeps the stored one",
       2014,
       nullptr,
       M::ID_SLAB_TYPE,
       "Plait",
       {},
       [](const T_MEMB_D& r) { EXPECT_EQ(r.nSlabType, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    Close();
    if (c.prepare) {
      ASSERT_TRUE(Change(c.nKey, c.prepare));
    }
    const T_MEMB_D before = Stored(c.nKey);
    M& t = Open<M>();
    const ROWCOL r = t.FindRowOfKey(c.nKey);
    ASSERT_TRUE(t.SimulateEdit(r, Col(t, c.nColID), c.pszText));
    ASSERT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
    const T_MEMB_D after = Stored(c.nKey);
    EXPECT_EQ(ChangedFields(before, after), c.changed);
    c.check(after);
  }
}

TEST_F(AllMembers, PastedRowsModifyTheirMembersAndEmptyRequiredCellsRefuse) {
  M& t = Open<M>();
  const ROWCOL r = t.FindRowOfKey(2005);  // a wall: its beta cell is empty
  auto rowText = [&](const char* pszMatl) {
    std::string s;
    for (int id = 0; id < M::ID_COUNT; ++id) {
      if (id) s += '\t';
      s += id == M::ID_MATL ? pszMatl : Cell(t, r, id);
    }
    return s;
  };
  const T_MEMB_D before = Stored(2005);

  EXPECT_FALSE(t.PasteRecordsText(rowText("").c_str(), r, 1));
  EXPECT_EQ(t.GetWarningText(),
            RowMessage(r, CMsgDll::LoadStr("IDS_TB_MEMB_Matl") + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered")));
  EXPECT_TRUE(ChangedFields(before, Stored(2005)).empty());

  ASSERT_TRUE(t.PasteRecordsText(rowText("53").c_str(), r, 1)) << t.GetWarningText().str();
  EXPECT_EQ(ChangedFields(before, Stored(2005)), std::set<std::string>{"matlKey"});
  EXPECT_EQ(CellOf(t, 2005, M::ID_MATL), "52");  // the story's wall material still applies
}

// A material cell takes a material's number ("0": none of the member's
// own) or its name; any other text refuses the row, pasted or edited,
// naming the text, and the member keeps its material.
TEST_F(AllMembers, AMaterialCellTakesANumberOrANameAndRefusesAnyOtherText) {
  const struct {
    const char* text;
    int nMatl;  // -1: refused
  } cases[] = {{"Q355", 53}, {"53", 53}, {"0", 0}, {"zz", -1}, {"0 zz", -1}};
  for (const auto& c : cases) {
    for (const bool bPaste : {true, false}) {
      SCOPED_TRACE(std::string(c.text) + (bPaste ? " pasted" : " edited"));
      Close();
      Load("model_basic.json");
      M& t = Open<M>();
      const ROWCOL r = t.FindRowOfKey(2003);
      const T_MEMB_D before = Stored(2003);
      AfxUI::ClearRecords();
      t.SetWarningText("");
      BOOL ok = FALSE;
      if (bPaste) {
        std::vector<CString> cells = RowCells(t, r);
        cells[Col(t, M::ID_MATL) - 1] = c.text;
        ok = t.PasteTextFromBuffer(TabLine(cells), CGXRange(r, 1));
      } else {
        ok = t.SimulateEdit(r, Col(t, M::ID_MATL), c.text) && t.CommitRecordEdit();
      }
      if (c.nMatl >= 0) {
        EXPECT_TRUE(ok) << t.GetWarningText().str();
        EXPECT_EQ(Stored(2003).nMatlK, (UINT)c.nMatl);
        continue;
      }
      EXPECT_FALSE(ok);
      CString reason;
      reason.Format(Msg("IDS_TB_CHOICE_UNKNOWN"), Msg("IDS_TB_MEMB_Matl").GetString(), c.text);
      if (bPaste) {
        ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
        EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, RowMessage(r, reason));
      } else {
        EXPECT_EQ(t.GetWarningText(), reason);
      }
      EXPECT_TRUE(ChangedFields(before, Stored(2003)).empty());
    }
  }
}

TEST_F(AllMembers, ListsFollowSectionAndThicknessChangesAndTheRedrawLockIsKept) {
  M& t = Open<M>();
  CClassSect* pSect = doc->GetMDBCtrl()->GetModelDB()->Get<CClassSect>();
  T_SECT_D s;
  s.strName = "B400x800";
  ASSERT_TRUE(pSect->TR_Add(65, s));
  EXPECT_NE(Style(t, 2003, M::ID_PROP).GetChoiceList().str().find("65\tB400x800\n"), std::string::npos);
  EXPECT_EQ(Style(t, 2005, M::ID_PROP).GetChoiceList().str().find("B400x800"), std::string::npos);

  // A row's cell states are set inside whatever lock the caller holds.
  const BOOL bOld = t.LockUpdate(TRUE);
  t.UpdateRowCells(t.FindRowOfKey(2003), Col(t, M::ID_TYPE));
  EXPECT_TRUE(t.IsLockUpdate());
  t.LockUpdate(FALSE);
  t.UpdateRowCells(t.FindRowOfKey(2003), Col(t, M::ID_TYPE));
  EXPECT_FALSE(t.IsLockUpdate());
  t.LockUpdate(bOld);
}

}  // namespace
