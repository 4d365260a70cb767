// CTBDataSrc: what a result grid (CTBCore) asks of the table it shows. The
// core calls the slots in a fixed order (see CTBCore.h); every default body
// has no effect a table relies on, except that Initialize binds the core.
#pragma once

#include <vector>

#include "CArray.h"
#include "CString.h"
#include "STBPrefItem.h"
#include "gxtypes.h"

class CTBCore;
class CGXStyle;

// A user action on (code 1) or a style request for (code 2) a cell of a
// row before or after the records.
struct T_TB_EVENT_D {
  int nCode = 0;
  ROWCOL nRow = 0;
  ROWCOL nCol = 0;
  CGXStyle* pStyle = nullptr;
};

class CTBDataSrc {
 public:
  CTBDataSrc() = default;
  CTBDataSrc(const CTBDataSrc&) = delete;
  CTBDataSrc& operator=(const CTBDataSrc&) = delete;

  // The seventeen slots, in this order.
  virtual ~CTBDataSrc() = default;
  // Binds the source to its core; 1.
  virtual int Initialize(CTBCore* pCore) {
    m_pCore = pCore;
    return 1;
  }
  virtual void BuildColumnHeader() {}
  virtual void DeclareRecordFields() {}
  virtual void MakeRecords() {}
  virtual int UserDefinedInit() { return 1; }
  virtual int GetResultRecordCount() { return 0; }
  // Writes the current record's texts, one per declared field, into the
  // caller's strings (they arrive empty).
  virtual void GetRecordTexts(CString* pTexts) {}
  // Makes record n (1-based) current; 0 when there is none.
  virtual int LoadResultRecord(int n) { return 0; }
  // The current record's value of a numeric field (1-based) as a finite
  // number, without making its text: what a sort takes for its key. FALSE
  // when the source gives that field only as text (then the sort reads the
  // record's texts).
  // The text of such a field is the number's "%.15g" text: a print or an
  // export formats the number itself instead of reading the text back.
  virtual BOOL GetRecordNumber(int nField, double& d) { return FALSE; }
  // GetRecordNumber of every field flagged in bNumeric (0-based, as
  // pNumbers) at once, bNumber[k] set to what it answers (0 elsewhere): an
  // output pass asks a record's numbers in one call.
  virtual void GetRecordNumbers(double* pNumbers, const std::vector<char>& bNumeric, std::vector<char>& bNumber) {
    for (size_t k = 0; k < bNumeric.size(); ++k)
      bNumber[k] = bNumeric[k] && GetRecordNumber((int)k + 1, pNumbers[k]) ? 1 : 0;
  }
  // The current record's texts as GetRecordTexts writes them, except that
  // the fields flagged in bNumber (0-based, as pTexts), whose numbers the
  // caller took through GetRecordNumber, may be left empty: a source saves
  // making texts nobody reads.
  virtual void GetRecordTextsBesideNumbers(CString* pTexts, const std::vector<char>& bNumber) {
    GetRecordTexts(pTexts);
  }
  virtual void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {}
  // Whether CustomizeCell may give a record cell a control, format, places
  // or value of its own (what makes its text); a source that only colours
  // cells or sets their fonts says FALSE, and a print or export then
  // formats each column's texts through one style.
  virtual BOOL CustomizesCellText() { return FALSE; }
  virtual void AfterSetRecCount() {}
  // Lines the reader of the table must have beside its records (why a
  // case's results end early): the core asks at each display pass and
  // shows each as a row of its own after the source's own pre rows, on
  // screen, printed and exported alike. None by default.
  virtual std::vector<CString> GetNotes() { return {}; }
  virtual void BeforeRedrawTable() {}
  virtual void AfterRedrawTable() {}
  virtual void UpdateUnit() {}
  virtual void OnEvent(T_TB_EVENT_D* pEvent) {}
  virtual int OnBeforeCopy() { return 1; }
  virtual int AdjustDynPreference(CArray<STBPrefItem>* pItems) { return 0; }

  int GetKind() const { return m_nKind; }
  CTBCore* GetCore() const { return m_pCore; }

 protected:
  CTBCore* m_pCore = nullptr;
  int m_nKind = 0;
};
