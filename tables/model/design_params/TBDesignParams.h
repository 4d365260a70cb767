// The descriptions of the design parameters, one per data code, each
// serving a table and its physical-member twin: record class and record,
// value columns, member-type rule and its message key
// (CTBDesignParamTable.h).
#pragma once

#include <array>

#include "CClassDesignParams.h"
#include "tables/model/design_params/CTBDesignParamTable.h"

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
