// CTBPostIndexRegistration: how a result table's source file tells the
// result view which result-table indexes (0-187) it fills. The file holds
// one file-level object naming its indexes and a maker that receives the
// index's constructor argument:
//
//   static CTBPostIndexRegistration s_index({0, 1}, [](int) -> CTBPostDS* { return new CTBPostDisp; });
//
// The list is made on first use, so the order of static initialisers does
// not matter. An object that goes away gives its indexes back to what was
// registered before it (a test may register a source for an index for its
// own lifetime). An index nobody registered has no maker: the view shows an
// empty grid under its caption.
#pragma once

#include <initializer_list>
#include <vector>

class CTBPostDS;

class CTBPostIndexRegistration {
 public:
  using Maker = CTBPostDS* (*)(int nArg);
  static constexpr int kIndexCount = 188;

  CTBPostIndexRegistration(const std::vector<int>& indexes, Maker pfnMake);
  ~CTBPostIndexRegistration();
  CTBPostIndexRegistration(const CTBPostIndexRegistration&) = delete;
  CTBPostIndexRegistration& operator=(const CTBPostIndexRegistration&) = delete;

  // The maker registered last for the index; null when none (or for an
  // index outside 0-187).
  static Maker Find(int nIndex);

 private:
  struct Slot {
    int nIndex;
    Maker pfnBefore;
  };
  std::vector<Slot> m_slots;
  Maker m_pfnMake;
};
