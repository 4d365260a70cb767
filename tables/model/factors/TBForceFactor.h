// What the column and wall force-adjustment factor tables share, whichever
// database table they show and whether they name the part's member or its
// physical member: the display preferences of their columns (Key, Member,
// Part, Factor, Force; the twins have no Part), the Force cell's text, the
// Force column's check list of the three forces, and the converters of the
// twins' cells.
//
// A Force text holds one character per force, axial, moment and shear in
// this order, '1' where the factor applies to it. Any text is taken: a
// character other than '1', or a missing one, leaves its force out, and a
// record whose all-forces flag is set reads "111".
#pragma once

#include <string>

#include "CClassMemb.h"
#include "CMsgDll.h"
#include "CTBBrowserWnd.h"
#include "STBPrefItem.h"
#include "framework/CTBPhysPartTable.h"
#include "framework/TBColumnDef.h"

namespace TBForceFactor {

// The default preferences of Key, Member, Part, Factor and Force.
inline constexpr STBColPref kPrefs[] = {
    {TBKind::Int, 2, 0, 0}, {TBKind::Int, 2, 0, 70}, {TBKind::Text, 2, 0, 100},
    {TBKind::Text, 2, 3, 150}, {TBKind::Text, 2, 0, 150}};

// The Force text of the record's flags.
template <class Rec>
void FormatForce(const Rec& r, std::string& out) {
  if (r.nAll) {
    out = "111";
    return;
  }
  out = {r.nAxial ? '1' : '0', r.nMoment ? '1' : '0', r.nShear ? '1' : '0'};
}
// The record's flags from a Force text.
template <class Rec>
void ParseForce(const char* psz, Rec& r) {
  const std::string s = psz ? psz : "";
  auto on = [&s](size_t i) { return i < s.size() && s[i] == '1' ? 1 : 0; };
  r.nAxial = on(0);
  r.nMoment = on(1);
  r.nShear = on(2);
  r.nAll = r.nAxial && r.nMoment && r.nShear ? 1 : 0;
}

// Column reader and writer of a record table (TB: its CTBRecordTable).
template <class TB>
void ReadForce(TB&, const CString& s, UINT&, typename TB::Record& r) {
  ParseForce(s.GetString(), r);
}
template <class TB>
void WriteForce(TB&, UINT, const typename TB::Record& r, std::string& out) {
  FormatForce(r, out);
}

// The member types of the column and wall factor tables and their twins.
inline BOOL AcceptsColumnOrWall(int nType) { return nType == MT_COLUMN || nType == MT_WALL; }

// The check list of the three forces: "\n", then each force's text after
// "\n", the texts being those of <prefix>SELFORCE_AXI, _MOM and _SHE.
inline CString ChoiceList(const char* pszKeyPrefix) {
  CString list;
  for (const char* force : {"SELFORCE_AXI", "SELFORCE_MOM", "SELFORCE_SHE"})
    list += "\n" + CMsgDll::LoadStr((std::string(pszKeyPrefix) + force).c_str());
  return list;
}

// Makes a column of the grid the Force check list.
inline void ApplyForceColumn(CTBBrowserWnd& grid, ROWCOL nCol, const char* pszKeyPrefix) {
  if (nCol == 0) return;
  BOOL bOldRO = grid.GetParam()->SetLockReadOnly(FALSE);
  grid.SetStyleRangeCheckListComboBox(CGXRange().SetCols(nCol), ChoiceList(pszKeyPrefix));
  grid.GetParam()->SetLockReadOnly(bOldRO);
}

// A force-factor table on a part-keyed base (CTBPartTable or
// CTBPhysPartTable): the Factor and Force columns follow the base's leading
// columns, and the Force column is the check list of the forces' texts
// under the table's message-key prefix ("IDS_TB_LFCW_", ...).
template <class Base>
class CTBForceTable : public Base {
 public:
  using typename Base::Column;
  using typename Base::Setup;
  using typename Base::TableBase;
  using Record = typename TableBase::Record;
  enum { ID_FACTOR = Base::ID_FIRST_VALUE, ID_FORCE, ID_COUNT };

  template <class Rule>
  CTBForceTable(const Setup& setup, const Rule& rule, const char* pszKeyPrefix)
      : Base(setup, rule), m_pszKeyPrefix(pszKeyPrefix) {}

  static constexpr Column FactorColumn(const char* pszTitle) {
    return {pszTitle, TBKind::Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, kPrefs[3], "0.0",
            TableBase::template ReadReal<&Record::dFactor>, TableBase::template WriteReal<&Record::dFactor>};
  }
  static constexpr Column ForceColumn(const char* pszTitle) {
    return {pszTitle, TBKind::Text, nullptr, TBC_REQUIRED | TBC_LEFT, kPrefs[4], "111", ReadForce<TableBase>,
            WriteForce<TableBase>};
  }

 protected:
  void OnInitColumns() override {
    Base::OnInitColumns();
    ROWCOL col;
    if (this->GetColumnNoFor(ID_FORCE, col)) ApplyForceColumn(*this, col, m_pszKeyPrefix);
  }

 private:
  const char* m_pszKeyPrefix;
};

// The physical-member twin of a force-factor table: Key, Member, Factor,
// Force, every cell read and written by the force-factor converters below,
// which extend the single-factor ones of the twin base by the Force cell.
template <class TClass, class TRecord>
class CTBPForceTable : public CTBForceTable<CTBPhysPartTable<TClass, TRecord>> {
 public:
  using Base = CTBForceTable<CTBPhysPartTable<TClass, TRecord>>;
  using typename Base::Column;
  using typename Base::TableBase;
  using Base::Base;
  using Base::ID_FACTOR;
  using Base::ID_FORCE;

  // One cell into the key or the record: Key, Member and Factor as the
  // single-factor converter reads them, Force the force flags.
  void ParsePForceFactorCell(int nColID, const CString& strText, UINT& nKey, TRecord& rec) {
    if (nColID == ID_FORCE) ParseForce(strText.GetString(), rec);
    else this->ParsePFactorCell(nColID, strText, nKey, rec);
  }
  void FormatPForceFactorCell(int nColID, UINT nKey, const TRecord& rec, std::string& out) {
    if (nColID != ID_FORCE) return this->FormatPFactorCell(nColID, nKey, rec, out);
    out.clear();
    FormatForce(rec, out);
  }
  BOOL ParsePForceFactorRow(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec) {
    return this->ParseRowBy(texts, colMap, nKey, rec, &CTBPForceTable::ParsePForceFactorCell);
  }
  void FormatPForceFactorRow(UINT nKey, const TRecord& rec, CStringArray& texts) {
    this->FormatRowBy(nKey, rec, texts, &CTBPForceTable::FormatPForceFactorCell);
  }
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec) override {
    return ParsePForceFactorRow(texts, colMap, nKey, rec);
  }

  // The Factor and Force columns, read and written by the converters.
  static constexpr Column PFactorColumn(const char* pszTitle) { return Base::PFactorColumn(pszTitle, kPrefs[3]); }
  static constexpr Column PForceColumn(const char* pszTitle) {
    return {pszTitle, TBKind::Text, nullptr, TBC_REQUIRED | TBC_LEFT, kPrefs[4], "111", ReadCell<ID_FORCE>,
            WriteCell<ID_FORCE>};
  }

 private:
  template <int ID>
  static void ReadCell(TableBase& t, const CString& s, UINT& nKey, TRecord& rec) {
    static_cast<CTBPForceTable&>(t).ParsePForceFactorCell(ID, s, nKey, rec);
  }
  template <int ID>
  static void WriteCell(TableBase& t, UINT nKey, const TRecord& rec, std::string& out) {
    static_cast<CTBPForceTable&>(t).FormatPForceFactorCell(ID, nKey, rec, out);
  }
};

}  // namespace TBForceFactor

// The preference callback of the column and wall factor tables: one item
// per column of kPrefs.
inline void ForceFactorPrefItems(CArray<STBPrefItem>* pItems) {
  for (const STBColPref& p : TBForceFactor::kPrefs)
    if (pItems) pItems->Add(p.Item());
}
// The preference callback of their physical-member twins: Key, Member,
// Factor and Force (no Part column).
inline void PForceFactorPrefItems(CArray<STBPrefItem>* pItems) {
  for (size_t i : {0, 1, 3, 4})
    if (pItems) pItems->Add(TBForceFactor::kPrefs[i].Item());
}
