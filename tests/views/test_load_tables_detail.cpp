// The member detail view's load worksheets on the sample: the area loads
// and the initial forces of the selected members, rows coming and going
// with the selection hints 5 and 6. Link records never show there.
#include <algorithm>
#include <set>

#include "CClassArld.h"
#include "CClassInmf.h"
#include "CClassMemb.h"
#include "CClassNlnk.h"
#include "PreViewTestSupport.h"
#include "dialogs/CTBDisplayDlg.h"
#include "dialogs/CTBDisplayPreDlg.h"
#include "tables/model/loads/CTBArld.h"
#include "tables/model/loads/CTBInmf.h"

namespace {

TEST_F(PreViewTest, TheMemberDetailViewsLoadWorksheetsFollowTheSelection) {
  // A brace, a floor beam and two loaded area members, found by type.
  CClassMemb* pMemb = DB()->Get<CClassMemb>();
  CClassArld* pArld = DB()->Get<CClassArld>();
  CClassInmf* pInmf = DB()->Get<CClassInmf>();
  UINT brace = 0, beam = 0;
  for (const auto& [k, m] : pMemb->GetRecords()) {
    if (!brace && m.nType == MT_BRACE) brace = k;
    if (!beam && m.nType == MT_BEAM) beam = k;
  }
  std::vector<UINT> areas;
  for (const auto& [k, r] : pArld->GetRecords())
    if (areas.size() < 2 && std::find(areas.begin(), areas.end(), r.nMembK) == areas.end()) areas.push_back(r.nMembK);
  ASSERT_TRUE(brace && beam && areas.size() == 2);
  T_INMF_D rec;
  rec.nType = INMF_TRUSS;
  rec.nElemK = brace;
  ASSERT_TRUE(pInmf->TR_Add(rec, 0));
  rec.nType = INMF_BEAM;
  rec.nElemK = beam;
  ASSERT_TRUE(pInmf->TR_Add(rec, 0));
  ASSERT_GT(DB()->Get<CClassNlnk>()->GetCount(), 0);
  rec.nType = INMF_NLNK;
  rec.nElemK = DB()->Get<CClassNlnk>()->GetRecords().begin()->first;
  ASSERT_TRUE(pInmf->TR_Add(rec, 0));

  auto keysOf = [](auto* pClass, std::initializer_list<UINT> membs) {
    std::set<UINT> keys;
    for (UINT m : membs)
      for (UINT k : pClass->GetKeysOfMemb(m)) keys.insert(k);
    return keys;
  };
  ViewCtrl()->SetSelectedMemb({brace, areas[0]});
  CTBPreView* pView = Open(86);
  {
    // The two worksheets come through the view's table display dialog.
    CScriptedUIDriver driver;
    CUIDriverScope scope(&driver);
    driver.QueueDialog(19015, [&](CDialog* pDlg) {
      auto* pPage = dynamic_cast<CTBDisplayPreDlg*>(static_cast<CTBDisplayDlg*>(pDlg)->GetPage(0));
      if (!pPage) return IDCANCEL;
      for (int nItem = 1; nItem <= CTBDisplayPreDlg::ITEM_COUNT; ++nItem)
        if (CTBDisplayPreDlg::GetItemKind(nItem) == 22 || CTBDisplayPreDlg::GetItemKind(nItem) == 24)
          pPage->UserToggleItem(CTBDisplayPreDlg::IDC_TABLE_LIST, nItem - 1);
      return IDOK;
    });
    pView->SendMessage(WM_COMMAND, 19000, 0);
    EXPECT_EQ(driver.PendingDialogs(), 0);
  }
  auto* pArldSheet = Worksheet<CTBArld>(pView);
  auto* pInmfSheet = Worksheet<CTBInmf>(pView);
  ASSERT_TRUE(pArldSheet && pInmfSheet);
  EXPECT_EQ(ShownKeys(*pArldSheet), keysOf(pArld, {areas[0]}));
  EXPECT_EQ(ShownKeys(*pInmfSheet), keysOf(pInmf, {brace}));
  EXPECT_FALSE(ShownKeys(*pInmfSheet).empty());

  ViewCtrl()->SetCurrentMemb({beam, areas[1]});
  pView->OnUpdate(nullptr, 5, nullptr);
  EXPECT_EQ(ShownKeys(*pArldSheet), keysOf(pArld, {areas[0], areas[1]}));
  EXPECT_EQ(ShownKeys(*pInmfSheet), keysOf(pInmf, {brace, beam}));

  ViewCtrl()->SetCurrentMemb({brace, areas[0]});
  pView->OnUpdate(nullptr, 6, nullptr);
  EXPECT_EQ(ShownKeys(*pArldSheet), keysOf(pArld, {areas[1]}));
  EXPECT_EQ(ShownKeys(*pInmfSheet), keysOf(pInmf, {beam}));
}

}  // namespace
