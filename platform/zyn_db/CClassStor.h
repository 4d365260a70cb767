// Stories. A story belongs to a module; its top level is its bottom level
// plus its height.
#pragma once

#include "CClassT.h"

class CClassMdul;

struct T_STOR_D {
  CString strName;
  UINT nMdulK = 0;
  double dLevel = 0.0;     // bottom level
  double dHeight = 0.0;
  UINT nPlanK = 0;         // 0: no plan
  UINT nColMatlK = 0;      // story materials by category, 0 = none
  UINT nBeamMatlK = 0;
  UINT nWallMatlK = 0;
  UINT nSlabMatlK = 0;
  int nBaseFlag = 0;       // 1: the module's base (bottom) story
  int nTransfer = 0;       // 1: a transfer story (frame-supported walls above)
  static const int unit[2];  // level, height
  DB_RECORD(T_STOR_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("mdulKey", s.nMdulK);
    v("level", s.dLevel, unit[0]);
    v("height", s.dHeight, unit[1]);
    v("planKey", s.nPlanK);
    v("colMatlKey", s.nColMatlK);
    v("beamMatlKey", s.nBeamMatlK);
    v("wallMatlKey", s.nWallMatlK);
    v("slabMatlKey", s.nSlabMatlK);
    v("baseFlag", s.nBaseFlag);
    v("transfer", s.nTransfer);
  }
};

extern template class CClassT<T_STOR_D>;

class CClassStor : public CClassT<T_STOR_D> {
  DB_CLASS_IDENTITY(STOR, "stor", 3)
 public:
  // Top level; 0.0 (FALSE) for a missing story.
  double GetStorTopLevel(UINT nKey) const;
  BOOL GetStorTopLevel(UINT nKey, double& dLevel) const;
  // Stories of a module (all modules for key 0), from the highest to the
  // lowest (top level descending, then key descending).
  template <class A>
  int GetKeyListReverse(CArray<UINT, A>& keys, UINT nMdulKey = 0) const {
    keys.vec() = ByLevel(nMdulKey, true, false);
    return keys.GetSize();
  }
  template <class A>
  int GetKeyListReverseWithoutBase(CArray<UINT, A>& keys, UINT nMdulKey = 0) const {
    keys.vec() = ByLevel(nMdulKey, true, true);
    return keys.GetSize();
  }
  // From the lowest to the highest.
  template <class A>
  int GetKeyListByLevel(CArray<UINT, A>& keys, UINT nMdulKey = 0) const {
    keys.vec() = ByLevel(nMdulKey, false, false);
    return keys.GetSize();
  }
  using CClassT::GetKeyList;
  // Story of that name in the module (any module for key 0); 0 when none.
  UINT GetKey(const char* name, UINT nMdulKey) const;
  // "module : story" when the model has more than one module, else the
  // story name; empty for a missing story.
  CString GetNameWithModule(UINT nKey, CClassMdul* pMdul = nullptr) const;
  BOOL IsBaseBottomStor(UINT nKey) const;
  UINT GetBaseStorKey(UINT nMdulKey = 0) const;
  // 1-based position from the bottom within the story's module; 0 if absent.
  int GetSeqConsiderModule(UINT nKey) const;
  // Bottom level of the module's lowest story (0.0 when none).
  double GetBaseLevel(UINT nMdulKey = 0) const;
  // Nonzero when some story carries the transfer mark.
  BOOL HasTransferStor() const { return FindKey([](const T_STOR_D& s) { return s.nTransfer != 0; }) ? TRUE : FALSE; }

 protected:
  std::vector<UINT> ByLevel(UINT nMdulKey, bool bDescending, bool bWithoutBase) const;
  std::span<const DBRef<T_STOR_D>> References() const override;
  // A deleted story takes its 0.2Q0 factors with it.
  BOOL OnBuildTxn(CDBTxn& txn) override;
};

DB_DATA_WRAPPER(Stor, T_STOR_D)
