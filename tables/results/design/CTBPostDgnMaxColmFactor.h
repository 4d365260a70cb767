// CTBPostDgnMaxColmFactor: the concrete columns (101) that fail a design
// check (result-table index 169): the axial-compression ratio, the
// reinforcement ratios (total, about y and about z), the oblique-section
// shears, and the beam-column joint at the column's top (its shears
// against the capacity, whether the centre lines correspond), each with
// its limit. The direction ratios show "-" for pipe ("P") and round
// ("SR") sections; the joint's fields "-" for a column without a joint
// result. "-" cells are never painted.
#pragma once

#include "TDesignResultColumns.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

class CTBPostDgnMaxColmFactor : public CTBPostDgnMaxDS {
 public:
  CTBPostDgnMaxColmFactor();
  void GetRecordTexts(CString* pTexts) override;
  BOOL GetRecordNumber(int nField, double& d) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  const T_RCOL_ELSE& GetResult() const { return m_rec; }
  const CString& GetSectShape() const { return m_strShape; }
  // Whether the direction ratios of a section shape are blanked.
  static bool BlanksDirections(const CString& shape) { return shape == "P" || shape == "SR"; }

 protected:
  int ReadResult(UINT nMemb) override;
  void InitResult() override;
  double CheckValue(int nField) const override;

  T_RCOL_ELSE m_rec;
  // The current column's section shape (empty when it cannot be read).
  CString m_strShape;
  // The joint of the record whose texts were asked last.
  T_RNOD_D m_node;
  int m_bNode = 0;
};
