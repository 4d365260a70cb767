/*
 * Links class descriptors into one global chain as static initialisers run, then answers type
 * tests and name lookups from them. Type tests follow base-class links; name lookups follow the
 * registry chain and then ask the extension modules.
 */
#include "CObject.h"

#include <cstring>

#include "AfxExtension.h"

namespace {
CRuntimeClass*& RegistryHead() {
  static CRuntimeClass* head = nullptr;
  return head;
}
}  // namespace

// The null base function ends each walk up the bases, and the null creator makes CreateObject
// throw for CObject itself.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static AFX_CLASSINIT _init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
  // Adding a descriptor twice would close the chain into a loop and lookups would not end.
  for (CRuntimeClass* p = RegistryHead(); p; p = p->m_pNextClass)
    if (p == pNewClass) return;
  pNewClass->m_pNextClass = RegistryHead();
  RegistryHead() = pNewClass;
}

CRuntimeClass* AfxGetFirstRuntimeClass() { return RegistryHead(); }

// Extension-module loading swaps this list while a module registers.
CRuntimeClass*& AfxRuntimeClassListHead() { return RegistryHead(); }

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  // Starts at the class itself, so a class counts as derived from itself. Descriptors are compared
  // by address, and a null argument gives FALSE.
  for (const CRuntimeClass* p = this; p; p = p->GetBaseClass())
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

CObject* CRuntimeClass::CreateObject() {
  if (!m_pfnCreateObject) AfxThrowMemoryException();
  CObject* p = m_pfnCreateObject();
  if (!p) AfxThrowMemoryException();
  return p;
}

CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (!name) return nullptr;
  for (CRuntimeClass* p = RegistryHead(); p; p = p->m_pNextClass)
    if (std::strcmp(p->m_lpszClassName, name) == 0) return p;
  // Then the classes of the loaded extension modules.
  return AfxExtension::FindClass(name);
}

// An unknown name gives null, but a known class without a creator throws.
CObject* CRuntimeClass::CreateObject(const char* name) {
  CRuntimeClass* p = FromName(name);
  if (!p) return nullptr;
  return p->CreateObject();
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

BOOL CException::GetErrorMessage(LPSTR buf, UINT nMax, UINT*) const {
  // strncpy may leave no terminator, so one is written: a buffer of 5 receives "CMem" for
  // CMemoryException.
  if (buf && nMax) {
    std::strncpy(buf, GetRuntimeClass()->m_lpszClassName, nMax - 1);
    buf[nMax - 1] = 0;
  }
  return TRUE;
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowResourceException() { throw new CResourceException; }
