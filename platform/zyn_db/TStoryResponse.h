// Records of the story readers for the story response: displacements,
// response-spectrum story shears, story mode shapes and the axial force
// sums of the vertical members. Plain records, copied by assignment.
#pragma once

#include "CString.h"
#include "DBTypes.h"

// Story displacement of one story under one load case: the nodes at the
// story's top level; per direction the node of the largest displacement
// magnitude, that magnitude and the mean magnitude.
struct T_ADSP_D {
  int nSeq = 0;
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;    // the story's top level
  double dHeight = 0.0;
  int nNodeX = 0;
  double dMaxX = 0.0;
  double dAvgX = 0.0;
  int nNodeY = 0;
  double dMaxY = 0.0;
  double dAvgY = 0.0;
  void Initialize() { *this = T_ADSP_D(); }
};

// Story shear record of the story shear tables: the unit codes of its
// inertia force, shear without springs, spring reactions and shear with
// springs.
struct T_STSR_D {
  static constexpr int unit[4] = {DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_FORCE};
};

// Response-spectrum story shear of one story under one spectrum case: per
// direction the story's inertia force, the spring reactions' part, the
// shear with and without springs; the case's main direction (0 X, 1 Y);
// the accidental eccentricity across it, the story force in it and their
// moment.
struct T_RSHR_D {
  int nSeq = 0;
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;
  double dInertiaX = 0.0, dSpringX = 0.0, dWithSpringX = 0.0, dWithoutSpringX = 0.0;
  double dInertiaY = 0.0, dSpringY = 0.0, dWithSpringY = 0.0, dWithoutSpringY = 0.0;
  int nDir = 0;
  double dEcc = 0.0;
  double dStoryForce = 0.0;
  double dEccMoment = 0.0;
  void Initialize() { *this = T_RSHR_D(); }
};

// Story mode shape of one story in one mode: the story's mass, its centre
// and the mass-weighted mean of its nodes' shape components; valid 0 for a
// story without nodes (then only the names and the level mean anything).
struct T_STOR_MOD {
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;
  double dMass = 0.0;
  double dX = 0.0, dY = 0.0;
  double dUX = 0.0, dUY = 0.0, dUZ = 0.0, dRX = 0.0, dRY = 0.0, dRZ = 0.0;
  int nValid = 0;
  void Initialize() { *this = T_STOR_MOD(); }
};

// Axial force sum of one story under one load case: the sum of the axial
// forces (compression positive) of the story's columns, walls and braces at
// their lower ends, and the point it acts at (the axial-force-weighted
// mean of the members' plan positions there).
struct T_SAFS_D {
  int nSeq = 0;
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;    // the story's top level, as every story table shows it
  double dHeight = 0.0;
  double dSum = 0.0;
  double dX = 0.0;
  double dY = 0.0;
  void Initialize() { *this = T_SAFS_D(); }
};
