// CTBPostMembForceDS: what every member-force table shares. A record is one
// member under one chosen load case and owns a block of R grid rows, one
// per part the table knows: the member's own fields stand on the block's
// first row, each chosen part fills one row in the order of the part list,
// the rows beyond the list stay hidden (and so do rows of parts the load
// case has no value for). Two hidden fields close the record: Load_Order
// (the result key of its load case) and Part_Order (the last chosen code,
// plus 1 in the beam forms).
//
// A table describes itself in one constant TBMembForceLayout: its columns
// (member columns, part columns, the two order columns), its part texts and
// the code -> index rule, and its default parts; the header, the fields,
// the style columns, the preferences and the cell styles follow from it.
#pragma once

#include <functional>
#include <span>

#include "framework/CTBPostDSMemb2.h"
#include "tables/results/TBResultColumns.h"

class CDBDoc;
class CMDBCtrl;
class CPostCtrl;
class CPostCtrl4Dgn;
struct T_PMEMB_D;

struct TBMembForceLayout {
  std::span<const TBResultColumn> columns;  // member, part, then the two order columns
  int nMemberCols;                          // leading columns on the block's first row
  int nPartCols;                            // columns a part row writes (name, load, type, values)
  std::span<const char* const> partTexts;   // by part index
  int (*partIndex)(int nCode);              // a chosen code -> part index
  std::span<const int> defaultParts;
  int nPartOrderPlus = 1;                   // added to the last chosen code in Part_Order
  int nKeyedParts = 0;                      // the leading part texts are message keys
};

class CTBPostMembForceDS : public CTBPostDSMemb2 {
 public:
  explicit CTBPostMembForceDS(const TBMembForceLayout& layout);

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { FillKeyList(m_aRecordKeys); }
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void BeforeRedrawTable() override;
  int ReservedQuery() override { return 1; }
  // Member, Load_Order and the values a part shows as numbers, so a sort
  // or an output takes them without their texts.
  BOOL GetRecordNumber(int nField, double& d) override;
  // The name the table registered, under which its preferences are kept.
  virtual CString GetRegisteredName() const = 0;

  // Rows a record block holds and the fields a record declares.
  int BlockRows() const { return (int)m_layout.partTexts.size(); }
  int FieldCount() const { return m_layout.nMemberCols + BlockRows() * m_layout.nPartCols + 2; }
  // Record n (1-based): its member and chosen load-case index.
  BOOL RecordAt(int n, UINT& nMemb, int& nCase) const;
  int PartIndexOf(int nCode) const { return m_layout.partIndex(nCode); }
  // Whether record n is under a load combination (FALSE out of range).
  BOOL IsCombRecord(int n) const;
  CString PartText(int nIndex) const;

  // The text of a design combination kind: serviceability (1), quasi-
  // permanent (2), strength (11-13), air defence (101); "-" for any other.
  static CString TypeText(int nKind);
  // The reader image a value type fills (1 and 2 the first, -1 the second,
  // 0 the third): the table's record goes there, the others get pOther.
  template <class Rec>
  static void Slots(int nValueType, Rec* pMine, Rec* pOther, Rec* p[3]) {
    const int s = nValueType == 0 ? 2 : nValueType == -1 ? 1 : 0;
    for (int k = 0; k < 3; ++k) p[k] = k == s ? pMine : pOther;
  }
  // Hides or shows rows nFirst .. nFirst + nRows - 1 as bHide(r) says for
  // row r counted from 0; only rows whose state changes are touched, a run
  // of one state at a time.
  static void SetRowStates(CTBCore* pCore, ROWCOL nFirst, int nRows, const std::function<BOOL(int)>& bHide);
  // Selects a linear case (load-type code, key) for the readers that
  // follow, the nonlinear-result flag that other tables may have left set
  // cleared first; the result controller, or null without one.
  static CPostCtrl* SelectLinearCase(CDBDoc* pDoc, UINT nLoadType, UINT nKey);
  // The number a record gives for field index f (from 0) beside its texts:
  // the member at nMembField, the load order at the second last field, in
  // the part rows (from field nFirstPart, nPartFields each) the values,
  // nValueOffset fields into a row, that value(part, value, d) gives.
  struct NumberFields {
    int nMembField, nFieldCount, nFirstPart, nPartFields, nValueOffset;
  };
  static BOOL RecordNumberOf(int f, UINT nMemb, int64_t nLoadOrder, const NumberFields& fields,
                             const std::function<BOOL(int, int, double&)>& value, double& d);
  // The member's record; FALSE without it.
  static BOOL ReadMemberOf(CMDBCtrl* pMDBCtrl, UINT nMemb, T_PMEMB_D& memb);
  // Member, story and level into pTexts[0 .. 2]; FALSE (nothing written)
  // when the member or its story cannot be read.
  static BOOL WriteMemberFieldsOf(CMDBCtrl* pMDBCtrl, UINT nMemb, CString* pTexts, T_PMEMB_D& memb);

 protected:
  // Whether record n shows any row: a table hides a whole block where its
  // member has no forces of that kind (an SRC beam under a combination).
  virtual BOOL BlockShows(int n, const T_PMEMB_D& memb) const { return TRUE; }
  // Whether a part has a value under a load case: the end-shear parts exist
  // only under combinations.
  virtual BOOL PartHasValue(int nCode, UINT nLoadType) const { return TRUE; }
  // Shows the first k rows of record n's block (k chosen parts; none when
  // bShow is 0), hides the others and the parts without a value. Only rows
  // whose state changes are touched, one at a time.
  void ApplyBlockRows(int n, BOOL bShow);
  // Selects the load case of chosen entry i for the readers that follow;
  // the result controller or null. Linear results: the nonlinear-result
  // flag that other tables may have left set is cleared first.
  CPostCtrl* SelectCase(int i);
  // Member, story, level and the remaining member fields (the table writes
  // them after the first three) on the block's first row; FALSE (nothing
  // written) when the member or its story cannot be read.
  BOOL WriteMemberFields(UINT nMemb, CString* pTexts, T_PMEMB_D& memb) {
    return WriteMemberFieldsOf(m_pMDBCtrl, nMemb, pTexts, memb);
  }
  // Fields f .. f + 2 of part row j: part text, load-case name, type.
  void WritePartHead(CString* pTexts, int j, int nIndex, const CString& strLoad, const CString& strType) const;
  int PartField(int j) const { return m_layout.nMemberCols + j * m_layout.nPartCols; }
  // Load_Order and Part_Order of chosen entry i.
  void WriteOrderFields(CString* pTexts, int i) const;
  // The display name of chosen entry i.
  CString LoadName(int i) const;
  // Value c (counted from the part's first value column) of chosen part j
  // of the record loaded last; FALSE where it shows "-".
  virtual BOOL PartValue(int j, int c, double& d) const = 0;
  BOOL ReadMember(UINT nMemb, T_PMEMB_D& memb) const { return ReadMemberOf(m_pMDBCtrl, nMemb, memb); }
  // The design forces the document's result controller holds; null
  // without results.
  CPostCtrl4Dgn* DesignCtrl() const;

  const TBMembForceLayout& m_layout;
  int m_nCurRec = 0;
};
