// CTBFrsf: the member stiffness scale factors. One row per factor record:
// the member (shown and typed by its number, stored by its key), the
// member's type and story for information, and the seven factors A, Vy, Vz,
// My, Mz, T and W. Only frame members carry factors. Rows are kept in
// member-number order.
#pragma once

#include "CClassFrsf.h"
#include "CClassMemb.h"
#include "framework/CTBMemberKeyed.h"
#include "framework/CTBRecordTable.h"

class CTBFrsf : public CTBMemberKeyed<CTBRecordTable<CClassFrsf, T_FRSF_D>> {
  DECLARE_DYNCREATE(CTBFrsf)
 public:
  enum { ID_MEMBER = 0, ID_TYPE, ID_STORY, ID_A, ID_VY, ID_VZ, ID_MY, ID_MZ, ID_T, ID_W, ID_COUNT };

  CTBFrsf();
  ~CTBFrsf() override;


  // The member table of the current document's model database.
  CClassMemb* Memb();
  // The member key of a typed number (0 for none).
  UINT MembKeyOfText(const CString& strNo);
  // The member number shown for a key: the member's, or the number of a
  // member this update deleted; 0 when neither; empty for key 0.
  CString MemberText(UINT nKey);

  BOOL ModifyRecord(ROWCOL nRow) override;
  // Rows name their records by member number.
  UINT KeyOfKeyText(const CString& strKeyText) override { return MembKeyOfText(strKeyText); }
  BOOL DeleteRecords(CRowColArray& rows) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL OnCanceledModify() override;
};
