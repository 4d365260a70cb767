// CViewBuff: the update buffer of a database. It holds the entries of the
// last transaction only, in order: ADD with the added image, DEL with the
// deleted image, a modification as MFD (new image) directly followed by MFS
// (old image).
//
// Reading it:
//   if (!pBuff->IsEmpty()) {
//     POSITION pos = pBuff->GetStartPosition();
//     while (pos) {
//       int nCode; UINT nKey;
//       pBuff->GetNext(pos, nCode, nKey);
//       if (nCode == CClassPont::UR_PONT_MFD) { CDataPont d; pBuff->GetData(&d); ... }
//     }
//   }
#pragma once

#include <any>
#include <vector>

#include "DB_CData.h"

class CViewBuff {
 public:
  struct Entry {
    int nCode = 0;
    UINT nKey = 0;
    std::any image;
  };

  // TRUE when the buffer holds no entry. The view control (optional) is
  // accepted for callers that test "given the view control"; it does not
  // change the answer.
  BOOL IsEmpty(CViewCtrl* pViewCtrl = nullptr) const;
  int GetCount() const { return (int)m_entries.size(); }

  // First entry, or null when empty.
  POSITION GetStartPosition() const;
  // Returns the code and key of the entry at pos, makes it the current
  // entry and advances pos (null after the last entry).
  void GetNext(POSITION& pos, int& nCode, UINT& nKey) const;
  // Copies the current entry's image into a wrapper; FALSE when there is no
  // current entry or the image is of another data type.
  BOOL GetData(DB_CData* pData) const;
  BOOL GetData(DB_CData& data) const { return GetData(&data); }
  // Direct access by index (0-based).
  const Entry& GetAt(int i) const { return m_entries.at((size_t)i); }
  // TRUE when some entry carries one of the codes.
  BOOL HasCode(int nCode) const;

  // Filling; the database fills the buffer, tests may build one by hand.
  void RemoveAll();
  template <class Rec>
  void Add(int nCode, UINT nKey, const Rec& image) { AddAny(nCode, nKey, std::any(image)); }
  void AddAny(int nCode, UINT nKey, std::any image);

 private:
  std::vector<Entry> m_entries;
  mutable int m_nCurrent = -1;
};
