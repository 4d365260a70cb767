/*
 * Converts performance levels and member types between codes and cell texts. LoadTexts fills one
 * shared set of texts that Texts hands out, so it has to run before a table shows its cells;
 * parsing compares a typed level with the same strings. ApplyByForceRule works on the record
 * alone.
 */
#include "tables/model/design_params/TBPerfLevels.h"

#include "CMsgDll.h"

namespace TBPerfLevels {

namespace {

constexpr STBChoice kTypeItems[] = {{0, "IDS_TB_MPFF_MEMBER_TYPE1"},
                                    {1, "IDS_TB_MPFF_MEMBER_TYPE2"},
                                    {2, "IDS_TB_MPFF_MEMBER_TYPE3"},
                                    {3, "IDS_TB_MPFF_MEMBER_TYPE4"},
                                    {4, "IDS_TB_MPFF_MEMBER_TYPE5"}};

CellTexts& MutableTexts() {
  static CellTexts texts;
  return texts;
}

}  // namespace

const STBChoiceList kMemberTypes = {kTypeItems, TBCase::Exact, 0, TRUE, "IDS_TB_MPFF_MEMBER_TYPE1"};

BOOL ParseLevelText(const CString& text, int nHighest, int& nSet, int& nLevel) {
  nSet = 0;
  nLevel = 0;
  // Levels above nHighest are not tried: with nHighest 3, the text of level 4 falls through and
  // returns FALSE.
  for (int n = kLowest; n <= nHighest && n <= kHighest; ++n)
    if (text == CClassMpff::GetLevelString(n)) {
      nSet = 1;
      nLevel = n;
      return TRUE;
    }
  return text == CClassMpff::GetLevelString(kNoLevel);
}

CString FormatLevelText(int nSet, int nLevel, int nHighest) {
  return CClassMpff::GetLevelString(ShownLevel(nSet, nLevel, nHighest));
}

BOOL ParseMemberTypeText(const CString& text, int& nType) {
  nType = kMemberTypes.nUnmatched;
  return TBChoices::CodeOf(kMemberTypes, text, nType);
}

CString FormatMemberTypeText(int nType) { return TBChoices::TextOf(kMemberTypes, nType); }

const CellTexts& Texts() { return MutableTexts(); }

void LoadTexts() {
  CellTexts& t = MutableTexts();
  // No level is -1, so each text sits one place up: -1 at index 0, 4 at index 5.
  for (int n = kNoLevel; n <= kHighest; ++n) t.levels[n + 1] = CClassMpff::GetLevelString(n).str();
  for (int n = 0; n < 5; ++n) t.types[n] = FormatMemberTypeText(n).str();
}

void ApplyByForceRule(T_MPFF_D& rec) {
  const T_MPFF_D init = [] {
    T_MPFF_D r;
    r.Initialize();
    return r;
  }();
  // Levels 2, 2, 3, 2 give 1 because M differs; 2, 2, 2, 2 give the value Initialize sets.
  auto rule = [](int nLevel, int n, int m, int v, int nInit) { return nLevel != n || nLevel != m || nLevel != v ? 1 : nInit; };
  rec.nFreqByForce = rule(rec.nFreqLevel, rec.nFreqLevelN, rec.nFreqLevelM, rec.nFreqLevelV, init.nFreqByForce);
  rec.nMiddByForce = rule(rec.nMiddLevel, rec.nMiddLevelN, rec.nMiddLevelM, rec.nMiddLevelV, init.nMiddByForce);
  rec.nScarByForce = rule(rec.nScarLevel, rec.nScarLevelN, rec.nScarLevelM, rec.nScarLevelV, init.nScarByForce);
}

}  // namespace TBPerfLevels
