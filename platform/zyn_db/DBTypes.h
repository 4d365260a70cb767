// Shared definitions of the model database: unit codes, the "no node"
// marker, the record helper macro and forward declarations.
#pragma once

#include "afx.h"

// A node slot of a member that holds no node.
constexpr UINT DB_NO_NODE = 0xFFFFFFFFu;

// Unit codes carried by the records' static unit descriptors. A code names a
// dimension; CUnitCtrl turns it into a factor between two unit systems.
enum DBUnitCode : int {
  DBU_NONE = 0,
  DBU_LENGTH = 1,           // length, level, coordinate
  DBU_FORCE = 2,
  DBU_AREA = 3,             // L^2
  DBU_VOLUME = 4,           // L^3 (section modulus)
  DBU_INERTIA = 5,          // L^4
  DBU_STRESS = 6,           // F/L^2 (modulus, strength, pressure)
  DBU_WEIGHT_DENSITY = 7,   // F/L^3
  DBU_TEMPERATURE = 8,
  DBU_ANGLE = 9,            // degrees, never converted
  DBU_WARPING = 10,         // L^6 (warping constant)
  DBU_ROTATION = 11,        // radians, never converted
  DBU_MOMENT = 12,          // F*L
  DBU_MOMENT_PER_LENGTH = 13,  // F*L/L
  DBU_FORCE_PER_LENGTH = 14,   // F/L (line load, spring)
  DBU_ROT_SPRING = 16,      // F*L/rad
  DBU_TIME = 20,
  DBU_ACCEL = 21,           // L/T^2
  DBU_VELOCITY = 22,        // L/T
  DBU_MASS = 23,            // F*T^2/L
  DBU_ROT_MASS = 24,        // F*T^2*L
  DBU_VELOCITY2 = 32,       // rotational velocity, rad/T, never converted
  DBU_ACCEL2 = 50,          // rotational acceleration, rad/T^2, never converted
  DBU_MASS_DENSITY = 53,    // F*T^2/L^4
  DBU_FLEXURAL_STIFFNESS = 54,  // F*L^2
};

// The body every record shares: Initialize() resets to the member
// initialisers, which are the documented initial values.
#define DB_RECORD(T) \
  void Initialize() { *this = T(); }

// Update code of a class: class id * 10 + kind. Code 10 never occurs, so a
// test may inject it as a foreign code.
enum DBUpdateKind : int { DBUR_ADD = 1, DBUR_DEL = 2, DBUR_MFD = 3, DBUR_MFS = 4 };

// Declares the class id, the four update codes and the data code of a table
// class. Use inside the class body.
#define DB_CLASS_IDENTITY(XXXX, code, id)                          \
 public:                                                           \
  static constexpr int m_nClassID = id;                            \
  static constexpr int UR_##XXXX##_ADD = id * 10 + DBUR_ADD;       \
  static constexpr int UR_##XXXX##_DEL = id * 10 + DBUR_DEL;       \
  static constexpr int UR_##XXXX##_MFD = id * 10 + DBUR_MFD;       \
  static constexpr int UR_##XXXX##_MFS = id * 10 + DBUR_MFS;       \
  int GetClassID() const override { return id; }                   \
  const char* GetDataCode() const override { return code; }

class CDBDoc;
class CMDBCtrl;
class DB_CDataBase;
class CDataBase;
class DB_CDataClass;
class CViewBuff;
class CViewCtrl;
class CUnitCtrl;
class CCheckerCtrl;
class CPostCtrl;
class CMatlDB;
