// CTBDesignParamTable<TDesc>: a design-parameter table of member parts
// (K factors, slenderness limits, Cb factors, CB coefficients ...), the
// part-keyed table of CTBPartTable with the settings of its kind, and
// CTBPDesignParamTable<TDesc>, its twin by physical member on
// CTBPhysPartTable:
//
//   struct TBXxxxParam {                 // one description per data code,
//     using Class = CClassXxxx;          // shared by a table and its twin
//     using Record = T_XXXX_D;
//     static constexpr std::array<Column, N> kValues = {...};
//     static constexpr TBDesignParamRules::Rule kRule = ...;
//     static constexpr const char* kWrongType = ...;   // message key
//     static constexpr const char* kCaption = ...;     // the model table's
//   };
//
// What every such table does beyond the part-keyed base:
// - its records come with the model's parts: no row is ever added (a new
//   row, or a paste past the last row, is refused whole with
//   "IDS_TB_DESIGN_NO_NEW_ROWS");
// - the member-type rule takes the member's type and its applied
//   material's type (a twin: the physical member's type and material
//   type).
#pragma once

#include <array>
#include <span>
#include <utility>

#include "CClassMatl.h"
#include "CClassMctl.h"
#include "CClassPlan.h"
#include "CClassSect.h"
#include "CClassStor.h"
#include "tables/model/design_params/TBDesignParamRules.h"
#include "framework/CTBPartTable.h"
#include "framework/CTBPhysPartTable.h"

// The settings a table adds to its description.
struct STBDesignParamSettings {
  BOOL bPartColumn;        // the hidden Part column
  BOOL bMemberShowsPart;   // the Member text adds " - " and the part
  BOOL bKeyMemberEnabled;  // Key and Member cells can be edited
  BOOL bAddsRecords = FALSE;  // new rows and pastes past the end add records
  // Cells enabled by other cells of their row; null for none.
  const STBDependentCells* pDependent = nullptr;
};

// What a table and its twin set up alike.
template <class TTable>
typename TTable::Setup DesignParamSetup(CTBTableRegistration* pReg, std::span<const typename TTable::Column> cols,
                                        const STBDesignParamSettings& s) {
  typename TTable::Setup setup = TTable::PartSetup(pReg, cols);
  // A table that adds records takes new rows by key (there is no append
  // row in any of them).
  if (s.bAddsRecords) setup.bInsertByKey = TRUE;
  else setup.pszNoNewRows = "IDS_TB_DESIGN_NO_NEW_ROWS";
  setup.pDependent = s.pDependent;
  return setup;
}

template <class TDesc>
class CTBDesignParamTable : public CTBPartTable<typename TDesc::Class, typename TDesc::Record> {
 public:
  using Desc = TDesc;
  using PartBase = CTBPartTable<typename TDesc::Class, typename TDesc::Record>;
  using TableBase = typename PartBase::TableBase;
  using Column = typename TableBase::Column;
  using Setup = typename TableBase::Setup;
  static constexpr size_t kValueCount = std::tuple_size_v<decltype(TDesc::kValues)>;

  // The columns of a table: Key, Member, (Part,) the values.
  template <BOOL bPart>
  static constexpr auto Columns(unsigned nKeyMemberFlags) {
    std::array<Column, kValueCount + (bPart ? 3 : 2)> cols{};
    size_t n = 0;
    cols[n++] = PartBase::KeyColumn(nKeyMemberFlags);
    cols[n++] = PartBase::MemberColumn(nKeyMemberFlags);
    if constexpr (bPart) cols[n++] = PartBase::PartColumn();
    for (const Column& c : TDesc::kValues) cols[n++] = c;
    return cols;
  }
  // The first value column's id.
  static constexpr int FirstValueID(BOOL bPart) { return bPart ? 3 : 2; }

  CTBDesignParamTable(CTBTableRegistration* pReg, std::span<const Column> cols, const STBDesignParamSettings& s)
      : PartBase(DesignParamSetup<PartBase>(pReg, cols, s), MakeRule(s)) {}

 protected:
  // The rule takes the member's type and its applied material's type.
  BOOL AcceptsMember(UINT nMembK, const T_MEMB_D& memb) override {
    return TDesc::kRule(memb.nType, AppliedMatlType(nMembK, memb));
  }
  CString AppliedMatlType(UINT nMembK, const T_MEMB_D& memb) {
    CDataBase* pDB = this->GetDB();
    CClassMemb* pMemb = this->Memb();
    if (!pDB || !pMemb) return CString();
    T_MCTL_D mctl;
    mctl.Initialize();
    if (CClassMctl* pMctl = pDB->template Get<CClassMctl>()) pMctl->Get(CClassMctl::RECORD_KEY, mctl);
    UINT nMatlK = 0;
    int nFromStory = 0;
    if (!pMemb->GetAppliedMatlKey(nMembK, nMatlK, nFromStory, pDB->template Get<CClassStor>(),
                                  pDB->template Get<CClassPlan>(), mctl, pDB->template Get<CClassSect>()))
      nMatlK = memb.nMatlK;
    T_MATL_D matl;
    CClassMatl* pMatl = pDB->template Get<CClassMatl>();
    return pMatl && pMatl->Get(nMatlK, matl) ? matl.strType : CString();
  }

 private:
  static STBPartRule MakeRule(const STBDesignParamSettings& s) {
    return STBPartRule{nullptr, TDesc::kWrongType, s.bMemberShowsPart, FALSE, !s.bPartColumn};
  }
};

template <class TDesc>
class CTBPDesignParamTable : public CTBPhysPartTable<typename TDesc::Class, typename TDesc::Record> {
 public:
  using Desc = TDesc;
  using PartBase = CTBPhysPartTable<typename TDesc::Class, typename TDesc::Record>;
  using TableBase = typename PartBase::TableBase;
  using Column = typename TableBase::Column;
  using Setup = typename TableBase::Setup;
  static constexpr size_t kValueCount = std::tuple_size_v<decltype(TDesc::kValues)>;

  // A description naming its factor fields (kFactorFields) has its value
  // columns read and written by the twin base's factor converters.
  static constexpr bool kFactorConverters = requires { TDesc::kFactorFields; };

  // The columns of a twin: Key, Member, the values.
  static constexpr auto Columns(unsigned nKeyMemberFlags) {
    std::array<Column, kValueCount + 2> cols{};
    size_t n = 0;
    cols[n++] = PartBase::KeyColumn(nKeyMemberFlags);
    cols[n++] = PartBase::MemberColumn(nKeyMemberFlags);
    for (const Column& c : TDesc::kValues) cols[n++] = c;
    if constexpr (kFactorConverters) UseFactorConverters(cols, std::make_index_sequence<kValueCount>());
    return cols;
  }

  CTBPDesignParamTable(CTBTableRegistration* pReg, std::span<const Column> cols, const STBDesignParamSettings& s)
      : PartBase(DesignParamSetup<PartBase>(pReg, cols, s), STBPhysPartRule{nullptr, TDesc::kWrongType, TDesc::kCaption}) {
    if constexpr (kFactorConverters) this->SetPFactorFields(TDesc::kFactorFields);
  }

  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, typename TDesc::Record& rec) override {
    if constexpr (kFactorConverters) return this->ParsePFactorRow(texts, colMap, nKey, rec);
    else return PartBase::ParseRowTexts(texts, colMap, nKey, rec);
  }

 protected:
  BOOL AcceptsPMember(const T_PMEMB_D& memb) override { return TDesc::kRule(memb.nType, memb.strMatlType); }

 private:
  template <size_t... I>
  static constexpr void UseFactorConverters(std::array<Column, kValueCount + 2>& cols, std::index_sequence<I...>) {
    static_assert(std::tuple_size_v<decltype(TDesc::kFactorFields)> == kValueCount);
    ((cols[PartBase::ID_FIRST_VALUE + I] =
          PartBase::template PFactorColumn<PartBase::ID_FIRST_VALUE + I>(TDesc::kValues[I].pszTitle, TDesc::kValues[I].pref,
                                                                         TDesc::kValues[I].pszDefault)),
     ...);
  }
};

// A real value column of a design parameter: required, checked as a real,
// "%.15g", preference {3, 2, 3, width}.
template <class TRecord>
struct TBRecordOfField;
template <class TRecord, class TField>
struct TBRecordOfField<TField TRecord::*> {
  using type = TRecord;
};
// pUnit: the field's unit code (converted with the model's units, shown in
// the title), null for none.
template <class TClass, auto M>
constexpr auto DesignRealColumn(const char* pszTitle, const char* pszDefault, int nWidth,
                                const int* pUnit = nullptr) {
  using T = CTBRecordTable<TClass, typename TBRecordOfField<decltype(M)>::type>;
  return typename T::Column{pszTitle, TBKind::Real, pUnit, TBC_REQUIRED | TBC_CHECK_DOUBLE,
                            {TBKind::Text, 2, 3, nWidth}, pszDefault, T::template ReadReal<M>,
                            T::template WriteReal<M>};
}
