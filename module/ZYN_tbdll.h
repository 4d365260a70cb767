// Loading and unloading the table module.
//
// On the desktop the module is a library that the host loads; here the
// host (or a test) loads it explicitly, in the same order:
//   1. the host's runtime-class list is saved and emptied,
//   2. the module's static objects are made: the loading status "zyn_tb",
//      then every table registration (CTBTableRegistration::RegisterAll),
//   3. the class list is restored and the entry point runs with
//      DLL_PROCESS_ATTACH: the extension-module record is initialised and a
//      CDynLinkLibrary joins the host's chain.
// When step 3 fails, the registrations are released again and the load
// fails. Unloading runs the entry point with DLL_PROCESS_DETACH, then
// releases the registrations.
#pragma once

#include "AfxExtension.h"

// The module's extension-module record.
extern AFX_EXTENSION_MODULE ZYN_tbDLL;

// Does nothing; a host binds the module by calling it.
extern "C" void _Init_ZYN_tbdll();

// The module's entry point. Attach: FALSE when the extension-module record
// cannot be initialised, else a CDynLinkLibrary is created for it. Detach:
// the record is terminated. Every other reason answers TRUE.
BOOL ZYN_tbDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);

// Explicit load (see above). TRUE when the module is loaded afterwards;
// loading a loaded module does nothing and answers TRUE.
BOOL ZYN_tbLoadModule(HINSTANCE hInstance = nullptr);
// Explicit unload; nothing when the module is not loaded.
void ZYN_tbUnloadModule();
BOOL ZYN_tbIsModuleLoaded();
// The instance handle the module was loaded with (a fixed handle of its
// own when the host passed none).
HINSTANCE ZYN_tbGetInstance();
