// The name "TBThnl": registered with its column preferences and default
// texts so that the framework keeps and stores preferences under it,
// although no table class uses it (the view's kind 27 shows only a title).
#include "tables/TBTableList.h"

namespace {

constexpr const char* kName_Thnl = "TBThnl";
static_assert(TBTableListCheck::IsNameFile(kName_Thnl), "the list gives TBThnl no line of its own");

// Key, number, four texts, two reals.
void ThnlPrefInfo_Thnl(CArray<STBPrefItem>* pItems) {
  constexpr int kItems[][4] = {{1, 2, 0, 0},  {1, 2, 0, 70},  {3, 2, 0, 80},  {3, 2, 0, 80},
                               {3, 2, 0, 80}, {3, 2, 0, 80}, {2, 2, 2, 100}, {2, 2, 2, 100}};
  for (const auto& i : kItems) pItems->Add(STBPrefItem(i[0], i[1], i[2], i[3]));
}

CTBTableRegistration s_reg_Thnl(kName_Thnl, ThnlPrefInfo_Thnl, {"0", "0", "0", "0", "0", "0", "0"});

}  // namespace
