// CTBPostStDrftCheck: what the two worksheets of the story drift view share
// (the drift angle table and the drift ratio table): per story record and
// chosen load case a story drift check record of the story check reader
// (CStoryResultPost::GetDFT), the texts of module, story, height and load
// case, the load order and sequence number, and the text-cell styles.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "CPostDrifts.h"
#include "CStoryResult.h"
#include "CStoryResultPost.h"
#include "framework/CTBPostStDrftDS.h"
#include "tables/results/TBResultColumns.h"

class CTBStaticOverOne;

// What both worksheets' columns and styles begin with (module, story,
// height, load case, and a drift of 4 decimals) and end with (load order,
// sequence number), around a table's own.
namespace TBDriftLayout {
inline constexpr TBResultColumn kFirstColumns[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 65}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 85}},
};
inline constexpr TBResultColumn kLastColumns[] = {
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 50}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
inline constexpr TBStoryStyleSpan kFirstStyles[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {3, 3, TBStoryStyleSpan::NUMBER, 2},
    {4, 4, TBStoryStyleSpan::TEXT},
    {5, 5, TBStoryStyleSpan::NUMBER, 4},
};
template <class T, size_t A, size_t B, size_t C>
constexpr std::array<T, A + B + C> Join(const T (&a)[A], const T (&b)[B], const T (&c)[C]) {
  std::array<T, A + B + C> out{};
  size_t n = 0;
  for (const T& x : a) out[n++] = x;
  for (const T& x : b) out[n++] = x;
  for (const T& x : c) out[n++] = x;
  return out;
}
// A table's column table: the first columns, its own, the last ones.
template <size_t N>
constexpr auto Columns(const TBResultColumn (&own)[N]) {
  return Join(kFirstColumns, own, kLastColumns);
}
// A table's styles: the first spans, its own, then the last two fields as
// hidden order columns (nFields in all).
template <size_t N>
constexpr auto Styles(const TBStoryStyleSpan (&own)[N], int nFields) {
  const TBStoryStyleSpan last[] = {{nFields - 1, nFields, TBStoryStyleSpan::ORDER}};
  return Join(kFirstStyles, own, last);
}
// The styles of the story tables, the angle text fields right-aligned,
// the preferences under the registered name and the sort keys (load
// order, load case, sequence number).
void ApplyStyles(CTBCore* pCore, int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> spans,
                 int nAngleFirst, int nAngleLast, const CString& strName, int nOrderField, int nLoadField,
                 int nSeqField);
}  // namespace TBDriftLayout

class CTBPostStDrftCheck : public CTBPostStDrftDS<T_PDFT_D> {
 public:
  int Initialize(CTBCore* pCore) override;
  // A record that a later load case lacks keeps the story of the first
  // case's record at its place, without data.
  int LoadResultRecord(int n) override;

  CStoryResult m_StoryReader;       // the allowable angles
  CStoryResultPost m_CheckReader;   // the records
  CTBStaticOverOne* m_pStaticText = nullptr;

 protected:
  void ReadDrift(int e, CArray<T_PDFT_D>& out) override;

  // Texts 1 to 4 (module, story, height, load case) of the current record;
  // false, nothing written, when the module or the story is not in the
  // result database. Enters the load-case text into the band map.
  bool IdentityTexts(CString* pTexts);
  // The load order and the sequence number into the two fields (1-based).
  void OrderTexts(CString* pTexts, int nOrderField, int nSeqField);
  // TBDriftLayout::ApplyStyles on the table's core.
  void ApplyDriftStyles(int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> spans, int nAngleFirst,
                        int nAngleLast, const CString& strName, int nOrderField, int nLoadField, int nSeqField) {
    TBDriftLayout::ApplyStyles(m_pCore, nHeaderHeight, nFields, spans, nAngleFirst, nAngleLast, strName, nOrderField,
                               nLoadField, nSeqField);
  }
};
