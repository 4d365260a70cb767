#include "CInternationalDlg.h"

#include <map>

IMPLEMENT_DYNAMIC(CInternationalDlg, CDialog)

namespace {
std::map<UINT, int>& Counts() {
  static std::map<UINT, int> counts;
  return counts;
}
}  // namespace

INT_PTR CInternationalDlg::DoModal() {
  ++Counts()[m_nIDTemplate];
  return CDialog::DoModal();
}

int CInternationalDlg::GetModalCount(UINT nIDTemplate) {
  auto it = Counts().find(nIDTemplate);
  return it == Counts().end() ? 0 : it->second;
}
