// CTBPostDgnSteelDS: what the steel beam, column and brace max tables
// share: the check block T_RSTL_ELSE of the current member (read whole
// with CPostCtrl4Dgn::ReadSteelDesignResult), the member tests, the
// governing slenderness pair and the "-" cells. A table gives the block's
// place of each value field; a cell whose value the member does not call
// for (a haunch not checked, the load group of the other brace kind)
// shows "-" and has no number.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

#include "TDesignSteel.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

struct T_PMEMB_D;

// A check group of a max table's header: its title over row 1 of the value
// columns first .. last, with the unit code of its values.
struct TBDgnCheckGroup {
  int nFirst, nLast;
  const char* pszKey;
  int nUnit;
};

// A max table's layout made from its columns and check groups: the titles
// of the columns before the first check and of the last column cover both
// header rows, each group's title row 1 of its columns, each value column's
// title (TBResultColumn::pszTitleKey) row 2. Kept where it is made: the
// layout refers to the titles and blocks it holds.
struct TBDgnGroupedLayout {
  TBDgnGroupedLayout(std::span<const TBResultColumn> cols, std::span<const TBDgnCheckGroup> checks,
                     std::span<const TBDgnNote> notes, int nFirstCheck, int nLastCheck, int nExplainCols,
                     int nPaintLast = 0, int nKeyFields = 1);
  TBDgnGroupedLayout(const TBDgnGroupedLayout&) = delete;
  std::vector<TBHeaderTitle> titles;
  std::vector<TBHeaderGroup> groups;
  TBDgnMaxLayout layout;
};

// The column runs the steel tables share.
namespace TBDgnSteel {
// Member, story, level and the strength pair (fields 1-5 of every table).
inline constexpr TBResultColumn kLead[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_STRESS_F1", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STRESS_f", 2, DBU_STRESS, {2, 2, 2, 65}},
};
// The stability stress and the shear stress with their limits under one
// group (fields 6-9 of the column and brace tables).
inline constexpr TBResultColumn kStabilityShear[] = {
    {"IDS_TB_POSTDGN_TEMPER_STRESS_F2", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STRESS_f", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_F3", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STRESS_f", 2, DBU_STRESS, {2, 2, 2, 65}},
};
inline constexpr TBResultColumn kGoverningSlenderness[] = {
    {"IDS_TB_POSTDGN_SJB_RMD", 2, 0, {2, 2, 2, 70}},
    {"IDS_TB_POSTDGN_SJB_RMD_max", 2, 0, {2, 2, 2, 70}},
};
// The plates' ratios and limits, at a width.
template <int W>
inline constexpr TBResultColumn kPlates[] = {
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf", 2, 0, {2, 2, 2, W}},
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf_max", 2, 0, {2, 2, 2, W}},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw", 2, 0, {2, 2, 2, W}},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw_max", 2, 0, {2, 2, 2, W}},
};
inline constexpr TBResultColumn kSeq[] = {{"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}}};
inline constexpr TBDgnNote kPlateNotes[] = {
    {"IDS_TB_POSTDGN_WIDTH_THICK", "IDS_TB_POSTDGN_WIDTH_THICK_Description"},
    {"IDS_TB_POSTDGN_HEIGHT_THICK", "IDS_TB_POSTDGN_HEIGHT_THICK_Description"},
};

// The runs joined into one column table.
template <size_t... N>
constexpr auto Join(const TBResultColumn (&... parts)[N]) {
  std::array<TBResultColumn, (N + ...)> out{};
  size_t i = 0;
  ((std::copy(std::begin(parts), std::end(parts), out.begin() + (std::ptrdiff_t)i), i += N), ...);
  return out;
}
template <size_t... N>
constexpr auto JoinNotes(const TBDgnNote (&... parts)[N]) {
  std::array<TBDgnNote, (N + ...)> out{};
  size_t i = 0;
  ((std::copy(std::begin(parts), std::end(parts), out.begin() + (std::ptrdiff_t)i), i += N), ...);
  return out;
}
}  // namespace TBDgnSteel

// Where a value field takes its value: a byte offset into the check block,
// or one of the choices below.
namespace TBDgnSteelSource {
enum : int {
  GOVERNING_VALUE = -1,  // the slenderness pair of the larger ratio
  GOVERNING_LIMIT = -2,
  HAUNCH_SHEAR_LEN = -3,  // shown only where the haunch is checked
  HAUNCH_A = -4,
  COMP_LOAD1 = -5,  // the load values of a brace that is not of kind 2
  COMP_LOAD2 = -6,
  AXIS_LOAD1 = -7,  // the load values of a brace of kind 2
  AXIS_LOAD2 = -8,
};
}

class CTBPostDgnSteelDS : public CTBPostDgnMaxDS {
 public:
  // desc's layout has one source per value field (field 4 on).
  CTBPostDgnSteelDS(const TBDgnMaxDesc& desc, std::span<const int> sources)
      : CTBPostDgnMaxDS(desc), m_sources(sources) {}

  void GetRecordTexts(CString* pTexts) override;
  const T_RSTL_ELSE& GetResult() const { return m_rec; }

  // 1 when the member's material is steel ("S"); 0 for key 0 or a member
  // that cannot be read.
  static int IsSteelMember(const CClassPMemb* pPMemb, UINT nMemb);
  static int IsBeamMemberType(int nType) { return nType == 201 || nType == 204 || nType == 205 ? 1 : 0; }
  static int IsBraceMemberType(int nType) { return nType == 206 ? 1 : 0; }
  // The pair of the two slenderness pairs with the larger ratio of value
  // to limit (a limit below 1e-6 in magnitude gives ratio 0); the second
  // on a tie.
  static std::pair<double, double> GoverningSlenderness(const T_RSTL_ELSE& e);
  // Whether a beam's haunch values are shown: the code is of type ST, the
  // model type (the first field of the model-control record) is 203 and
  // the member's haunch switch is 1.
  bool HaunchShown(const T_PMEMB_D& m) const;

  static constexpr double kDash = std::numeric_limits<double>::quiet_NaN();

 protected:
  void InitResult() override { m_rec.Initialize(); }
  int ReadResult(UINT nMemb) override;
  // The block value of the field, kDash for a "-" cell.
  double CheckValue(int nField) const override;

  std::span<const int> m_sources;
  T_RSTL_ELSE m_rec;
};
