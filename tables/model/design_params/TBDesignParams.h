// The descriptions of the design parameters, one per data code, each
// serving a table and its physical-member twin: record class and record,
// value columns, member-type rule and its message key
// (CTBDesignParamTable.h).
#pragma once

#include <array>
#include <charconv>

#include "CClassDesignParams.h"
#include "tables/model/design_params/CTBDesignParamTable.h"
#include "TBTextUtil.h"
#include "tables/model/design_params/TBPerfLevelColumns.h"

struct TBKfacParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Kfac";
  using Class = CClassKfac;
  using Record = T_KFAC_D;
  static constexpr std::array kValues = {
      DesignRealColumn<CClassKfac, &T_KFAC_D::dKy>("IDS_TB_KFAC_Ky", "1.0", 80),
      DesignRealColumn<CClassKfac, &T_KFAC_D::dKz>("IDS_TB_KFAC_Kz", "1.0", 80)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesKFactor;
  static constexpr const char* kWrongType = "IDS_TB_KFAC_Wrong_MemberType";
};

struct TBLtsrParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Ltsr";
  using Class = CClassLtsr;
  using Record = T_LTSR_D;
  static constexpr std::array kValues = {
      DesignRealColumn<CClassLtsr, &T_LTSR_D::dClmt>("IDS_TB_LTSR_CLMT", "200.0", 100),
      DesignRealColumn<CClassLtsr, &T_LTSR_D::dTlmt>("IDS_TB_LTSR_TLMT", "300.0", 100)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesSlenderness;
  // The member length table's key: both go by frame members.
  static constexpr const char* kWrongType = "IDS_TB_LENG_Wrong_MemberType";
};

struct TBCbftParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Cbft";
  using Class = CClassCbft;
  using Record = T_CBFT_D;
  static constexpr std::array kValues = {
      DesignRealColumn<CClassCbft, &T_CBFT_D::dValue>("IDS_TB_CBFT_CB", "1.0", 80)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesCb;
  static constexpr const char* kWrongType = "IDS_TB_CBFT_Wrong_MemberType";
};

struct TBUccfParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Uccf";
  using Class = CClassUccf;
  using Record = T_UCCF_D;
  static constexpr std::array kValues = {
      DesignRealColumn<CClassUccf, &T_UCCF_D::dValue>("IDS_TB_UCCF_CB", "1.0", 80)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesCB;
  static constexpr const char* kWrongType = nullptr;   // any member
};

// Slab design directions: a Type (Auto or User, matched exactly) and an
// Angle, which counts only while the Type is User.
namespace TBSdirCells {
using T = CTBRecordTable<CClassSdir, T_SDIR_D>;
inline constexpr STBChoice kTypes[] = {{T_SDIR_D::AUTO, "IDS_TB_PHGE_PROP_Auto"},
                                       {T_SDIR_D::USER, "IDS_TB_PHGE_PROP_User"}};
// A text that is neither choice is refused, naming it; a stored type of
// another code (an older file) shows an empty cell.
inline constexpr STBChoiceList kTypeList{.items = kTypes, .nCase = TBCase::Exact, .nUnmatched = -1, .bRefuse = TRUE};
// The Angle: any number (a formula is turned into its value first); a text
// that is no number is refused, naming it. "%f" (six decimals).
inline void ReadAngle(T& t, const CString& s, UINT&, T_SDIR_D& r) {
  double d = 0.0;
  if (TBText::ParseNumber(s, d)) r.dAngle = d;
  else t.RefuseNamedText("IDS_TB_NOT_A_NUMBER", s);
}
inline void WriteAngle(T&, UINT, const T_SDIR_D& r, std::string& out) { TBCellText::Fixed(out, r.dAngle, 6); }
}  // namespace TBSdirCells

struct TBSdirParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Sdir";
  using Class = CClassSdir;
  using Record = T_SDIR_D;
  using T = TBSdirCells::T;
  static constexpr std::array kValues = {
      T::Column{"IDS_TB_POSTDISP_Type", TBKind::Text, nullptr, TBC_REQUIRED | TBC_LEFT, {TBKind::Text, 2, 0, 100},
                "", T::ReadChoice<&T_SDIR_D::nType, TBSdirCells::kTypeList>,
                T::WriteChoice<&T_SDIR_D::nType, TBSdirCells::kTypeList>},
      T::Column{"IDS_TB_POSTDISP_Angle", TBKind::Text, nullptr, TBC_REQUIRED, {TBKind::Text, 2, 0, 100}, "0.0",
                TBSdirCells::ReadAngle, TBSdirCells::WriteAngle}};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesDirection;
  static constexpr const char* kWrongType = "IDS_TB_SBLA_Wrong_MemberType";
};

// Member lengths: Ly, Lz and Lb in the model's length unit, and the check
// box Dnc ("1" or "0") that switches Lb off.
namespace TBLengCells {
using T = CTBRecordTable<CClassLeng, T_LENG_D>;
// Dnc takes "1" and "0" only; any other text is refused.
inline void ReadDnc(T& t, const CString& s, UINT&, T_LENG_D& r) {
  if (s == "1" || s == "0") r.nDnc = s == "1" ? 1 : 0;
  else t.RefuseText(CMsgDll::LoadStr("IDS_TB_LENG_Wrong_BOOLType"));
}
inline void WriteDnc(T&, UINT, const T_LENG_D& r, std::string& out) { out = r.nDnc ? "1" : "0"; }
}  // namespace TBLengCells

struct TBLengParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Leng";
  using Class = CClassLeng;
  using Record = T_LENG_D;
  using T = TBLengCells::T;
  static constexpr std::array kValues = {
      DesignRealColumn<CClassLeng, &T_LENG_D::dLy>("IDS_TB_LENG_Ly", "1.0", 80, &T_LENG_D::unit[0]),
      DesignRealColumn<CClassLeng, &T_LENG_D::dLz>("IDS_TB_LENG_Lz", "1.0", 80, &T_LENG_D::unit[1]),
      DesignRealColumn<CClassLeng, &T_LENG_D::dLb>("IDS_TB_LENG_Lb", "1.0", 80, &T_LENG_D::unit[2]),
      T::Column{"IDS_TB_LENG_Dnc", TBKind::Int, nullptr, TBC_REQUIRED | TBC_CENTER, {TBKind::Text, 2, 0, 150}, "0",
                TBLengCells::ReadDnc, TBLengCells::WriteDnc}};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesSlenderness;
  static constexpr const char* kWrongType = "IDS_TB_LENG_Wrong_MemberType";
};

// Performance levels: any member takes them. The single-level table's
// columns; the tables of the component pair give theirs.
struct TBMpffParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Mpff";
  using Class = CClassMpff;
  using Record = T_MPFF_D;
  static constexpr std::array kValues = TBPerfLevelColumns::kSingleLevelColumns;
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesPerfLevel;
  static constexpr const char* kWrongType = nullptr;   // any member
};

// The factor descriptions also name their factor fields (kFactorFields):
// their twins read and write them with the physical-member factor
// converters (CTBPhysPartTable).
struct TBMrftParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Mrft";
  using Class = CClassMrft;
  using Record = T_MRFT_D;
  static constexpr std::array kFactorFields = {&T_MRFT_D::dFactor};
  static constexpr std::array kValues = {
      DesignRealColumn<CClassMrft, &T_MRFT_D::dFactor>("IDS_TB_MRFT_Factor", "0.0", 385)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesBeamReduction;
  static constexpr const char* kWrongType = "IDS_TB_MRFT_Wrong_MemberType";
};

struct TBTrftParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Trft";
  using Class = CClassTrft;
  using Record = T_TRFT_D;
  static constexpr std::array kFactorFields = {&T_TRFT_D::dFactor};
  static constexpr std::array kValues = {
      DesignRealColumn<CClassTrft, &T_TRFT_D::dFactor>("IDS_TB_TRFT_Factor", "0.0", 385)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesBeamReduction;
  static constexpr const char* kWrongType = "IDS_TB_TRFT_Wrong_MemberType";
};

// N, M and V; the record's reserve is shown nowhere and kept by every edit.
struct TBSueqParam {
  static constexpr const char* kCaption = "IDB_TB_PREVIEW_Sueq";
  using Class = CClassSueq;
  using Record = T_SUEQ_D;
  static constexpr std::array kFactorFields = {&T_SUEQ_D::dN, &T_SUEQ_D::dM, &T_SUEQ_D::dV};
  static constexpr std::array kValues = {
      DesignRealColumn<CClassSueq, &T_SUEQ_D::dN>("IDS_TB_SUEQ_Factor_N", "0.0", 200),
      DesignRealColumn<CClassSueq, &T_SUEQ_D::dM>("IDS_TB_SUEQ_Factor_M", "0.0", 200),
      DesignRealColumn<CClassSueq, &T_SUEQ_D::dV>("IDS_TB_SUEQ_Factor_V", "0.0", 200)};
  static constexpr TBDesignParamRules::Rule kRule = TBDesignParamRules::TakesSueq;
  static constexpr const char* kWrongType = "IDS_TB_SUEQ_Wrong_MemberType";
};
