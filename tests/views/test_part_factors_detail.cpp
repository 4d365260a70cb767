// The member detail view's force-adjustment factor worksheets on the
// sample: the records of the parts of the selected members, and nothing
// else.
#include <set>

#include "CClassLfbm.h"
#include "CClassLfcw.h"
#include "CClassPrel.h"
#include "PreViewTestSupport.h"
#include "tables/model/factors/CTBLfbm.h"
#include "tables/model/factors/CTBLfcw.h"

namespace {

TEST_F(PreViewTest, TheMemberDetailViewShowsTheFactorsOfTheSelectedMembersParts) {
  // The members of the first column or wall factor and of the first beam
  // factor, found in the database.
  CClassPrel* pPrel = DB()->Get<CClassPrel>();
  ASSERT_GT(DB()->Get<CClassLfcw>()->GetCount(), 0);
  ASSERT_GT(DB()->Get<CClassLfbm>()->GetCount(), 0);
  const UINT nColumn = pPrel->GetMembKOfPrel(DB()->Get<CClassLfcw>()->GetRecords().begin()->first);
  const UINT nBeam = pPrel->GetMembKOfPrel(DB()->Get<CClassLfbm>()->GetRecords().begin()->first);
  ViewCtrl()->SetSelectedMemb({nColumn, nBeam});
  CTBPreView* pView = Open(86);
  auto* pLfcw = Worksheet<CTBLfcw>(pView);
  auto* pLfbm = Worksheet<CTBLfbm>(pView);
  ASSERT_TRUE(pLfcw && pLfbm);
  EXPECT_EQ(pLfcw->GetTableRunMode(), 2);

  CArray<UINT> selected, keys;
  selected.Add(nColumn);
  selected.Add(nBeam);
  DB()->Get<CClassLfcw>()->GetListByMemb(selected, keys);
  EXPECT_EQ(ShownKeys(*pLfcw), std::set<UINT>(keys.begin(), keys.end()));
  EXPECT_LT(keys.GetSize(), DB()->Get<CClassLfcw>()->GetCount());
  DB()->Get<CClassLfbm>()->GetListByMemb(selected, keys);
  EXPECT_FALSE(keys.IsEmpty());
  EXPECT_EQ(ShownKeys(*pLfbm), std::set<UINT>(keys.begin(), keys.end()));
}

}  // namespace
