// CSectUtil: section type numbers, the three shape lists, descriptions and
// the section properties computed from a section's dimensions. Static
// members only; README.md ("Sections") says every choice the tests rely on.
#pragma once

#include <string>

#include "CClassSect.h"

struct T_MATL_D;

struct SectProps {
  T_SECT_STIFFNESS stiff;
  T_SECT_DESIGN design;
  double dPeriIn = 0.0;
  double dPeriOut = 0.0;
};

class CSectUtil {
 public:
  // Regular shape list indexes.
  enum Reg {
    REG_L = 0, REG_C, REG_H, REG_T, REG_B, REG_P, REG_2L, REG_2C, REG_SB, REG_SR, REG_CC, REG_X, REG_COUNT
  };
  static constexpr int SRC_COUNT = 12;
  static constexpr int COM_COUNT = 14;

  // 1..6 from the category and the material kind; 0 for an unknown category.
  static int GetSectTypeNo(int nCategory, int nKind);
  // Index of a shape name in its list (exact comparison), -1 when absent.
  static int GetShapeIndexFromNameReg(const char* name);
  static int GetShapeIndexFromNameSrc(const char* name);
  static int GetShapeIndexFromNameCom(const char* name);
  static const char* GetRegName(int i);
  static const char* GetSrcName(int i);
  static const char* GetComName(int i);

  // "name d1xd2x..." with the dimensions the shape uses, in millimetres
  // (dims are in the current length unit). A name no regular list holds
  // gives the name alone. The kind is not used.
  static CString AutoFillSectName(int nKind, const char* name, const double* dims);
  // The description of a whole section: SRC and combined sections give the
  // outline's text, " + ", then the second shape's text.
  static CString AutoFillSectName(const T_SECT_D& rec);
  // The same text, replacing what out holds.
  static void AutoFillSectName(const T_SECT_D& rec, std::string& out);

  // Properties of one regular shape (dims in any consistent length unit);
  // FALSE (and zeros) for a name the list does not hold.
  static BOOL CalcRegular(const char* name, const double* dims, SectProps& out);
  // Properties of a section's first part (or, p = 1, the j end of a taper).
  static BOOL CalcSection(const T_SECT_D& rec, int p, SectProps& out);
  // Writes the computed properties into the record's property blocks
  // (part1.base1, and part2.base1 for a taper); a value section keeps its
  // own values.
  static void FillProperties(T_SECT_D& rec);

  // A steel-reinforced-concrete section (category 2) with its composite
  // material taken as one material, as the analysis and the stiffness
  // checks take it: the outline's area (a rectangle H x B, a circle D), the
  // area of its steel (the section's regular second shape), and the
  // concrete's modulus (the material's second group) raised by the steel's
  // (its first group) transformed share, E = Ec (A + (n - 1) As) / A with
  // n = Es / Ec, and the concrete's Poisson ratio. FALSE, why saying why,
  // for an outline or steel it does not read or a material without both
  // moduli.
  struct SrcTransformed {
    bool bCircle = false;
    double dArea = 0.0, dSteelArea = 0.0, dE = 0.0, dNu = 0.0;
  };
  static BOOL CalcSrcTransformed(const T_SECT_D& rec, const T_MATL_D& m, SrcTransformed& out, std::string& why);

  // Pointers into the record: p = 0 part1.base1, p = 1 part2.base1, else null.
  static T_SECT_STIFFNESS* GetProperStiffPosition(T_SECT_D& rec, int p);
  static const T_SECT_STIFFNESS* GetProperStiffPosition(const T_SECT_D& rec, int p);
  static T_SECT_DESIGN* GetProperDesignPosition(T_SECT_D& rec, int p);
  static const T_SECT_DESIGN* GetProperDesignPosition(const T_SECT_D& rec, int p);
  static double* GetStandForPeriIn(T_SECT_D& rec, int p);
  static const double* GetStandForPeriIn(const T_SECT_D& rec, int p);
  static double* GetStandForPeriOut(T_SECT_D& rec, int p);
  static const double* GetStandForPeriOut(const T_SECT_D& rec, int p);

  // Torsion constant of a solid rectangle by its series (a, b the sides).
  static double RectTorsion(double a, double b);
  // The section shape code a post member carries (README "Sections"): the
  // model's, except "FB" -> "EBC", "FP" -> "EPC" and an SRC shape with a
  // round outline -> "SR".
  static CString GetPostSectShape(const T_SECT_D& rec);
};
