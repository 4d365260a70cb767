// CTBNlnk: the general links. One row per link: its number (the record key,
// given by the database), its two nodes, its property, its orientation type
// with the beta angle, and for links oriented globally the local-axis
// method with its angles, points or vectors. Only the cells the type and
// method use are enabled; the others show "0". Rows are ordered by link
// number, then the two node numbers.
#pragma once

#include "CClassNlnk.h"
#include "tables/model/boundaries/CTBLinkTable.h"

class CTBNlnk : public CTBLinkTable<CClassNlnk, T_NLNK_D> {
  DECLARE_DYNCREATE(CTBNlnk)
 public:
  enum {
    ID_NO = 0, ID_POINT1, ID_POINT2, ID_PROP, ID_TYPE, ID_BETA, ID_METHOD,
    ID_ANGLE = 7,      // X, Y, Z
    ID_POINTS = 10,    // P1 X .. P3 Z
    ID_VECTORS = 19,   // V1 X .. V2 Z
    ID_COUNT = 25
  };

  CTBNlnk();
  ~CTBNlnk() override;


 protected:
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnBufferWalked(CViewBuff* pBuff) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_NLNK_D& rec) override;
  // Detail views: the links with a node among the given ones.
  void KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& keys) override;

 private:
  BOOL m_bReload = FALSE;
};
