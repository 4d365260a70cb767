/*
 * Tests the window side of the framework: objects created through runtime classes, commands
 * finding their handler, the message queue, views of a document, menus, and the recorded user
 * interface and drawing. Commands go through message maps, from a derived class to its base and
 * from a frame to its view, the document and the frame itself. Sent messages run at once, posted
 * ones when AfxQueue::Pump is called. Frames and views delete themselves after their windows are
 * destroyed, and two global counters show it, so a test must destroy the frames it opens or later
 * counts are wrong.
 */
#include <gtest/gtest.h>

#include "afxwin.h"

namespace {

// ---- runtime classes ---------------------------------------------------------

class CShapeBase : public CCmdTarget {
  DECLARE_DYNAMIC(CShapeBase)
};
IMPLEMENT_DYNAMIC(CShapeBase, CCmdTarget)

class CShapeBox : public CShapeBase {
  DECLARE_DYNCREATE(CShapeBox)
 public:
  int m_value = 42;
};
IMPLEMENT_DYNCREATE(CShapeBox, CShapeBase)

TEST(RuntimeClass, CreatesFromTheClassAndByName) {
  // The caller owns the object that CreateObject returns and has to delete it.
  CObject* a = RUNTIME_CLASS(CShapeBox)->CreateObject();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsKindOf(RUNTIME_CLASS(CShapeBase)));
  EXPECT_TRUE(a->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(a->IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_EQ(static_cast<CShapeBox*>(a)->m_value, 42);
  delete a;

  CObject* b = CRuntimeClass::CreateObject("CShapeBox");
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->GetRuntimeClass()->m_lpszClassName, "CShapeBox");
  EXPECT_STREQ(b->GetRuntimeClass()->GetBaseClass()->m_lpszClassName, "CShapeBase");
  delete b;
  EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

TEST(RuntimeClass, ANonCreatableClassThrowsMemoryException) {
  bool caught = false;
  // CShapeBase is declared with DECLARE_DYNAMIC only, so its runtime class has no way to construct
  // an object. The flag is needed because a call that did not throw would otherwise pass
  // unnoticed.
  TRY { RUNTIME_CLASS(CShapeBase)->CreateObject(); }
  CATCH(CMemoryException, e) {
    caught = true;
    e->Delete();
  }
  END_CATCH
  EXPECT_TRUE(caught);
}

TEST(RuntimeClass, ClassesOfALoadedExtensionModuleAreFoundByName) {
  // Static because registration links the object itself into a class list, and FromName later
  // returns this very address.
  static CRuntimeClass classModuleOnly = {"CModuleOnly", 8, 0xFFFF, nullptr,
                                         &CObject::PASCAL_GetThisClass, nullptr};
  static AFX_EXTENSION_MODULE module;
  // Plays the part of a module's static initialisers: a class registered between Begin and End is
  // held for the module, and the host's own list returns at End.
  AfxExtension::BeginStaticInit();
  AFX_CLASSINIT reg(&classModuleOnly);
  EXPECT_EQ(CRuntimeClass::FromName("CWnd"), nullptr);  // the host's list is put aside
  AfxExtension::EndStaticInit();
  EXPECT_NE(CRuntimeClass::FromName("CWnd"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CModuleOnly"), nullptr);  // not loaded yet

  AfxExtension::FailNextInit();
  EXPECT_FALSE(AfxInitExtensionModule(module, reinterpret_cast<HINSTANCE>(0x77)));
  AfxExtension::BeginStaticInit();
  AFX_CLASSINIT reg2(&classModuleOnly);
  AfxExtension::EndStaticInit();
  ASSERT_TRUE(AfxInitExtensionModule(module, reinterpret_cast<HINSTANCE>(0x77)));
  // The new object enters itself in the library list, which makes the module's classes findable by
  // name. No pointer is kept, as AfxTermExtensionModule takes it off the list again.
  new CDynLinkLibrary(module);
  EXPECT_EQ(CRuntimeClass::FromName("CModuleOnly"), &classModuleOnly);
  EXPECT_EQ(AfxExtension::LibraryCount(), 1);
  AfxTermExtensionModule(module);
  EXPECT_EQ(AfxExtension::LibraryCount(), 0);
  EXPECT_EQ(CRuntimeClass::FromName("CModuleOnly"), nullptr);
}

// ---- message maps and routing -------------------------------------------------

class CBaseTarget : public CWnd {
 public:
  std::vector<CString> calls;
  void OnSort() { calls.push_back("base sort"); }
  void OnFind() { calls.push_back("base find"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseTarget, CWnd)
  ON_COMMAND(46502, OnSort)
  ON_COMMAND(46505, OnFind)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
 public:
  void OnSort2() { calls.push_back("derived sort"); }
  DECLARE_MESSAGE_MAP()
};
// 46502 stands in both maps. The search starts at the derived class and goes on to the base only
// for an id not found there, so 46502 runs OnSort2 while 46505 still reaches OnFind.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
  ON_COMMAND(46502, OnSort2)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntryWinsAndBaseEntriesStillServe) {
  CDerivedTarget w;
  ASSERT_TRUE(w.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1));
  w.SendMessage(WM_COMMAND, 46502, 0);
  w.SendMessage(WM_COMMAND, 46505, 0);
  // An id that no map holds gives FALSE and adds nothing to calls.
  EXPECT_FALSE(w.OnCmdMsg(1234, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(w.calls, (std::vector<CString>{"derived sort", "base find"}));
  w.DestroyWindow();
}

// 501 is also in the maps of the view and the frame, so its counters show which of the three is
// asked first.
class CRouteDoc : public CDocument {
 public:
  int docHits = 0;
  void OnDocCmd() { ++docHits; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
  ON_COMMAND(500, OnDocCmd)
  ON_COMMAND(501, OnDocCmd)
END_MESSAGE_MAP()

// Counts live instances to show deferred deletion.
int g_liveViews = 0;
int g_liveFrames = 0;

class CTestView : public CView {
  DECLARE_DYNCREATE(CTestView)
 public:
  CTestView() { ++g_liveViews; }
  ~CTestView() override { --g_liveViews; }
  int viewHits = 0;
  std::vector<LPARAM> hints;
  // The hint on which the view closes its own frame; -1 means none, as the tests send hints of 0
  // and above.
  LPARAM closeOnHint = -1;
  void OnViewCmd() { ++viewHits; }
  void OnUpdate(CView*, LPARAM lHint, CObject*) override {
    hints.push_back(lHint);
    if (lHint == closeOnHint) {
      // Sent rather than posted, so the frame's window is destroyed before the call returns, in
      // the middle of OnUpdate. With closeOnHint 7 the hints become 7, then -7.
      GetParentFrame()->SendMessage(WM_CLOSE);
      // Still safe: the object lives until the broadcast is over.
      hints.push_back(-lHint);
    }
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
  ON_COMMAND(501, OnViewCmd)
END_MESSAGE_MAP()

class CTestFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTestFrame)
 public:
  CTestFrame() { ++g_liveFrames; }
  ~CTestFrame() override { --g_liveFrames; }
  int frameHits = 0;
  void OnFrameCmd() { ++frameHits; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CMDIChildWnd)
  ON_COMMAND(502, OnFrameCmd)
  ON_COMMAND(501, OnFrameCmd)
END_MESSAGE_MAP()

CTestView* OpenView(CRouteDoc& doc, CTestFrame** ppFrame = nullptr) {
  // The context tells the frame which view class to create and which document to attach it to. The
  // caller must not delete the frame: destroying its window leads to the deletion of frame and
  // view.
  CCreateContext ctx;
  ctx.m_pNewViewClass = RUNTIME_CLASS(CTestView);
  ctx.m_pCurrentDoc = &doc;
  auto* frame = new CTestFrame;
  EXPECT_TRUE(frame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, nullptr, 0, &ctx));
  if (ppFrame) *ppFrame = frame;
  // The view created through the context is the frame's child with the id of the first pane.
  return static_cast<CTestView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
}

TEST(CommandRouting, ViewThenDocumentThenFrame) {
  CRouteDoc doc;
  CTestFrame* frame = nullptr;
  CTestView* view = OpenView(doc, &frame);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument(), &doc);
  frame->SendMessage(WM_COMMAND, 501, 0);  // the view has it
  frame->SendMessage(WM_COMMAND, 500, 0);  // only the document
  frame->SendMessage(WM_COMMAND, 502, 0);  // only the frame
  EXPECT_EQ(view->viewHits, 1);
  // 500 and 501 both raise docHits, so a count of 1 also proves that 501 stopped at the view.
  EXPECT_EQ(doc.docHits, 1);
  EXPECT_EQ(frame->frameHits, 1);
  frame->DestroyWindow();
  // Destroying the frame takes its view off the document, which must outlive both.
  EXPECT_EQ(doc.GetViewCount(), 0);
}

TEST(MessageQueue, PostedRunsOnlyWhenPumpedAndSentAtOnce) {
  CRouteDoc doc;
  CTestFrame* frame = nullptr;
  CTestView* view = OpenView(doc, &frame);
  // The log is kept only while a test asks for it.
  view->SendMessage(WM_COMMAND, 501, 0);
  EXPECT_TRUE(AfxQueue::Log().empty());
  view->viewHits = 0;
  AfxQueue::EnableLog(TRUE);
  AfxQueue::ClearLog();
  view->PostMessage(WM_COMMAND, 501, 0);
  EXPECT_EQ(view->viewHits, 0);
  EXPECT_EQ(AfxQueue::PendingCount(), 1);
  view->SendMessage(WM_COMMAND, 501, 0);
  EXPECT_EQ(view->viewHits, 1);
  EXPECT_EQ(AfxQueue::Pump(), 1);
  EXPECT_EQ(view->viewHits, 2);
  const auto& log = AfxQueue::Log();
  // The log follows the order of handling: the sent command comes first although the posted one
  // was issued before it.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FALSE(log[0].bPosted);
  EXPECT_TRUE(log[1].bPosted);
  EXPECT_EQ(log[1].message, (UINT)WM_COMMAND);
  EXPECT_EQ(log[1].wParam, 501u);
  AfxQueue::EnableLog(FALSE);
  EXPECT_TRUE(AfxQueue::Log().empty());

  // A message posted to a window destroyed meanwhile is dropped.
  frame->PostMessage(WM_CLOSE);
  // The close is ahead of this command in the queue and destroys the view, so Pump counts one
  // message, not two. view and frame must not be used after that.
  view->PostMessage(WM_COMMAND, 501, 0);
  EXPECT_EQ(AfxQueue::Pump(), 1);
  EXPECT_EQ(g_liveFrames, 0);
  EXPECT_EQ(g_liveViews, 0);
}

TEST(Document, AViewClosingItsFrameDuringUpdateAllViewsIsSafe) {
  CRouteDoc doc;
  CTestView* v1 = OpenView(doc);
  CTestView* v2 = OpenView(doc);
  CTestFrame* f3 = nullptr;
  CTestView* v3 = OpenView(doc, &f3);
  ASSERT_EQ(doc.GetViewCount(), 3);
  ASSERT_EQ(g_liveViews, 3);
  v2->closeOnHint = 7;
  // v2 drops out in the middle of the walk, and v3 behind it must still get the hint.
  doc.UpdateAllViews(nullptr, 7, nullptr);
  EXPECT_EQ(v1->hints, (std::vector<LPARAM>{7}));
  EXPECT_EQ(v3->hints, (std::vector<LPARAM>{7}));
  EXPECT_EQ(doc.GetViewCount(), 2);
  EXPECT_EQ(g_liveViews, 2);  // v2 and its frame deleted after the broadcast
  EXPECT_EQ(g_liveFrames, 2);
  // The view walk keeps its order.
  POSITION pos = doc.GetFirstViewPosition();
  EXPECT_EQ(doc.GetNextView(pos), v1);
  EXPECT_EQ(doc.GetNextView(pos), v3);
  EXPECT_EQ(pos, nullptr);

  // A first view closing its frame does not keep the later views from the hint.
  v1->closeOnHint = 8;
  CTestView* v4 = OpenView(doc);
  doc.UpdateAllViews(v4, 8, nullptr);
  EXPECT_TRUE(v4->hints.empty());  // the sender is skipped
  // The 7 is left from the first broadcast; only the 8 belongs to this one.
  EXPECT_EQ(v3->hints, (std::vector<LPARAM>{7, 8}));
  f3->DestroyWindow();
  v4->GetParentFrame()->DestroyWindow();
  EXPECT_EQ(g_liveViews, 0);
  EXPECT_EQ(g_liveFrames, 0);
}

TEST(Window, InitialUpdateDeliversHintZeroAndGeometryFollowsTheFrame) {
  CRouteDoc doc;
  CTestFrame* frame = nullptr;
  CTestView* view = OpenView(doc, &frame);
  // Delivers the first update to the view and activates the frame once.
  frame->InitialUpdateFrame(&doc, TRUE);
  EXPECT_EQ(view->hints, (std::vector<LPARAM>{0}));
  EXPECT_EQ(frame->GetActivateCount(), 1);
  frame->MoveWindow(0, 0, 640, 480);
  CRect rc;
  view->GetClientRect(&rc);
  // The view fills the whole client area of its frame, so the frame's new size arrives
  // undiminished.
  EXPECT_EQ(rc, CRect(0, 0, 640, 480));
  EXPECT_TRUE(view->IsWindowVisible());
  frame->DestroyWindow();
}

// ---- menus -------------------------------------------------------------------

class CMenuOwner : public CWnd {
 public:
  std::vector<UINT> got;
  void OnAny(UINT id) { got.push_back(id); }
  DECLARE_MESSAGE_MAP()
};
// One range entry passes the id on to OnAny, so the menu items used here need no handlers of their
// own.
BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
  ON_COMMAND_RANGE(40000, 60000, OnAny)
END_MESSAGE_MAP()

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxUI::ClearRecords();
    owner.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 5);
  }
  // The window goes while owner is still alive; the fixture's members are destroyed only after
  // TearDown.
  void TearDown() override { owner.DestroyWindow(); }
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  CMenuOwner owner;
};

TEST_F(MenuTest, ContextMenuIsBuiltFromResourcesAndTrackedWithItsItemsRecorded) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(19001));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetMenuItemCount(), 9u);
  EXPECT_EQ(popup->GetMenuItemID(3), 0u);  // separator
  // Returns the item's state before the change, hence MF_ENABLED here; an id that is not in the
  // menu gives -1, as 99999 does below.
  EXPECT_EQ(popup->EnableMenuItem(46502, MF_BYCOMMAND | MF_GRAYED), (UINT)MF_ENABLED);
  EXPECT_TRUE(popup->AppendMenu(MF_STRING, 46500, "Colour"));
  EXPECT_TRUE(popup->DeleteMenu(46531, MF_BYCOMMAND));
  EXPECT_FALSE(popup->DeleteMenu(46531, MF_BYCOMMAND));
  EXPECT_EQ(popup->EnableMenuItem(99999, MF_GRAYED), (UINT)-1);

  // The choice is made from the items as they stand when the menu is tracked, so the last one is
  // the appended 46500.
  driver.QueueMenuChoice([](const std::vector<AfxMenuItemInfo>& items) { return items.back().nID; });
  EXPECT_TRUE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 100, 120, &owner));
  ASSERT_EQ(AfxUI::PopupMenus().size(), 1u);
  const AfxPopupMenuRecord& rec = AfxUI::PopupMenus()[0];
  EXPECT_EQ(rec.nFlags, (UINT)TPM_RIGHTBUTTON);
  EXPECT_EQ(rec.x, 100);
  // Nine items loaded, one appended and one deleted make nine again.
  ASSERT_EQ(rec.items.size(), 9u);
  EXPECT_EQ(rec.items[0].nID, 57634u);
  EXPECT_EQ(rec.items[0].strText, "复制\tCtrl+C");
  EXPECT_TRUE(rec.items[3].bSeparator);
  EXPECT_TRUE(rec.items[4].bGrayed);
  EXPECT_EQ(rec.items[8].nID, 46500u);
  EXPECT_EQ(rec.nChosen, 46500u);
  // The command reaches the owner once the queue runs.
  EXPECT_TRUE(owner.got.empty());
  AfxQueue::Pump();
  EXPECT_EQ(owner.got, (std::vector<UINT>{46500}));
  // Submenus are destroyed along with their menu, so popup must not be used after this.
  EXPECT_TRUE(menu.DestroyMenu());
  EXPECT_FALSE(IsMenu(menu.m_hMenu));
}

TEST_F(MenuTest, GrayedChoicesAndDismissalSendNothing) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(19002));
  CMenu* popup = menu.GetSubMenu(0);
  EXPECT_EQ(popup->GetMenuItemCount(), 11u);
  EXPECT_TRUE(popup->DeleteMenu(9, MF_BYPOSITION));  // the trailing separator at position 10 moves up
  EXPECT_EQ(popup->GetMenuItemCount(), 10u);
  EXPECT_EQ(popup->GetMenuItemID(9), 0u);
  popup->EnableMenuItem(46516, MF_GRAYED);
  // One answer for each of the two menus tracked below: first the grayed item, then 0 for a menu
  // dismissed without a choice.
  driver.QueueMenuChoice(46516u);
  driver.QueueMenuChoice(0u);
  popup->TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner);
  popup->TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner);
  AfxQueue::Pump();
  EXPECT_TRUE(owner.got.empty());
  // The grayed item was asked for, yet the record holds 0, the same as for a dismissal.
  EXPECT_EQ(AfxUI::PopupMenus()[0].nChosen, 0u);
  CString s;
  EXPECT_GT(popup->GetMenuString(46526, s, MF_BYCOMMAND), 0);
  EXPECT_EQ(s, "输出Excel文件...");
  CMenu none;
  EXPECT_FALSE(none.LoadMenu(4711));
}

// ---- message boxes, wait cursor, string table -----------------------------------

TEST(UIDriver, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
  AfxUI::ClearRecords();
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  driver.QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNO), IDNO);
  // No answer is left in the queue for this box, so it gets IDOK.
  EXPECT_EQ(AfxMessageBox("Done"), IDOK);
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 2u);
  EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, "Delete?");
  EXPECT_EQ(AfxUI::MessageBoxes()[0].nType, (UINT)MB_YESNO);
  EXPECT_EQ(AfxUI::MessageBoxes()[1].nResult, IDOK);
}

TEST(UIDriver, WaitCursorIsRestoredWhenAnOperationThrows) {
  // Compared with the depth at the start, so the test does not depend on its being zero.
  int depth = AfxUI::WaitCursorDepth();
  try {
    // Unwinding destroys wait before the handler is entered, which takes the depth back down.
    CWaitCursor wait;
    EXPECT_EQ(AfxUI::WaitCursorDepth(), depth + 1);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(AfxUI::WaitCursorDepth(), depth);
}

TEST(Resources, StringTableAndMalformedTablesNameThePlace) {
  CString s;
  // The string table and the menus share ids but not texts: 46526 reads differently here than in
  // the menu.
  ASSERT_TRUE(s.LoadString(46526));
  EXPECT_EQ(s, "输出Excel格式文件...");
  ASSERT_TRUE(s.LoadString(55));
  EXPECT_EQ(s, "十字形");
  EXPECT_FALSE(s.LoadString(4242));
  try {
    // Loading a control of the kind "knob" throws, and the message has to carry both ids so that
    // the faulty entry can be found.
    AfxResource::AddDialogsFromJson(R"({"dialogs":[{"id":5,"size":[1,1],"controls":[{"id":1,"kind":"knob","at":[0,0],"size":[1,1]}]}]})");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("dialog 5 control 1"), std::string::npos) << e.what();
  }
  const AfxDialogTemplate* t = AfxResource::FindDialog(19164);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->items[0].strClass, "GXWND");
  EXPECT_EQ(AfxResource::FindDialog(19165)->dwStyle, 0x80c800c0u);
}

// ---- drawing -------------------------------------------------------------------

TEST(Drawing, FontsKeepTheirLogFontAndDCsRecord) {
  // Only the difference counts, as other fonts may be alive. The block below makes the font and
  // the DC go before the last check.
  int live = CGdiObject::LiveCount();
  {
    LOGFONT lf{};
    // A negative height asks for the height of the characters, a positive one for that of the
    // whole cell.
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Lucida Console");
    CFont f;
    ASSERT_TRUE(f.CreateFontIndirect(&lf));
    EXPECT_EQ(CGdiObject::LiveCount(), live + 1);
    LOGFONT back{};
    f.GetLogFont(&back);
    EXPECT_STREQ(back.lfFaceName, "Lucida Console");
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    CDC dc;
    EXPECT_FALSE(dc.IsPrinting());
    dc.TextOut(1, 2, "off");  // recorded only while a test asks for it
    EXPECT_TRUE(dc.GetRecords().empty());
    CDC::EnableRecording(TRUE);
    dc.SelectObject(&f);
    dc.TextOut(1, 2, "ab");
    CDC::EnableRecording(FALSE);
    // SelectObject and TextOut each leave a record, so the text is in the second.
    ASSERT_EQ(dc.GetRecords().size(), 2u);
    EXPECT_EQ(dc.GetRecords()[1].strText, "ab");
    EXPECT_EQ(dc.GetCurrentFont(), &f);
  }
  // dc was declared after f and so was destroyed first, with no DC left holding the font when it
  // was freed.
  EXPECT_EQ(CGdiObject::LiveCount(), live);
}

}  // namespace
