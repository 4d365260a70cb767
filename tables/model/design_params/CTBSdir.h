// CTBSdir: the design directions of slab parts, one row per part that has
// one: the part's member (" - " and the part text for a divided slab), its
// part (hidden), the Type and the Angle. Directions are added here (a new
// row names its member, "12" or "12 - 1/2"), changed and deleted.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tables/model/design_params/CTBSdirTable.h"

class CTBSdir : public CTBSdirTable<CTBDesignParamTable<TBSdirParam>, 3> {
  DECLARE_DYNCREATE(CTBSdir)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_TYPE = 3, ID_ANGLE, ID_COUNT };

  CTBSdir();

  // The row shows the stored record again, whatever the members.
  BOOL OnCanceledModify() override;
  // Every record, each member's parts worked out once (the Member and Part
  // cells of a row both name its part).
  void LoadAllRecords(int nCount, CArray<int>& colMap) override;

  // The Member and Part cells, as every part table writes them.
  static void WriteMemberText(TableBase& t, UINT nKey, const T_SDIR_D& rec, std::string& out);
  static void WritePartText(TableBase& t, UINT nKey, const T_SDIR_D& rec, std::string& out);

 protected:
  // "12" names the one part of slab 12, "12 - 1/2" the part of that text.
  BOOL PartOfMemberText(const CString& strText, UINT& nKey) override;

 private:
  struct SPartShown {
    size_t nParts;       // parts of the part's member
    std::string strText;  // the part's "i/n"
  };
  // The part as a load shows it; null outside a load (the rows are then
  // written by the part table's own writers).
  const SPartShown* PartShown(UINT nKey);
  void NumberParts(std::vector<std::pair<double, UINT>>& order);
  std::unordered_map<UINT, SPartShown> m_partsShown;
};
