// DB_CData and CDataT: a {key, record} pair, the wrapper that update-buffer
// images are copied into. CDataXxxx of every data type derives from CDataT.
#pragma once

#include <any>

#include "CUnitCtrl.h"
#include "DBRecordVisit.h"

class DB_CData {
 public:
  DB_CData() = default;
  explicit DB_CData(UINT nKey) : m_nKey(nKey) {}
  virtual ~DB_CData() = default;

  UINT GetKey() const { return m_nKey; }
  void SetKey(UINT nKey) { m_nKey = nKey; }

  // Takes key and record from an image of the update buffer. FALSE when the
  // image holds another data type (the wrapper is then left unchanged).
  virtual BOOL SetFromImage(UINT nKey, const std::any& image) = 0;
  // Converts the record from the previous to the current unit system.
  virtual void ConvertUnitPrev(CUnitCtrl* pUnitCtrl) = 0;

  UINT m_nKey = 0;
};

template <class Rec>
class CDataT : public DB_CData {
 public:
  using RecordType = Rec;
  CDataT() { m_Data.Initialize(); }
  CDataT(UINT nKey, const Rec& rec) : DB_CData(nKey), m_Data(rec) {}

  Rec& GetData() { return m_Data; }
  const Rec& GetData() const { return m_Data; }
  void SetData(const Rec& rec) { m_Data = rec; }
  void Set(UINT nKey, const Rec& rec) { m_nKey = nKey; m_Data = rec; }

  BOOL SetFromImage(UINT nKey, const std::any& image) override {
    const Rec* p = std::any_cast<Rec>(&image);
    if (!p) return FALSE;
    m_nKey = nKey;
    m_Data = *p;
    return TRUE;
  }
  void ConvertUnitPrev(CUnitCtrl* pUnitCtrl) override {
    if (!pUnitCtrl) return;
    DBConvertUnits(m_Data, [pUnitCtrl](int nCode) { return pUnitCtrl->GetFactorPrev(nCode); });
  }

  Rec m_Data;
};

// Declares the wrapper CDataXxxx of a record type.
#define DB_DATA_WRAPPER(Xxxx, Rec)                     \
  class CData##Xxxx : public CDataT<Rec> {             \
   public:                                             \
    using CDataT<Rec>::CDataT;                         \
  };
