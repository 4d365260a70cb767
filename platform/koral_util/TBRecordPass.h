// TBRecordPass: a pass that loads many records of a source in turn (an
// output pass, an export), from its construction to its end. In between
// nothing changes the document, its results or its units, so a source may
// hold what its records read (a load case's rows) while CurrentFor names
// a pass over it, and must read afresh once the number it held them under
// is no longer current.
#pragma once

class CTBDataSrc;

class TBRecordPass {
 public:
  explicit TBRecordPass(const CTBDataSrc* pSrc);
  ~TBRecordPass();
  TBRecordPass(const TBRecordPass&) = delete;
  TBRecordPass& operator=(const TBRecordPass&) = delete;

  // The number of the pass under way over pSrc's records (each pass has
  // its own), 0 when none is.
  static unsigned CurrentFor(const CTBDataSrc* pSrc);

 private:
  const CTBDataSrc* m_pPrevSrc;
  unsigned m_nPrevPass;
};
