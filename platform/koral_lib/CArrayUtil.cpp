/*
 * Each set operation copies its inputs into sorted vectors, merges them into a third and moves
 * that into out. Since out is written last, it may be the same array as a or b.
 */
#include "CArrayUtil.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// The standard set algorithms need sorted ranges and would carry repeated keys into the result, so
// both are dealt with here: {3, 1, 3} becomes {1, 3}.
std::vector<UINT> Sorted(const CArray<UINT, UINT>& a) {
  std::vector<UINT> v(a.begin(), a.end());
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}
void Store(std::vector<UINT>&& v, CArray<UINT, UINT>& out) { out.vec() = std::move(v); }
}  // namespace

void CArrayUtil::UnionUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b, CArray<UINT, UINT>& out) {
  std::vector<UINT> x = Sorted(a), y = Sorted(b), r;
  std::set_union(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(r));
  Store(std::move(r), out);
}

void CArrayUtil::IntersectUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b,
                               CArray<UINT, UINT>& out) {
  std::vector<UINT> x = Sorted(a), y = Sorted(b), r;
  std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(r));
  Store(std::move(r), out);
}

void CArrayUtil::SubtractUINT(const CArray<UINT, UINT>& a, const CArray<UINT, UINT>& b,
                              CArray<UINT, UINT>& out) {
  std::vector<UINT> x = Sorted(a), y = Sorted(b), r;
  // {5, 2, 5, 9} without {9} gives {2, 5}.
  std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(r));
  Store(std::move(r), out);
}

void CArrayUtil::ReplaceUINT(const CArray<UINT, UINT>&, const CArray<UINT, UINT>& b, CArray<UINT, UINT>& out) {
  Store(Sorted(b), out);
}
