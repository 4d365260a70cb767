/*
 * Keeps the chain of loaded extension modules and gives each one its own runtime classes.
 * BeginStaticInit puts an empty class list in place of the host's, EndStaticInit gathers what was
 * registered since into pending, AfxInitExtensionModule moves that into the module's state, and a
 * CDynLinkLibrary built from the state copies it and joins the chain.
 */
#include "AfxExtension.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

// The head of the runtime-class list that registrations go to (CObject.cpp).
CRuntimeClass*& AfxRuntimeClassListHead();

namespace {
struct ExtState {
  CDynLinkLibrary* first = nullptr;
  std::vector<CRuntimeClass*> savedHeads;  // host lists saved while a module initialises
  std::vector<CRuntimeClass*> pending;     // classes collected by the last bracket
  bool failNext = false;
};
ExtState& E() {
  static ExtState s;
  return s;
}
}  // namespace

namespace AfxExtension {
void BeginStaticInit() {
  // Heads are stacked, so brackets can nest and the innermost is restored first.
  E().savedHeads.push_back(AfxRuntimeClassListHead());
  AfxRuntimeClassListHead() = nullptr;
}

void EndStaticInit() {
  if (E().savedHeads.empty()) return;
  E().pending.clear();
  // Must run before the head is put back, because the head is the way into the module's list.
  for (CRuntimeClass* p = AfxRuntimeClassListHead(); p; p = p->m_pNextClass) E().pending.push_back(p);
  AfxRuntimeClassListHead() = E().savedHeads.back();
  E().savedHeads.pop_back();
}

void FailNextInit(BOOL bFail) { E().failNext = bFail != FALSE; }
CDynLinkLibrary* GetFirstLibrary() { return E().first; }

int LibraryCount() {
  int n = 0;
  for (CDynLinkLibrary* p = E().first; p; p = p->m_pNextDLL) ++n;
  return n;
}

CRuntimeClass* FindClass(const char* name) {
  if (!name) return nullptr;
  for (CDynLinkLibrary* d = E().first; d; d = d->m_pNextDLL)
    for (CRuntimeClass* c : d->m_classes)
      if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
  return nullptr;
}
}  // namespace AfxExtension

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hModule) {
  if (E().failNext) {
    // The failure is spent by one call and leaves state as it was.
    E().failNext = false;
    return FALSE;
  }
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.classes = E().pending;
  E().pending.clear();
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  for (CDynLinkLibrary* d = E().first; d;) {
    // Read before the delete, which destroys d along with its link.
    CDynLinkLibrary* next = d->m_pNextDLL;
    if (d->m_hModule == state.hModule) delete d;
    d = next;
  }
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_classes(state.classes) {
  // Newest first, as searches prefer the module loaded last.
  m_pNextDLL = E().first;
  E().first = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  // Walking the links rather than the nodes lets the first library be unlinked like any other.
  for (CDynLinkLibrary** pp = &E().first; *pp; pp = &(*pp)->m_pNextDLL) {
    if (*pp == this) {
      *pp = m_pNextDLL;
      break;
    }
  }
}
