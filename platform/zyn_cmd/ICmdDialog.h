// ICmdDialog: opens a command dialog of the host (a material, section or
// thickness editor...) modally by its class name. Headless: every request is
// recorded, and an optional handler installed by a test or the host plays
// the dialog while it is "open" (for example it runs a transaction, whose
// update comes back to the tables before DoModal returns).
#pragma once

#include <functional>
#include <vector>

#include "CString.h"

class ICmdDialog {
 public:
  // Records (class name, parameter) and returns the handler's result, or
  // IDCANCEL when no handler is installed. Callers pass a record key cast to
  // void*; the parameter is kept as given and as its integer value.
  static int DoModal(LPCSTR lpszClassName, void* pParam);

  struct Request {
    CString strClassName;
    void* pParam = nullptr;
    uintptr_t nParamValue = 0;  // the parameter as an integer (a key passed by value)
  };
  static const std::vector<Request>& GetRequests();
  static void ClearRequests();

  // The handler plays the dialog; its result is DoModal's result. Passing an
  // empty handler restores the default (IDCANCEL, nothing done).
  using Handler = std::function<int(const CString& className, void* pParam)>;
  static void SetHandler(Handler handler);
};
