// Model control: one record (key 1) with the model-wide switches.
#pragma once

#include "CClassT.h"

struct T_MCTL_D {
  int nModelType = 0;       // 0/201 building, 8, 203
  int nCodeType = 0;        // design code family: 0 GB, 1 ST
  int nMatlByStory = 1;     // 1: story materials apply to members
  int bApply015Q0Max = 0;
  int bApply025Q0_18Vfmax = 0;
  double dGravity = 9.806;
  int nLastFlag = 0;
  DB_RECORD(T_MCTL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("modelType", s.nModelType);
    v("codeType", s.nCodeType);
    v("matlByStory", s.nMatlByStory);
    v("apply015Q0Max", s.bApply015Q0Max);
    v("apply025Q0_18Vfmax", s.bApply025Q0_18Vfmax);
    v("gravity", s.dGravity, DBU_ACCEL);
    v("lastFlag", s.nLastFlag);
  }
};

extern template class CClassT<T_MCTL_D>;

class CClassMctl : public CClassT<T_MCTL_D> {
  DB_CLASS_IDENTITY(MCTL, "mctl", 11)
 public:
  static constexpr UINT RECORD_KEY = 1;
  // The record of the current document's model database, or an
  // initialised one.
  static T_MCTL_D GetCurrent();
  // Nonzero when the current design code is of type ST (code type 1). The
  // argument is accepted for the callers' form and not used.
  static BOOL IsCurCodeTypeST(int nFlag = 1);
  static BOOL IsApply_015Q0_Max();
  static BOOL IsApply_025Q0_18Vfmax();
};

DB_DATA_WRAPPER(Mctl, T_MCTL_D)
