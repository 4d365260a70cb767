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

#include "TDesignDeflection.h"
#include "TDesignForce.h"
#include "TDesignResult.h"
#include "TDesignResultColumns.h"
#include "TDesignSrc.h"
#include "TDesignSteel.h"

class CDBDoc;
class CClassPDsgn;
class CPostCtrl;
struct DBDesignRow;
class CPostDesignSteel;
class CPostDesignSrc;

class CPostCtrl4Dgn {
 public:
  explicit CPostCtrl4Dgn(CDBDoc* pDoc, CPostCtrl* pOwner = nullptr) : m_pDoc(pDoc), m_pOwner(pOwner) {}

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

  // The design results (CPostDesign.h), in the current units: 1 with the
  // record filled, 0 with it initialised when the member has no row of
  // that kind. The readers are logged and can be made to fail through the
  // owning CPostCtrl (EnableCallLog, FailNext), as its result readers.
  int GetMaxBeamElseFactors(UINT nMemb, T_RBEM_ELSE& rec, int n = 0);
  int GetMaxWBemElseFactors(UINT nMemb, T_RBEM_ELSE& rec);
  // Concrete columns, their joints, walls and walls as slabs
  // (CPostCtrl4DgnColumns.cpp): as the beam readers; the UINT outputs are
  // the combinations that govern the first pairs, the joint's two doubles
  // 0, its flag the correspondence of the centre lines.
  int GetMaxColmElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, UINT& nComb3, T_RCOL_ELSE& rec, int n = 0);
  int GetMaxNodeElseFactors(UINT nMemb, double& a, double& b, int& bCorrespond, double& Vjy, double& Vjz,
                            double& Fvjy, double& Fvjz);
  int GetMaxWallElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, T_RWAL_ELSE& rec, int n = 0);
  int ReadConcreteDesignResultWallSlab(UINT nMemb, int n, T_RSLB_D& rec);
  // The verdict: 1 when the member passes every check of its kind; 0 when
  // one fails, with flags[k] cleared for each failed check k (the others
  // untouched); 0 with the flags untouched for a member without a row.
  int IsOK(UINT nMemb, int* pFlags);
  // The steel design results (CPostDesignSteel.h), as the readers above: a
  // steel member's record, and a steel joint's fourteen flags and values
  // by its node (the member key, the text and the real are set to the
  // joint's column, empty and 0).
  int ReadSteelDesignResult(UINT nMemb, T_RSTL_D& rec, int n = 0);
  int GetStlNodeElseFactors(UINT nNode, UINT& nMemb, CString& text, double& d, int* pFlags, double* pValues);
  // An SRC column's maximum-check record (CPostCtrl4DgnSrc.cpp): as the
  // column reader; the UINT outputs the combinations of the first pairs.
  int GetMaxSrcColmElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, UINT& nComb3, T_RSRC_ELSE& rec, int n = 0);
  // The deflection checks (CPostCtrl4DgnDeflection.cpp): a concrete beam's
  // nine stations, a slab's deflection and allowable deflection (the two
  // integers select nothing); a steel beam's come with
  // ReadSteelDesignResult.
  int ReadConcreteDesignResultBeam(UINT nMemb, T_RBEM_D& rec, int n = 0);
  int ReadConcreteDesignResultSlab(UINT nMemb, int n1, int n2, T_RSLB_D& rec);

 private:
  CDBDoc* m_pDoc;
  CPostCtrl* m_pOwner;
  int ReadBeamKind(const char* reader, int nKind, UINT nMemb, T_RBEM_ELSE& rec);
  // The row of a kind for a reader, logged and failable; nullptr for none.
  const DBDesignRow* ReadRow(const char* reader, int nKind, UINT nMemb);
  // The row's values of its kind's pairs, in the current units.
  void RowValues(const DBDesignRow& row, int nKind, double* out) const;
  const DBDesignRow* DesignRow(int nKind, UINT nMemb) const;
  const CPostDesignSteel* SteelRows() const;
  const CPostDesignSrc* SrcRows() const;
  // Fills the steel record's deflection fields from the member's
  // "steelServ" row; whether it has one.
  bool FillSteelDeflection(UINT nMemb, T_RSTL_D& rec) const;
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
