// CNumericOptimizer: number lists as compact texts and back.
//
// One grammar serves the writer and every reader:
//   - items are separated by single blanks;
//   - an item is `a`, `a-b` (every number from a to b) or `a-b:s` (from a to
//     b in steps of s); a <= b, s >= 1; numbers are non-negative decimals.
// StrCpyRemoveSpace brings a typed text into that form (trims, collapses runs
// of blanks and tabs, drops blanks next to '-' and ':'), so a reader may take
// "number, one character, number, one character, step" from each item.
#pragma once

#include <cstddef>
#include <vector>

#include "CArray.h"

class CNumericOptimizer {
 public:
  struct Range {
    long long first;
    long long last;
    long long step;
    bool Contains(long long v) const { return v >= first && v <= last && (v - first) % step == 0; }
  };

  // Normalises src into dst as described above. FALSE (dst emptied) when src
  // holds a character other than digits, blanks, tabs, '-' and ':'.
  static BOOL StrCpyRemoveSpace(CString& dst, LPCSTR src);

  // The items of a normalised text. FALSE when an item is malformed
  // (malformed items are left out of ranges).
  static BOOL ParseRanges(LPCSTR text, std::vector<Range>& ranges);

  // Compact texts. Optimize and OptimizeUnsortedArray sort and drop
  // duplicates first; OptimizeSortedArray expects ascending numbers (it sorts
  // anyway, so a wrong order costs time only). Runs of consecutive numbers
  // become `a-b`, runs of three or more with one larger step `a-b:s`.
  static CString Optimize(const CArray<UINT, UINT>& nums);
  static CString Optimize(const CArray<int, int>& nums);
  static CString OptimizeSortedArray(const CArray<UINT, UINT>& nums);
  static CString OptimizeSortedArray(const CArray<int, int>& nums);
  static CString OptimizeUnsortedArray(const CArray<UINT, UINT>& nums);
  static CString OptimizeUnsortedArray(const CArray<int, int>& nums);

  // The keys of allKeys that the text names, in the order of allKeys. Ranges
  // are tested, never expanded, so "1-4000000000" costs one pass over
  // allKeys. FALSE when the text is not a number list (result then empty).
  static BOOL SelectNumByStr(LPCSTR text, const CArray<UINT, UINT>& allKeys, CArray<UINT, UINT>& result);

  // Every number the text names, in text order. FALSE for a malformed text
  // or when more than nMax numbers would result (nothing is returned then).
  static BOOL ExpandNumbers(LPCSTR text, CArray<UINT, UINT>& result, size_t nMax = 10000000);
};

// A bucket count for a hash map that will hold about n entries (a prime
// near 1.2 n). Affects speed only.
UINT GF_GetHashSizeByCount(int n);
