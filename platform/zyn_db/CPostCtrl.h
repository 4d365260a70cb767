// CPostCtrl: the result controller of a document. A reader answers the
// current selection (a combination record chosen by SelectLoadComb, the
// time-history case of SelectThlc, the mode of SelectMode); combinations
// are evaluated from the stored case results when read. Values are
// delivered in the document's current units.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CClassPLcom.h"
#include "CPostResults.h"

class CDBDoc;
class CDataBase;

struct T_DISP_D {
  double DX = 0, DY = 0, DZ = 0, RX = 0, RY = 0, RZ = 0;
  // Unit codes of the components (rotations in rad carry none).
  static constexpr int unit[6] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_NONE, DBU_NONE, DBU_NONE};
  DB_RECORD(T_DISP_D)
};
struct T_REAC_D {
  double FX = 0, FY = 0, FZ = 0, MX = 0, MY = 0, MZ = 0;
  DB_RECORD(T_REAC_D)
};
// Elastic-link forces: axial, shear y, shear z, torsion, moment y, moment z
// at the i end, then at the j end.
struct T_STEK_D {
  double dI[6] = {};
  double dJ[6] = {};
  DB_RECORD(T_STEK_D)
};

// One entry of the call log: a select or a read with its arguments and
// the selection it met.
struct CPostCall {
  std::string strCall;     // "SelectLoadComb", "GetDisp", ...
  UINT nKey = 0;           // node, link, case or mode
  int nSlots = 0;          // reads: bit 0 image 1, bit 1 image 2, bit 2 image 3
  BOOL bSelected = FALSE;  // a combination was selected
  UINT nCombNo = 0;        // the selected combination's number
  CString strComb;         // and its name
  UINT nThlc = 0;
  int nMode = 0;
  int nResult = 0;
};

class CPostCtrl;

// The linear time-history readers: for the case of SelectThlc, each
// non-null image gets the peaks (maximum, minimum, envelope) and the times
// of the peaks (sec); 0 without writing where there is no result.
class CThisInfo {
 public:
  explicit CThisInfo(CPostCtrl* pCtrl) : m_pCtrl(pCtrl) {}
  int GetDispWithTime(UINT nNode, T_DISP_D* pMax, T_DISP_D* pMin, T_DISP_D* pAll, T_DISP_D* pMaxT,
                      T_DISP_D* pMinT, T_DISP_D* pAllT);
  int GetVeloWithTime(UINT nNode, T_DISP_D* pMax, T_DISP_D* pMin, T_DISP_D* pAll, T_DISP_D* pMaxT,
                      T_DISP_D* pMinT, T_DISP_D* pAllT);
  int GetAcclWithTime(UINT nNode, T_DISP_D* pMax, T_DISP_D* pMin, T_DISP_D* pAll, T_DISP_D* pMaxT,
                      T_DISP_D* pMinT, T_DISP_D* pAllT);
  int GetRAcclWithTime(UINT nNode, T_DISP_D* pMax, T_DISP_D* pMin, T_DISP_D* pAll, T_DISP_D* pMaxT,
                       T_DISP_D* pMinT, T_DISP_D* pAllT);
  int GetReacWithTime(UINT nNode, T_REAC_D* pMax, T_REAC_D* pMin, T_REAC_D* pAll, T_REAC_D* pMaxT,
                      T_REAC_D* pMinT, T_REAC_D* pAllT);
  int GetElnkWithTime(UINT nLink, T_STEK_D* pMax, T_STEK_D* pMin, T_STEK_D* pAll, T_STEK_D* pMaxT,
                      T_STEK_D* pMinT, T_STEK_D* pAllT);

 private:
  CPostCtrl* m_pCtrl;
};

class CPostCtrl {
 public:
  explicit CPostCtrl(CDBDoc* pDoc);

  // Combination mode (1 while the tables read combinations) and the
  // pushover-step switch; the host and the tables set them.
  int m_nCombMode = 0;
  int m_nPOStepSwitch = 0;

  // The combination record of a load entry: its name, description and
  // number, and one component naming the case (a combination is copied).
  // 0 for an unknown load type or key; the record is then initialised.
  int MakeLoadComb(UINT nLoadType, UINT nLoadKey, T_PLCOM_D& comb);

  void SelectLoadComb(const T_PLCOM_D& comb, int n1, int n2);
  void SelectThlc(UINT nKey);
  void SelectMode(int nMode, int n1);
  int GetNumMode() const;
  int GetMaxStep_NL() const { return 0; }
  int GetMaxStep_PO() const { return 0; }

  // Fill each non-null image (1 maximum or single, 2 minimum, 3 envelope)
  // and return 1; 0 without writing when the selection has no result for
  // the key. Node 0 of GetReac is the sum over all supports.
  int GetDisp(UINT nNode, T_DISP_D* p1, T_DISP_D* p2, T_DISP_D* p3, int n = 0);
  int GetReac(UINT nNode, T_REAC_D* p1, T_REAC_D* p2, T_REAC_D* p3, int n = 0);
  int GetElnk(UINT nLink, T_STEK_D* p1, T_STEK_D* p2, T_STEK_D* p3, int n = 0);

  CThisInfo* GetThisInfo() { return &m_this; }

  // Tests: the call log (off until enabled) and injected failures of the
  // next n calls of a reader ("GetDisp", ...).
  void EnableCallLog(BOOL b) { m_bLog = b; }
  const std::vector<CPostCall>& GetCallLog() const { return m_log; }
  void ClearCallLog() { m_log.clear(); }
  void FailNext(const char* reader, int n = 1) { m_fail[reader] = n; }

  // The evaluated images of the selection for one row: per component the
  // maximum, minimum and envelope with times. FALSE when there is none.
  struct Image {
    DBPostRow row;
    double env[kDBPostMaxComp] = {};
    double tenv[kDBPostMaxComp] = {};
  };
  BOOL Evaluate(int nQuantity, UINT nKey, Image& img) const;
  // The same for the time-history case of SelectThlc alone.
  BOOL EvaluateThlc(int nQuantity, UINT nKey, Image& img) const;

 private:
  friend class CThisInfo;
  CDBDoc* m_pDoc;
  CThisInfo m_this{this};
  T_PLCOM_D m_comb;
  BOOL m_bCombSelected = FALSE;
  UINT m_nThlc = 0;
  int m_nMode = 0;
  BOOL m_bLog = FALSE;
  std::vector<CPostCall> m_log;
  std::map<std::string, int> m_fail;

  CDataBase* PostDB() const;
  const CPostResults* Results() const;
  bool Consume(const char* reader);
  void Log(const char* call, UINT nKey, int nSlots, int nResult);
  bool EvalComb(const T_PLCOM_D& comb, int nQuantity, UINT nKey, DBPostRow& out, int nDepth) const;
  bool EvalCase(int nType, UINT nCase, int nQuantity, UINT nKey, DBPostRow& out) const;
  // Reads the selection (bThlc: the time-history case) into up to six flat
  // images of n components: maximum, minimum, envelope, then their times.
  int Read(const char* reader, int nQuantity, UINT nKey, bool bThlc, double* p[6]);
  template <class Rec>
  int ReadInto(const char* reader, int nQuantity, UINT nKey, bool bThlc, Rec* const recs[6],
               void (*set)(Rec&, const double*));
};
