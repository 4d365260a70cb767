// CPostCtrl4Dgn: the design forces of the results (post table "pdsgn") as
// the member-force tables read them under a load combination: a concrete
// beam or wall beam in the beam form (eleven positions), a steel member as
// nine stations. A record is found by member, combination and value type
// (2, single, reads as 1). The result controller holds one for its
// document (CPostCtrl::GetDgnCtrl).
#pragma once

#include <cstddef>
#include <map>
#include <tuple>

#include "TDesignForce.h"

class CDBDoc;
class CClassPDsgn;

class CPostCtrl4Dgn {
 public:
  explicit CPostCtrl4Dgn(CDBDoc* pDoc) : m_pDoc(pDoc) {}

  // Whether the results hold design forces of that form at all.
  int IsConcreteDesignResultEnableBeam() { return HasForm(1); }
  int IsConcreteDesignResultEnableWBem() { return HasForm(2); }
  int IsSteelDesignForceEnable() { return HasForm(3); }
  int IsConcreteDesignForceEnable() { return HasForm(4); }
  int IsSrcDesignForceEnable() { return HasForm(5); }
  int IsConcreteDesignResultEnableBrace() { return HasForm(7); }

  // 1 with the record filled (validity word 1, one entry); 0 with the record
  // initialised when there is no such record.
  int GetBeamDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FBEM_TEMP_D& rec);
  int GetWBemDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FBEM_TEMP_D& rec);
  int GetSteelDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FSTL_D& rec);
  // The column forms: six positions (Bottom, M_1, M_2, Top, V1, V2).
  int GetColmDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec);
  int GetSrcColmDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec);
  int GetWallDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FWAL_TEMP_D& rec);
  int GetBrceDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec);

 private:
  CDBDoc* m_pDoc;
  // (member, combination, value type) -> record key, made again when the
  // table it was made from changes (another table object or count).
  std::map<std::tuple<UINT, UINT, int>, UINT> m_index;
  int m_forms = 0;  // bit f: a record of form f exists
  const void* m_pIndexed = nullptr;
  std::size_t m_nIndexed = 0;
  std::size_t m_nEpoch = 0;

  const CClassPDsgn* Table();
  int HasForm(int nForm) { return Table() && (m_forms >> nForm & 1); }
  const struct T_PDSGN_D* Find(UINT nMemb, UINT nLoad, int nValueType, int nForm);
  int ReadBeamForm(UINT nMemb, UINT nLoad, int nValueType, int nForm, T_FBEM_TEMP_D& rec);
  template <class Rec>
  int ReadColumnForm(UINT nMemb, UINT nLoad, int nValueType, int nForm, Rec& rec);
};
