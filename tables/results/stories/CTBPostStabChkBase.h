// CTBPostStabChkBase: what the two story stability check tables share: the
// reader (CStoryResultPost::GetSTC), the cache of stability records, the
// texts (stiffness "-" when it is -1, the stability and P-Delta verdicts),
// the load-case bands and the verdicts' text colours. A variant gives its
// columns, styles and sort keys; the frame variant has a Story column after
// the Module and the sequence number last.
#pragma once

#include "CStoryResultPost.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostStabChkBase : public CTBPostStoryDS<T_PSTC_D> {
 public:
  int Initialize(CTBCore* pCore) override { return InitializeCheckTable(pCore); }
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  CStoryResultPost m_Reader;

 protected:
  // bStory: the frame variant's Story column (and sequence number).
  explicit CTBPostStabChkBase(bool bStory) : m_bStory(bStory) {}
  void ReadEntry(int e, CArray<T_PSTC_D>& out) override;
  // Field numbers (1-based) after the identity columns.
  int Field(int nNormal) const { return nNormal + (m_bStory ? 1 : 0); }

 private:
  bool m_bStory;
};
