// CDBHint: the object of a transaction's update hint (hint 3). It names the
// database whose update buffer carries the change; CMDBCtrl::GetDB resolves
// the number.
#pragma once

#include "DBTypes.h"

class CDBHint : public CObject {
  DECLARE_DYNAMIC(CDBHint)
 public:
  explicit CDBHint(int nDB = 0) : m_nDB(nDB) {}
  int GetDBIndex() const { return m_nDB; }
  int m_nDB;
};

// The object of hint 38: the finishing message ("FINISH_CHECKING", ...).
class CDBFinishHint : public CObject {
  DECLARE_DYNAMIC(CDBFinishHint)
 public:
  explicit CDBFinishHint(const char* text = "") : m_strText(text) {}
  CString m_strText;
};
