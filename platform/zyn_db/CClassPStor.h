// Stories of the analysed model.
#pragma once

#include "CClassPostT.h"

struct T_PSTOR_D {
  CString strName;
  UINT nMdulK = 0;
  double dLevel = 0.0;    // bottom
  double dHeight = 0.0;
  static const int unit[2];
  DB_RECORD(T_PSTOR_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("mdulKey", s.nMdulK);
    v("level", s.dLevel, unit[0]);
    v("height", s.dHeight, unit[1]);
  }
};

DB_POST_COMPILED_ONCE(T_PSTOR_D)

class CClassPStor : public CClassPostT<T_PSTOR_D> {
  DB_CLASS_IDENTITY(PSTOR, "pstor", 44)
 public:
  // Top level = level + height; FALSE for a missing story.
  BOOL GetStorTopLevel(UINT nKey, double& dLevel) const;
  // "module : story" when the results have more than one module, else the
  // story name; empty for a missing story.
  CString GetNameWithModule(UINT nKey) const;
  // 1-based position from the bottom (level, then key) among the stories
  // of the story's module; 0 for a missing story.
  int GetSeqConsiderModule(UINT nKey) const;
  // Top level descending, then key descending.
  template <class A>
  int GetKeyListReverse(CArray<UINT, A>& keys) const {
    keys.vec() = ByTopLevelDescending();
    return keys.GetSize();
  }
  // The base story: the lowest (bottom level, then key); 0 without stories.
  UINT GetBaseStorKey() const;
  // The stories of a module as GetKeyListReverse orders them, the base
  // story left out.
  template <class A>
  int GetKeyListReverseWithoutBase(CArray<UINT, A>& keys, UINT nMdulK) const {
    const UINT nBase = GetBaseStorKey();
    keys.RemoveAll();
    for (UINT k : ByTopLevelDescending())
      if (const T_PSTOR_D* p = Find(k); p && p->nMdulK == nMdulK && k != nBase) keys.Add(k);
    return keys.GetSize();
  }

 protected:
  std::vector<UINT> ByTopLevelDescending() const;
  std::span<const DBRef<T_PSTOR_D>> References() const override;
};

DB_DATA_WRAPPER(PStor, T_PSTOR_D)
