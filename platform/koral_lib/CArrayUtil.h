// CArrayUtil: set operations on key arrays. Every result is ascending and
// free of duplicates, whatever the order of the inputs.
#pragma once

#include "CArray.h"

class CArrayUtil {
 public:
  static void UnionUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b, CArray<UINT, UINT>& out);
  static void IntersectUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b,
                            CArray<UINT, UINT>& out);
  // a without the keys of b.
  static void SubtractUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b,
                           CArray<UINT, UINT>& out);
  // The keys of b (a is replaced).
  static void ReplaceUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b,
                          CArray<UINT, UINT>& out);
};
