#include "CViewBuff.h"

BOOL CViewBuff::IsEmpty(CViewCtrl*) const { return m_entries.empty() ? TRUE : FALSE; }

// Positions are entry index + 1, so the first entry is not null.
POSITION CViewBuff::GetStartPosition() const {
  m_nCurrent = -1;
  return m_entries.empty() ? nullptr : (POSITION)(uintptr_t)1;
}

void CViewBuff::GetNext(POSITION& pos, int& nCode, UINT& nKey) const {
  size_t i = (size_t)(uintptr_t)pos;
  if (i == 0 || i > m_entries.size()) {
    pos = nullptr;
    nCode = 0;
    nKey = 0;
    m_nCurrent = -1;
    return;
  }
  const Entry& e = m_entries[i - 1];
  nCode = e.nCode;
  nKey = e.nKey;
  m_nCurrent = (int)(i - 1);
  pos = i < m_entries.size() ? (POSITION)(uintptr_t)(i + 1) : nullptr;
}

BOOL CViewBuff::GetData(DB_CData* pData) const {
  if (!pData || m_nCurrent < 0 || (size_t)m_nCurrent >= m_entries.size()) return FALSE;
  const Entry& e = m_entries[(size_t)m_nCurrent];
  return pData->SetFromImage(e.nKey, e.image);
}

BOOL CViewBuff::HasCode(int nCode) const {
  for (const Entry& e : m_entries)
    if (e.nCode == nCode) return TRUE;
  return FALSE;
}

void CViewBuff::RemoveAll() {
  m_entries.clear();
  m_nCurrent = -1;
}

void CViewBuff::AddAny(int nCode, UINT nKey, std::any image) {
  m_entries.push_back(Entry{nCode, nKey, std::move(image)});
}
