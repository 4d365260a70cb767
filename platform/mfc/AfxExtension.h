// Extension-module loading, simplified to explicit calls. A module's entry
// point (DllMain stand-in) is called by the host with DLL_PROCESS_ATTACH and
// DLL_PROCESS_DETACH. Loading brackets the module's own registrations:
//   AfxExtension::BeginStaticInit();   // saves and empties the class list
//   ... the module registers its runtime classes (AFX_CLASSINIT) ...
//   AfxExtension::EndStaticInit();     // restores the host's list
//   DllMain(hInst, DLL_PROCESS_ATTACH) // AfxInitExtensionModule takes the
//                                      // collected classes, then a
//                                      // CDynLinkLibrary joins the chain
// Runtime classes are then found by name in the host's list and in every
// loaded module of the chain. Classes registered by ordinary static
// initialisers outside such a bracket stay in the host's list.
#pragma once

#include <vector>

#include "CCmdTarget.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HINSTANCE hModule = nullptr;
  HINSTANCE hResource = nullptr;
  std::vector<CRuntimeClass*> classes;  // the module's runtime classes
};

// FALSE when initialisation fails (see AfxExtension::FailNextInit).
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hModule);
// Deletes the module's CDynLinkLibrary objects and marks it uninitialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One loaded module in the chain searched for classes and resources.
// Created with new by the module's entry point; deleted by
// AfxTermExtensionModule.
class CDynLinkLibrary : public CCmdTarget {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  ~CDynLinkLibrary() override;
  HINSTANCE m_hModule;
  HINSTANCE m_hResource;
  BOOL m_bSystem;
  std::vector<CRuntimeClass*> m_classes;
  CDynLinkLibrary* m_pNextDLL = nullptr;
};

namespace AfxExtension {
void BeginStaticInit();
void EndStaticInit();
// The next AfxInitExtensionModule returns FALSE (for tests of a failed load).
void FailNextInit(BOOL bFail = TRUE);
CDynLinkLibrary* GetFirstLibrary();
int LibraryCount();
// A class of a loaded module by name, or null.
CRuntimeClass* FindClass(const char* lpszClassName);
}  // namespace AfxExtension
