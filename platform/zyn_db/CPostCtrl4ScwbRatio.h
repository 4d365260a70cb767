// CPostCtrl4ScwbRatio: the strong-column-weak-beam results as the result
// tables read them (the "scwb" rows of the results' "design" block,
// CPostDesignSrc), and CSCWBRatio, the allowable column-to-beam ratio of
// the model. The result controller holds one reader for its document
// (CPostCtrl::GetScwbCtrl); its reads are logged and can be made to fail
// through the owning CPostCtrl, as its other readers.
#pragma once

#include "CArray.h"
#include "DBTypes.h"
#include "TDesignSrc.h"

class CDBDoc;
class CDataBase;
class CPostCtrl;

class CPostCtrl4ScwbRatio {
 public:
  explicit CPostCtrl4ScwbRatio(CDBDoc* pDoc, CPostCtrl* pOwner = nullptr) : m_pDoc(pDoc), m_pOwner(pOwner) {}
  // The candidate joints: the top node of every concrete column (post
  // member type 101 of material "C"), ascending, each once.
  void GetPNodeKeyListSwcb(CArray<UINT>& keys);
  // 1 when the node has a check result.
  int IsExistScwbResult(UINT nNode);
  // 1 with the node's result in the current units; 0 with the record
  // initialised when it has none.
  int ReadScwbRatioCon(UINT nNode, T_RCBC_D& rec);

 private:
  CDBDoc* m_pDoc;
  CPostCtrl* m_pOwner;
};

// The allowable ratio eta_c of the sum of the columns' to the sum of the
// beams' flexural strengths at a joint: 1.4, 1.2 or 1.1 for the strictest
// seismic grade (1, 2 or 3) of the model's concrete column parts; 1.0 when
// no part has a grade of 1 to 3. The default constructor reads the current
// document's model (CDBDoc::m_pDBDoc).
class CSCWBRatio {
 public:
  CSCWBRatio();
  explicit CSCWBRatio(const CDataBase* pModel) : m_pModel(pModel) {}
  double Get_Etac() const;
  // The strictest grade (1-4) of the concrete column parts; 0 for none.
  int StrictestGrade() const;

 private:
  const CDataBase* m_pModel = nullptr;
};
