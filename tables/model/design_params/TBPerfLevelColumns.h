// The value columns of the performance-level tables: a level column reads
// and writes an earthquake level's switch with one level field; the
// member-type column the performance member type. Cell texts come from the
// texts made when the table was set up (TBPerfLevels::Texts).
#pragma once

#include "CMsgDll.h"
#include "framework/CTBRecordTable.h"
#include "tables/model/design_params/TBPerfLevels.h"

namespace TBPerfLevelColumns {

using T = CTBRecordTable<CClassMpff, T_MPFF_D>;
using Column = T::Column;

inline constexpr STBColPref kPref = {TBKind::Text, 2, 0, 160};
inline constexpr STBColPref kComponentPref = {TBKind::Text, 2, 0, 120};
inline constexpr unsigned kFlags = TBC_REQUIRED | TBC_LEFT;

// The refusal of a text that names no level the table takes.
inline CString UnknownLevel(const CString& strTitle, const CString& text) {
  CString msg;
  msg.Format(CMsgDll::LoadStr("IDS_TB_MPFF_LEVEL_UNKNOWN"), strTitle.GetString(), text.GetString());
  return msg;
}

template <auto SetM, auto LevelM, int Highest>
void ReadLevel(T& t, const CString& s, UINT&, T_MPFF_D& r) {
  int nSet = 0, nLevel = 0;
  if (!TBPerfLevels::ParseLevelText(s, Highest, nSet, nLevel)) t.RefuseText(UnknownLevel(t.ReadingColumnTitle(), s));
  r.*SetM = nSet;
  r.*LevelM = nLevel;
}
template <auto SetM, auto LevelM, int Highest>
void WriteLevel(T&, UINT, const T_MPFF_D& r, std::string& out) {
  out = TBPerfLevels::Texts().Level(TBPerfLevels::ShownLevel(r.*SetM, r.*LevelM, Highest));
}
inline void WriteMemberType(T&, UINT, const T_MPFF_D& r, std::string& out) {
  out = TBPerfLevels::Texts().Type(r.nMemberType);
}

// A level column of one earthquake level: its switch and single level.
template <auto SetM, auto LevelM, int Highest, CString (*Choices)()>
constexpr Column LevelColumn(const char* pszTitle) {
  return {pszTitle, TBKind::Text, nullptr, kFlags, kPref, "0", ReadLevel<SetM, LevelM, Highest>,
          WriteLevel<SetM, LevelM, Highest>, Choices};
}
inline CString MemberTypeChoices() { return TBChoices::Items(TBPerfLevels::kMemberTypes); }
inline constexpr Column kMemberTypeColumn = {"IDS_TB_MPFF_MEMBER_TYPE", TBKind::Text, nullptr, kFlags, kPref, "0",
                                             T::ReadChoice<&T_MPFF_D::nMemberType, TBPerfLevels::kMemberTypes>,
                                             WriteMemberType, MemberTypeChoices};

// The single-level table's columns: frequent (level 0), moderate (0-3),
// rare (1-4), each with no level, and the member type.
inline constexpr std::array kSingleLevelColumns = {
    LevelColumn<&T_MPFF_D::nFreqSet, &T_MPFF_D::nFreqLevel, 4, TBPerfLevels::LevelChoices<0>>("IDS_TB_MPFF_FREQ"),
    LevelColumn<&T_MPFF_D::nMiddSet, &T_MPFF_D::nMiddLevel, 4, TBPerfLevels::LevelChoices<0, 1, 2, 3>>(
        "IDS_TB_MPFF_MIDD"),
    LevelColumn<&T_MPFF_D::nScarSet, &T_MPFF_D::nScarLevel, 4, TBPerfLevels::LevelChoices<1, 2, 3, 4>>(
        "IDS_TB_MPFF_SCAR"),
    kMemberTypeColumn};

}  // namespace TBPerfLevelColumns
