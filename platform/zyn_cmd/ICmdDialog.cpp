/*
 * Logs each dialog request in shared static state, then lets the installed handler decide the
 * result, or returns IDCANCEL without one.
 */
#include "ICmdDialog.h"

namespace {
struct CmdState {
  std::vector<ICmdDialog::Request> requests;
  ICmdDialog::Handler handler;
};
CmdState& S() {
  static CmdState s;
  return s;
}
}  // namespace

int ICmdDialog::DoModal(LPCSTR lpszClassName, void* pParam) {
  Request r;
  r.strClassName = lpszClassName ? lpszClassName : "";
  r.pParam = pParam;
  r.nParamValue = reinterpret_cast<uintptr_t>(pParam);
  // Recorded before the handler runs, so the handler already finds its own request in the list.
  S().requests.push_back(r);
  // Copy: the handler may replace itself while it runs.
  Handler h = S().handler;
  return h ? h(r.strClassName, pParam) : IDCANCEL;
}

const std::vector<ICmdDialog::Request>& ICmdDialog::GetRequests() { return S().requests; }
void ICmdDialog::ClearRequests() { S().requests.clear(); }
void ICmdDialog::SetHandler(Handler handler) { S().handler = std::move(handler); }
