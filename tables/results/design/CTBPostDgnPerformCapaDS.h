// CTBPostDgnPerformCapaDS: the performance capacity tables (concrete 184,
// steel 185). Per member and earthquake level (frequent, moderate, rare) a
// group of four fields per force item: the performance level, the two
// values and their ratio (axial N, Nr; moment M, Mr; shear V, Vr; steel
// also the combined stress f, fr and the stability stress fs, fr); the
// hidden story sequence last. A level without results (valid flag 0) or a
// member whose result cannot be read shows "-" in its whole group; a
// combined or stability ratio of exactly 0 blanks that item's values but
// keeps its level. Ratios above 1 are red. Under the single-level form of
// the performance settings (T_PFCT_D form 1) the moment and shear level
// fields are hidden and the axial item's level field shows the level the
// member reaches, the worst of its axial, moment and shear items'. Plain note rows above the records (the table's, then the levels' a pushover curve does not reach: CTBPostDgnPerformDS). No unit codes:
// values are shown as the reader gives them.
#pragma once

#include <span>

#include "tables/results/design/CTBPostDgnPerformDS.h"

struct T_RPF_ITEM;

struct TBPerformCapaDesc {
  int nIndex;
  int nItems;                  // 3 concrete, 5 steel
  const char* pszMatl;         // the material type text of its members
  std::span<const int> types;  // its member types
  std::span<const char* const> notes;
  const CString& (*pfnName)(); // the registered name
};

class CTBPostDgnPerformCapaDS : public CTBPostDgnPerformDS {
 public:
  explicit CTBPostDgnPerformCapaDS(const TBPerformCapaDesc& desc);

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  bool IsTargetMember(UINT nMemb) const override;
  int FieldCount() const { return 3 + 3 * 4 * m_desc.nItems; }
  // Whether field f is a ratio field (the one the painting reads).
  bool IsRatioField(int nField) const;
  // The preferences of a table of n items, in field order.
  static void AppendPrefItems(int nItems, CArray<STBPrefItem>* pItems);

 protected:
  bool IsOfferedType(int nMembType) const override;
  std::span<const char* const> OwnNotes() const override { return m_desc.notes; }
  // The table's reader into its record; nonzero on success.
  virtual int ReadResult(UINT nMemb) = 0;
  virtual void InitResult() = 0;
  // Block b's valid flag and item i of the record.
  virtual int Valid(int b) const = 0;
  virtual const T_RPF_ITEM& ItemOf(int b, int i) const = 0;

  const TBPerformCapaDesc& m_desc;

 private:
  // Block b's worst level of the axial, moment and shear items.
  int GoverningLevel(int b) const;
  // Whether the performance settings ask for one level a member.
  bool SingleLevelSetting() const;
  bool m_bSingleLevel = false;  // the performance settings' single-level form
};
