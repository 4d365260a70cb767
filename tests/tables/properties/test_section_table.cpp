// The section table on its own: a grid window holding the table, filled
// as the property view fills it, with the document's update hints handed
// to it (3: the update buffer, 4: a unit change).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CDBDoc.h"
#include "CDBHint.h"
#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "CTBPrintPreview.h"
#include "ICmdDialog.h"
#include "afxwin.h"
#include "tables/model/properties/CBitmapBtnEdit.h"
#include "tables/model/properties/CTBSect.h"
#include "zyn_db.h"

namespace {

class SectionTable : public ::testing::Test, public IDBUpdateReceiver {
 protected:
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  std::unique_ptr<CDBDoc> doc;
  CWnd parent;
  CTBSect* t = nullptr;

  void SetUp() override {
    AfxUI::ClearRecords();
    doc = std::make_unique<CDBDoc>();
    CString err;
    ASSERT_TRUE(doc->LoadModel((std::string(ZYN_FIXTURE_DIR) + "/sections.json").c_str(), err)) << err.str();
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_VISIBLE, CRect(0, 0, 1400, 700), nullptr, 0));
    t = new CTBSect;
    ASSERT_TRUE(t->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 700), &parent, 1));
    t->InitTable(nullptr);
    t->LockUpdate(TRUE);
    t->MakeItemEx(nullptr, -2, 0);
    t->OnAfterOpen();
    t->LockUpdate(FALSE);
    t->Redraw();
    doc->AddUpdateReceiver(this);
    DB()->ClearTransactionLog();
  }
  void TearDown() override {
    ICmdDialog::SetHandler(nullptr);
    ICmdDialog::ClearRequests();
    doc->RemoveUpdateReceiver(this);
    delete t;
    parent.DestroyWindow();
    doc.reset();
  }
  void OnDBUpdate(CView*, LPARAM lHint, CObject* pHint) override {
    if (lHint == 3) t->UpdateBuffer(pHint);
    if (lHint == 4) t->UnitChanged();
  }

  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassSect* Sect() { return DB()->Get<CClassSect>(); }
  ROWCOL Col(int id) {
    ROWCOL c = 0;
    t->GetColumnNoFor(id, c);
    return c;
  }
  std::string Cell(ROWCOL r, int id) { return t->GetValueRowCol(r, Col(id)).str(); }
  ROWCOL RowOfKey(UINT key) {
    for (ROWCOL r = 1; r <= t->GetRecordRowCount(); ++r)
      if (Cell(r, CTBSect::ID_KEY) == std::to_string(key)) return r;
    return 0;
  }
  WORD ShapeControl(ROWCOL r) { return t->LookupStyleRowCol(r, Col(CTBSect::ID_SHAPE)).GetControl(); }
  static std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }
  std::string LastMessage() {
    return AfxUI::MessageBoxes().empty() ? std::string() : AfxUI::MessageBoxes().back().strText.str();
  }
};

TEST_F(SectionTable, ListsEverySectionWithTypeShapeDescriptionAndProperties) {
  ASSERT_EQ(t->GetRecordRowCount(), (ROWCOL)Sect()->GetCount());
  for (ROWCOL r = 1; r <= t->GetRecordRowCount(); ++r) EXPECT_EQ(Cell(r, CTBSect::ID_KEY), std::to_string(60 + r));
  const struct {
    UINT key;
    const char* type;  // message key, or "" for none
    const char* shape;
    WORD control;
    const char* desc;
  } rows[] = {
      {61, "IDS_TB_SECT_USER", "SB", 44, "SB 600x600"},
      {62, "IDS_TB_SECT_DB", "H", 46, "H 300x150x7.1x10.7x0x0x15"},
      {64, "IDS_TB_SECT_SRC", "RB-O", 32, "SB 800x800 + B 400x400x20x20"},
      {65, "IDS_TB_SECT_Value", "SB", 44, "SB 500x500"},
      {66, "IDS_TB_SECT_Comb", "I+PL", 15, "H 300x150x7.1x10.7 + SB 20x300"},
      {67, "IDS_TB_SECT_Taper", "H", 46, "H 600x200x10x16"},
      {69, "IDS_TB_SECT_USER", "L", 51, "L 100x100x10x12"},
  };
  for (const auto& x : rows) {
    const ROWCOL r = RowOfKey(x.key);
    ASSERT_NE(r, 0u) << x.key;
    EXPECT_EQ(Cell(r, CTBSect::ID_TYPE), Msg(x.type)) << x.key;
    EXPECT_EQ(Cell(r, CTBSect::ID_SHAPE), x.shape) << x.key;
    EXPECT_EQ(ShapeControl(r), x.control) << x.key;
    EXPECT_EQ(Cell(r, CTBSect::ID_DESC), x.desc) << x.key;
  }
  // The properties are the stored ones, "%.15g" in the current units.
  const T_SECT_D* ipe = Sect()->Find(62);
  std::string text;
  TBCellText::Real(text, ipe->part1.base1.stiff.dArea);
  EXPECT_EQ(Cell(RowOfKey(62), CTBSect::ID_AREA), text);
  TBCellText::Real(text, ipe->part1.base1.design.dCwp);
  EXPECT_EQ(Cell(RowOfKey(62), CTBSect::ID_CWP), text);
  // A value section shows its own values, not computed ones.
  EXPECT_EQ(Cell(RowOfKey(65), CTBSect::ID_AREA), "1.25");
  EXPECT_EQ(Cell(RowOfKey(65), CTBSect::ID_CWP), "3");
  EXPECT_EQ(Cell(RowOfKey(65), CTBSect::ID_PERI_OUT), "9");
  // An unlisted shape: no picture and no value; the cell keeps its control.
  const ROWCOL odd = RowOfKey(68);
  EXPECT_EQ(Cell(odd, CTBSect::ID_SHAPE), "");
  EXPECT_EQ(dynamic_cast<CBitmapBtnEdit*>(t->GetControl(odd, Col(CTBSect::ID_SHAPE))), nullptr);
  EXPECT_EQ(Cell(odd, CTBSect::ID_AREA), "0");
  // An unknown category: empty type, no picture, zeros.
  const ROWCOL unk = RowOfKey(70);
  EXPECT_EQ(Cell(unk, CTBSect::ID_TYPE), "");
  EXPECT_EQ(Cell(unk, CTBSect::ID_IX), "0");
  EXPECT_EQ(Cell(unk, CTBSect::ID_SHAPE), "");
}

TEST(SectionShapeControls, MapsNeverChooseIds16To31AndOutsideGiveOne) {
  EXPECT_EQ(CTBSect::SrcShapeControl(0), 32u);
  EXPECT_EQ(CTBSect::CombinedShapeControl(13), 15u);
  EXPECT_EQ(CTBSect::RegularShapeControl(11), 55u);
  for (int i = -1; i < 20; ++i)
    for (UINT id : {CTBSect::RegularShapeControl(i), CTBSect::SrcShapeControl(i), CTBSect::CombinedShapeControl(i)}) {
      EXPECT_TRUE(id < 16 || id > 31) << i;
      EXPECT_GE(id, 1u);
      EXPECT_LE(id, 55u);
    }
  EXPECT_EQ(CTBSect::RegularShapeControl(12), 1u);
  EXPECT_EQ(CTBSect::CombinedShapeControl(-1), 1u);
}

TEST(SectionShapeControls, ButtonAndTextLayout) {
  // A 30-pixel cell centres the picture (5 above); a 19-pixel or lower one
  // puts it at the top and cuts it at the bottom; a narrow one at the right.
  EXPECT_EQ(CBitmapBtnEdit::ButtonRect(CRect(100, 40, 200, 70)), CRect(103, 45, 122, 64));
  EXPECT_EQ(CBitmapBtnEdit::ButtonRect(CRect(100, 40, 200, 59)), CRect(103, 40, 122, 59));
  EXPECT_EQ(CBitmapBtnEdit::ButtonRect(CRect(100, 40, 200, 52)), CRect(103, 40, 122, 52));
  EXPECT_EQ(CBitmapBtnEdit::ButtonRect(CRect(100, 40, 115, 70)), CRect(103, 45, 115, 64));
  EXPECT_EQ(CBitmapBtnEdit::TextRect(CRect(100, 40, 200, 70)), CRect(122, 40, 200, 70));
  EXPECT_EQ(CBitmapBtnEdit::CellSize(CSize(50, 20)), CSize(72, 20));
  EXPECT_EQ(CBitmapBtnEdit::Picture(16)->nBitmap, 19144u);
  EXPECT_EQ(CBitmapBtnEdit::Picture(16)->nSize, 25);
  EXPECT_EQ(CBitmapBtnEdit::Picture(55)->nBitmap, 19164u);
  EXPECT_EQ(CBitmapBtnEdit::Picture(56), nullptr);
}

TEST_F(SectionTable, The55ControlsAreRegisteredAndAnyCanBeNamed) {
  for (WORD id = 1; id <= 55; ++id) {
    auto* c = dynamic_cast<CBitmapBtnEdit*>(t->GetRegisteredControl(id));
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->GetButton()->GetBitmapID(), CBitmapBtnEdit::Picture(id)->nBitmap);
  }
  // An id no list leads to still shows its picture when a style names it.
  const ROWCOL r = RowOfKey(61), c = Col(CTBSect::ID_SHAPE);
  const BOOL ro = t->GetParam()->SetLockReadOnly(FALSE);
  t->SetStyleRange(CGXRange(r, c), CGXStyle().SetControl(20), gxOverride, 0, GX_NOREDRAW);
  t->GetParam()->SetLockReadOnly(ro);
  auto* ctl = dynamic_cast<CBitmapBtnEdit*>(t->GetControl(r, c));
  ASSERT_NE(ctl, nullptr);
  EXPECT_EQ(ctl->GetButton()->GetBitmapID(), 19147u);
  // The cell's text starts right of the picture.
  const CRect cell = t->CalcRectFromRowCol(r, c);
  EXPECT_EQ(ctl->GetCellRect(r, c).left, cell.left + 22);
  EXPECT_FALSE(ctl->CanEdit());
}

TEST_F(SectionTable, APrintedShapeCellShowsItsNameRightOfThePicturesPlace) {
  TBPrintTable print;
  CTBPrintPreview::BuildPrintTable(t, print);
  const size_t c = Col(CTBSect::ID_SHAPE) - 1;  // every column is printed
  ASSERT_LT(c, print.columns.size());
  EXPECT_EQ(print.columns[c].nLeadPx, 22);
  EXPECT_EQ(print.columns[c + 1].nLeadPx, 0);
  EXPECT_EQ(print.rows[RowOfKey(62) - 1][c], "H");
  EXPECT_GT(CTBPageRenderer::Layout(print, TBPrintSettings()).widths[c],
            [&] {
              TBPrintTable plain = print;
              plain.columns[c].nLeadPx = 0;
              return CTBPageRenderer::Layout(plain, TBPrintSettings()).widths[c];
            }());
}

TEST_F(SectionTable, RedrawsAfterABufferUpdateAUnitChangeAndADetailSelection) {
  EXPECT_FALSE(t->IsLockUpdate());
  T_SECT_D s = *Sect()->Find(61);
  s.part1.base1.dDim[0] = 0.7;
  int before = t->GetRedrawCount();
  ASSERT_TRUE(Sect()->TR_Modify(61, 61, s));
  EXPECT_GT(t->GetRedrawCount(), before);
  EXPECT_EQ(Cell(RowOfKey(61), CTBSect::ID_DESC), "SB 700x600");
  before = t->GetRedrawCount();
  ASSERT_TRUE(doc->ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  EXPECT_GT(t->GetRedrawCount(), before);
  EXPECT_EQ(Cell(RowOfKey(61), CTBSect::ID_AREA), "420000");
  EXPECT_EQ(Cell(RowOfKey(61), CTBSect::ID_DESC), "SB 700x600");
  before = t->GetRedrawCount();
  CArray<UINT> keys;
  keys.Add(63);
  t->UpdateSelInDetail(6, keys);
  EXPECT_GT(t->GetRedrawCount(), before);
  EXPECT_EQ(RowOfKey(63), 0u);
  EXPECT_FALSE(t->IsLockUpdate());
}

TEST_F(SectionTable, ShapeCellLeavesTheCallersLockAsItWas) {
  const T_SECT_D& s = *Sect()->Find(62);
  for (BOOL lock : {FALSE, TRUE, FALSE}) {
    t->LockUpdate(lock);
    t->SetShapeCell(RowOfKey(62), s);
    EXPECT_EQ(t->IsLockUpdate(), lock);
  }
}

TEST_F(SectionTable, ANameEditIsSavedAndChangesNothingElse) {
  const ROWCOL r = RowOfKey(66);
  const std::string before = CModelFile::Write(*DB(), nullptr);
  T_SECT_D want = *Sect()->Find(66);
  want.strName = "Crane beam";
  ASSERT_TRUE(t->SimulateEdit(r, Col(CTBSect::ID_NAME), "Crane beam", FALSE));
  ASSERT_TRUE(t->CommitRecordEdit());
  const T_SECT_D* got = Sect()->Find(66);
  EXPECT_EQ(got->strName, "Crane beam");
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), [&] {
    std::string s = before;
    s.replace(s.find("\"Crane\""), 7, "\"Crane beam\"");
    return s;
  }());
  EXPECT_EQ(Cell(RowOfKey(66), CTBSect::ID_NAME), "Crane beam");
  // The derived cells cannot be edited.
  const std::string area = Cell(r, CTBSect::ID_AREA);
  EXPECT_FALSE(t->SimulateEdit(r, Col(CTBSect::ID_AREA), "1", TRUE));
  EXPECT_EQ(Cell(r, CTBSect::ID_AREA), area);
}

TEST_F(SectionTable, APastedNewRowIsRefusedWithAMessage) {
  const int count = Sect()->GetCount();
  const ROWCOL last = t->GetRecordRowCount();
  CString row = t->GetCopyTextRange(CGXRange(1, 1, 1, t->GetColCount()));
  t->PasteTextFromBuffer(row, CGXRange(last + 1, 1));
  EXPECT_EQ(Sect()->GetCount(), count);
  for (const DBTrCall& c : DB()->GetTransactionLog()) EXPECT_FALSE(c.bResult) << c.strCall;
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_SECT_ADD_REFUSED")), std::string::npos) << LastMessage();
  EXPECT_FALSE(t->AddRecord(last));
  EXPECT_EQ(Sect()->GetCount(), count);
  // Pasted over its own row, a section takes the name and keeps the rest.
  std::string want = CModelFile::Write(*DB(), nullptr);
  want.replace(want.find("\"C600x600\""), 10, "\"C-1\"");
  CString renamed = row;
  renamed.Replace("C600x600", "C-1");
  ASSERT_TRUE(t->PasteTextFromBuffer(renamed, CGXRange(1, 1)));
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), want);
}

TEST_F(SectionTable, PastedRowsNeedEveryColumnAfterTheId) {
  CStringArray texts;
  CArray<int> colMap;
  for (int i = 0; i < CTBSect::ID_COUNT; ++i) {
    texts.Add(i == CTBSect::ID_KEY ? "" : "x");
    colMap.Add(i);
  }
  EXPECT_TRUE(t->ValidateRowTexts(texts, colMap));
  texts[CTBSect::ID_CWP] = "";
  EXPECT_FALSE(t->ValidateRowTexts(texts, colMap));
  EXPECT_NE(t->GetWarningText().Find(CMsgDll::LoadStr("IDS_TB_has_not_been_entered")), -1);
  EXPECT_TRUE(t->ValidateCellText("not a number", CTBSect::ID_AREA));
  EXPECT_FALSE(t->ValidateCellText("", CTBSect::ID_COUNT));
}

TEST_F(SectionTable, DeletingASectionInUseIsRefusedAndNamed) {
  CRowColArray rows;
  rows.Add(RowOfKey(62));
  EXPECT_FALSE(t->DeleteRecords(rows));
  EXPECT_TRUE(Sect()->Exist(62));
  EXPECT_NE(t->GetWarningText().Find("section 62 is used by memb (key 2001)"), -1) << t->GetWarningText().str();
  rows.RemoveAll();
  rows.Add(RowOfKey(61));
  EXPECT_TRUE(t->DeleteRecords(rows));
  EXPECT_EQ(RowOfKey(61), 0u);
  rows.RemoveAll();
  EXPECT_TRUE(t->DeleteRecords(rows));
}

TEST_F(SectionTable, TheEditorsChangeComesBackAtTheSectionsPlace) {
  ICmdDialog::SetHandler([this](const CString& name, void* p) {
    const UINT key = (UINT)reinterpret_cast<uintptr_t>(p);
    T_SECT_D s = *Sect()->Find(key);
    s.part1.base1.dDim[1] = 0.2;  // narrower
    Sect()->TR_Modify(key, key, s);
    return IDOK;
  });
  doc->SetExcuted(TRUE);  // analysed: the view locks its tables; the editor still opens
  t->LockEditMode(1);
  const ROWCOL r = RowOfKey(63);
  EXPECT_TRUE(t->SimulateDblClick(r, Col(CTBSect::ID_DESC)));
  ASSERT_EQ(ICmdDialog::GetRequests().size(), 1u);
  EXPECT_EQ(ICmdDialog::GetRequests()[0].strClassName, "CCMSectItemDlg");
  EXPECT_EQ(ICmdDialog::GetRequests()[0].nParamValue, 63u);
  EXPECT_EQ(RowOfKey(63), r);
  EXPECT_EQ(Cell(r, CTBSect::ID_DESC), "B 400x200x12x16");
  // The header opens nothing.
  t->SimulateDblClick(0, Col(CTBSect::ID_DESC));
  EXPECT_EQ(ICmdDialog::GetRequests().size(), 1u);
}

TEST_F(SectionTable, AChangeWithoutItsOldImageChangesNoRow) {
  const std::string desc = Cell(RowOfKey(61), CTBSect::ID_DESC);
  T_SECT_D s = *Sect()->Find(61);
  s.part1.base1.dDim[0] = 2;
  CViewBuff* buff = DB()->GetViewBuff();
  buff->RemoveAll();
  buff->Add(CClassSect::UR_SECT_MFD, 61, s);
  CDBHint hint;
  hint.m_nDB = 0;
  t->UpdateBuffer(&hint);
  EXPECT_EQ(Cell(RowOfKey(61), CTBSect::ID_DESC), desc);
  t->UpdateBuffer(nullptr);
  EXPECT_EQ(t->GetRecordRowCount(), (ROWCOL)Sect()->GetCount());
}

}  // namespace
