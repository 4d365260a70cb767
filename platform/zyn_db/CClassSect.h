// Sections.
#pragma once

#include "CClassUsedT.h"

struct T_SECT_STIFFNESS {
  double dArea = 0.0, dAsy = 0.0, dAsz = 0.0, dIx = 0.0, dIy = 0.0, dIz = 0.0;
  double dMore[21] = {};
  static const int unit[27];
  DB_RECORD(T_SECT_STIFFNESS)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("area", s.dArea, unit[0]);
    v("asy", s.dAsy, unit[1]);
    v("asz", s.dAsz, unit[2]);
    v("ix", s.dIx, unit[3]);
    v("iy", s.dIy, unit[4]);
    v("iz", s.dIz, unit[5]);
    v("more", s.dMore);
  }
};

struct T_SECT_DESIGN {
  double dEy = 0.0, dEz = 0.0, dWey = 0.0, dWez = 0.0, dWpy = 0.0, dWpz = 0.0;
  double dIy = 0.0, dIz = 0.0, dCwp = 0.0, dUnused = 0.0, dIp = 0.0;
  double dMore[3] = {};
  static const int unit[14];
  DB_RECORD(T_SECT_DESIGN)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("ey", s.dEy, unit[0]);
    v("ez", s.dEz, unit[1]);
    v("wey", s.dWey, unit[2]);
    v("wez", s.dWez, unit[3]);
    v("wpy", s.dWpy, unit[4]);
    v("wpz", s.dWpz, unit[5]);
    v("iy", s.dIy, unit[6]);
    v("iz", s.dIz, unit[7]);
    v("cwp", s.dCwp, unit[8]);
    v("unused", s.dUnused, unit[9]);
    v("ip", s.dIp, unit[10]);
    v("more", s.dMore);
  }
};

// A base block: four texts, then the shape's dimensions and properties.
struct T_SECT_SECTBASE_D {
  CString strShapeCode;
  CString strDBName;     // standard shape database, empty for user shapes
  CString strText3;
  CString strText4;
  double dDim[10] = {};  // H, B, tw, tf, B2, tf2, r1, r2, ... (length)
  double dPeriIn = 0.0;
  double dPeriOut = 0.0;
  double dReserve = 0.0;
  T_SECT_STIFFNESS stiff;
  T_SECT_DESIGN design;
  DB_RECORD(T_SECT_SECTBASE_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("shapeCode", s.strShapeCode);
    v("dbName", s.strDBName);
    v("text3", s.strText3);
    v("text4", s.strText4);
    v("dim", s.dDim, DBU_LENGTH);
    v("periIn", s.dPeriIn, DBU_LENGTH);
    v("periOut", s.dPeriOut, DBU_LENGTH);
    v("reserve", s.dReserve);
    v("stiffness", s.stiff);
    v("design", s.design);
  }
};

struct T_SECT_SECTION_D {
  int nSectTypeNo = 0;
  CString strType;
  CString strShape;      // "SB" solid rectangle, "SR" round, "H", "B" box, "P" pipe, ...
  int nOpt[5] = {};
  T_SECT_SECTBASE_D base1;
  T_SECT_SECTBASE_D base2;
  DB_RECORD(T_SECT_SECTION_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("sectTypeNo", s.nSectTypeNo);
    v("type", s.strType);
    v("shape", s.strShape);
    v("opt", s.nOpt);
    v("base1", s.base1);
    v("base2", s.base2);
  }
};

struct T_SECT_D {
  int nCategory = 1;     // 1 shape, 2 SRC, 3 value, 4 combined, 5 taper
  int nMatlKind = 1;     // shape kind: 1 concrete, 2 steel, 3 SRC
  CString strName;
  T_SECT_SECTION_D part1;
  T_SECT_SECTION_D part2;
  DB_RECORD(T_SECT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("category", s.nCategory);
    v("matlKind", s.nMatlKind);
    v("name", s.strName);
    v("part1", s.part1);
    v("part2", s.part2);
  }
};

extern template class CClassT<T_SECT_D>;

// Section properties are data of the record: whenever a section is stored
// (LoadRecord, every transaction, a model file) its property blocks are
// computed from its dimensions (CSectUtil::FillProperties); a value
// section keeps its own.
class CClassSect : public CClassUsedT<T_SECT_D, DBUsedKind::Sect> {
  DB_CLASS_IDENTITY(SECT, "sect", 9)
 public:
  BOOL LoadRecord(UINT nKey, T_SECT_D rec);
  BOOL OnBuildTxn(CDBTxn& txn) override;
  void* BeginElement() override;
  BOOL EndElement(UINT nKey) override;

 private:
  T_SECT_D* m_pElement = nullptr;  // the model file's element being read
};

DB_DATA_WRAPPER(Sect, T_SECT_D)
