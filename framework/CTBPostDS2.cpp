#include "framework/CTBPostDS2.h"

void CTBPostDS2::GetRecordKeys(CArray<UINT>& keys) {
  keys.RemoveAll();
  UINT nPrev = 0;
  for (int i = 0; i < m_aElemNodes.GetSize(); ++i) {
    if (m_aElemNodes[i].nElem != nPrev) keys.Add(m_aElemNodes[i].nElem);
    nPrev = m_aElemNodes[i].nElem;
  }
}

void CTBPostDS2::ApplyActiveKeys(TB_ACTIVE_PARAM* p) {
  if (!p->showObjects) return;
  m_aElemNodes.RemoveAll();
  ExpandElemNodes(p->objects.chosenKeys);
}
