// Design control: one record (key 1) with the design-wide switches.
#pragma once

#include "CClassT.h"

// Main bar diameters the design assumes, per member kind (length).
struct T_DCTL_BAR_REBAR_MEMB_DIAMETER {
  double dBeam = 0.0;
  double dColumn = 0.0;
  double dBrace = 0.0;
  double dWall = 0.0;
  static const int unit[4];
  DB_RECORD(T_DCTL_BAR_REBAR_MEMB_DIAMETER)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("beam", s.dBeam, unit[0]);
    v("column", s.dColumn, unit[1]);
    v("brace", s.dBrace, unit[2]);
    v("wall", s.dWall, unit[3]);
  }
};

struct T_DCTL_D {
  int bMembForceCtrl = 1;   // the weak-story member-force coefficient applies
  T_DCTL_BAR_REBAR_MEMB_DIAMETER barDia;
  int bSteelJoint = 0;      // steel joints are checked (follows the bar block)
  DB_RECORD(T_DCTL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("membForceCtrl", s.bMembForceCtrl);
    v("barDiameter", s.barDia);
    v("steelJoint", s.bSteelJoint);
  }
};

extern template class CClassT<T_DCTL_D>;

class CClassDctl : public CClassT<T_DCTL_D> {
  DB_CLASS_IDENTITY(DCTL, "dctl", 21)
 public:
  static constexpr UINT RECORD_KEY = 1;
};

DB_DATA_WRAPPER(Dctl, T_DCTL_D)
