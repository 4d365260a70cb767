// The update buffer read as events of one class: modifications paired,
// other classes and other image types passed over.
#include <string>
#include <vector>

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CViewBuffDecoder.h"
#include "gtest/gtest.h"

namespace {

T_PONT_D Node(UINT nNo) {
  T_PONT_D r;
  r.Initialize();
  r.nNo = nNo;
  return r;
}

// "A k:no", "R k:no", "C k:no>k:no" per event.
std::vector<std::string> Events(const CViewBuff& buff) {
  std::vector<std::string> out;
  typedef TViewBuffEvent<T_PONT_D> Ev;
  CViewBuffDecoder::ForEach<T_PONT_D>(&buff, CClassPont::m_nClassID, [&](const Ev& ev) {
    auto side = [](UINT k, const T_PONT_D* p) { return std::to_string(k) + ":" + std::to_string(p->nNo); };
    if (ev.nKind == Ev::ADDED) out.push_back("A " + side(ev.nNewKey, ev.pNew));
    else if (ev.nKind == Ev::REMOVED) out.push_back("R " + side(ev.nOldKey, ev.pOld));
    else out.push_back("C " + side(ev.nOldKey, ev.pOld) + ">" + side(ev.nNewKey, ev.pNew));
  });
  return out;
}

TEST(ViewBuffDecoder, PairsModificationsAndSkipsOtherClassesAndTypes) {
  CViewBuff buff;
  T_MEMB_D memb;
  memb.Initialize();
  buff.Add(CClassPont::UR_PONT_ADD, 1, Node(11));
  buff.Add(CClassMemb::UR_MEMB_MFD, 5, memb);  // another class between
  buff.Add(CClassMemb::UR_MEMB_MFS, 5, memb);
  buff.Add(CClassPont::UR_PONT_MFD, 3, Node(33));
  buff.Add(CClassPont::UR_PONT_MFS, 2, Node(22));
  buff.Add(CClassPont::UR_PONT_DEL, 4, Node(44));
  buff.Add(CClassPont::UR_PONT_ADD, 6, memb);  // not a node image
  buff.Add(CClassPont::UR_PONT_MFS, 7, Node(77));  // no MFD before it
  buff.Add(CClassPont::UR_PONT_MFD, 8, Node(88));  // no MFS after it
  EXPECT_EQ(Events(buff), (std::vector<std::string>{"A 1:11", "C 2:22>3:33", "R 4:44", "R 7:77"}));
  EXPECT_TRUE(CViewBuffDecoder::HasClass(&buff, CClassMemb::m_nClassID));
  EXPECT_FALSE(CViewBuffDecoder::HasClass(&buff, 13));
  EXPECT_TRUE(Events(CViewBuff()).empty());
}

}  // namespace
