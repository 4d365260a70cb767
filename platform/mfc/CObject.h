// CObject and runtime classes: class names, base classes, dynamic creation by
// class or by name.
#pragma once

#include "CString.h"

// Gives each class a static descriptor holding its name, size, creator and a link to its base, so
// objects can be type-tested and created by name without C++ RTTI. A DECLARE macro in the class
// and the matching IMPLEMENT macro in one source file supply the descriptor, its registration and
// the virtual GetRuntimeClass. IsKindOf and DYNAMIC_DOWNCAST start from that virtual call and
// climb the base links.
class CObject;

// The IMPLEMENT macros fill this as an aggregate, so the order of the fields must match their
// initialisers.
struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();
  CRuntimeClass* m_pNextClass;  // registry chain

  // Throws CMemoryException when the class cannot be created.
  CObject* CreateObject();
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }

  static CRuntimeClass* FromName(const char* lpszClassName);
  static CObject* CreateObject(const char* lpszClassName);
};

// Registry of runtime classes, built on first use so that registration from
// static initialisers in any file order works.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};
// Lists every registered class (for tests and diagnostics).
CRuntimeClass* AfxGetFirstRuntimeClass();

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  static CRuntimeClass classCObject;
  static CRuntimeClass* PASCAL_GetThisClass() { return &classCObject; }
  static CRuntimeClass* _GetBaseClass() { return nullptr; }

 protected:
  // Protected, so that only derived classes can be constructed or copied.
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// The static function is inherited, so a class without a DECLARE macro yields its nearest base's
// descriptor, and a test against it accepts objects of that base.
#define RUNTIME_CLASS(class_name) (class_name::PASCAL_GetThisClass())

// Leaves the class in public access; members that follow need their own specifier.
#define DECLARE_DYNAMIC(class_name)                                 \
 public:                                                            \
  static CRuntimeClass class##class_name;                           \
  static CRuntimeClass* PASCAL_GetThisClass() { return &class##class_name; } \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// The descriptor is built from constants and so is ready before any registration runs. The base is
// stored as a function and called at each step of a walk.
#define AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, wSchema, pfnNew)        \
  CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class_name),   \
                                                 wSchema, pfnNew,                        \
                                                 &base_class_name::PASCAL_GetThisClass,  \
                                                 nullptr};                               \
  static AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);               \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

// With a null creator the class can be found by name, but CreateObject throws.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFF, nullptr)

// The class needs a default constructor and must not be abstract.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                     \
  CObject* class_name::CreateObject() { return new class_name; }             \
  AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

// The schema argument is dropped, so this equals IMPLEMENT_DYNCREATE.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
  IMPLEMENT_DYNCREATE(class_name, base_class_name)

#define STATIC_DOWNCAST(class_name, pobject) (static_cast<class_name*>(pobject))
// Evaluates pobject more than once, so the argument should have no side effects. A null or
// unrelated object gives null.
#define DYNAMIC_DOWNCAST(class_name, pobject)                                   \
  ((pobject) && (pobject)->IsKindOf(RUNTIME_CLASS(class_name))                  \
       ? static_cast<class_name*>(pobject)                                      \
       : nullptr)

// Exceptions of the class library.
class CException : public CObject {
 public:
  DECLARE_DYNAMIC(CException)
  virtual BOOL GetErrorMessage(LPSTR buf, UINT nMax, UINT* pnHelpContext = nullptr) const;
  // The handler that finishes with an exception calls this; the object must come from new and not
  // be used afterwards.
  void Delete() { delete this; }
};

class CMemoryException : public CException {
 public:
  DECLARE_DYNAMIC(CMemoryException)
};

class CNotSupportedException : public CException {
 public:
  DECLARE_DYNAMIC(CNotSupportedException)
};

class CResourceException : public CException {
 public:
  DECLARE_DYNAMIC(CResourceException)
};

// Exceptions are thrown as pointers, as the class library does.
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();

#define TRY try
// Handlers match by pointer and a base pointer also catches derived classes, so the most derived
// class must come first.
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define END_CATCH
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH_ALL
// Valid only inside a handler, and the exception must not have been deleted before it is passed
// on.
#define THROW_LAST() throw
