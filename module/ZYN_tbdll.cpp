#include "module/ZYN_tbdll.h"

#include "CLoadingStatus.h"
#include "framework/CTBTableRegistration.h"

AFX_EXTENSION_MODULE ZYN_tbDLL;

namespace {
bool g_bLoaded = false;
HINSTANCE g_hInstance = nullptr;

// Stands for the module's instance handle when the host gives none.
char g_instanceTag;

void MakeStaticObjects() {
  // One loading status for the life of the process, never destroyed.
  static CLoadingStatus* s_pStatus = new CLoadingStatus("zyn_tb");
  (void)s_pStatus;
  CTBTableRegistration::RegisterAll();
}
}  // namespace

extern "C" void _Init_ZYN_tbdll() {}

BOOL ZYN_tbDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(ZYN_tbDLL, hInstance)) return FALSE;
    // Joins the host's chain so that the host finds the module's classes
    // and resources; the record's termination deletes it.
    new CDynLinkLibrary(ZYN_tbDLL);
  } else if (dwReason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(ZYN_tbDLL);
  }
  return TRUE;
}

BOOL ZYN_tbLoadModule(HINSTANCE hInstance) {
  if (g_bLoaded) return TRUE;
  if (!hInstance) hInstance = &g_instanceTag;
  AfxExtension::BeginStaticInit();
  MakeStaticObjects();
  AfxExtension::EndStaticInit();
  if (!ZYN_tbDllMain(hInstance, DLL_PROCESS_ATTACH, nullptr)) {
    CTBTableRegistration::ReleaseAll();
    return FALSE;
  }
  g_hInstance = hInstance;
  g_bLoaded = true;
  return TRUE;
}

void ZYN_tbUnloadModule() {
  if (!g_bLoaded) return;
  ZYN_tbDllMain(g_hInstance, DLL_PROCESS_DETACH, nullptr);
  CTBTableRegistration::ReleaseAll();
  g_hInstance = nullptr;
  g_bLoaded = false;
}

BOOL ZYN_tbIsModuleLoaded() { return g_bLoaded ? TRUE : FALSE; }
HINSTANCE ZYN_tbGetInstance() { return g_hInstance; }
