// CTBPerfLevelTable: what the three performance-level tables share (the
// single-level table CTBMpff and the component pair CTBMpffHan1 and
// CTBMpffHan2, which show the same records in two worksheets).
//
// - Key, Member and the level columns; no Part column, and any member
//   takes performance levels.
// - A saved row starts from the stored record and lays the table's
//   columns over it (the record template's rule for modifications): each
//   worksheet shows only some of the record's fields, and a save must
//   leave the ones it does not show as they are.
// - A level text that names no level the table takes, and a member-type
//   text that names no type, are refused naming the column and the text:
//   the cell check and the reader agree.
// - A single-row edit adjusts the record after it is read (the tables'
//   AdjustEditedRecord); a paste stores the records as read.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBPerfLevelTable : public CTBDesignParamTable<TBMpffParam> {
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FIRST_VALUE = 2 };
  static constexpr STBDesignParamSettings kSettings = {FALSE, FALSE, FALSE};

  // Key and Member (disabled), then the given value columns.
  template <size_t N>
  static constexpr std::array<Column, N + 2> WithKeyAndMember(const std::array<Column, N>& values) {
    std::array<Column, N + 2> cols{};
    cols[0] = PartBase::KeyColumn(TBC_DISABLED);
    cols[1] = PartBase::MemberColumn(TBC_DISABLED);
    for (size_t i = 0; i < N; ++i) cols[i + 2] = values[i];
    return cols;
  }

  // nHighest: the highest level the table takes; nMemberTypeCol: the
  // member-type column's id, -1 for none.
  CTBPerfLevelTable(CTBTableRegistration* pReg, std::span<const Column> cols, int nHighest, int nMemberTypeCol);

  int GetHighestLevel() const { return m_nHighest; }

  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_MPFF_D& rec) override;
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override;

 protected:
  // Around the reading of one row: before the first column, and after the
  // last one (a field that follows several columns is settled here).
  virtual void BeginRowRead() {}
  virtual void EndRowRead(T_MPFF_D& /*rec*/) {}
  // A single-row edit's adjustment of the record read, before it is sent.
  virtual void AdjustEditedRecord(T_MPFF_D& /*rec*/) {}

 private:
  int m_nHighest;
  int m_nMemberTypeCol;
};
