// Slab-load types as a saved row meets them: which type a row's dead and
// live load pair gets, and the name of a type the row makes. Pure: the
// types come in as a list, nothing is read from or written to a database.
//
// - A pair equal to a type's loads (exactly, no tolerance) gets that type;
//   of several such types the last in key order.
// - Any other pair makes a new type with the next free generated name, and
//   the row gets it. Whatever the row named is not kept: a pair is never
//   stored without its type.
// - A load cell that still shows what the table writes for the named
//   type's load ("%.15g", or "%.13g" as a chosen type fills it in) reads as
//   that load exactly, so saving an unchanged row finds its own type.
//
// A resolver keeps the new types it made (keys following the given next
// key), so the rows of one paste that carry the same new pair share one.
#pragma once

#include <vector>

#include "CString.h"
#include "afxtypes.h"

struct STBSlabLoadType {
  UINT nKey = 0;
  CString strName;
  double dDL = 0.0;
  double dLL = 0.0;
};

namespace TBSlabLoadTypes {

// The text the table writes for a load ("%.15g"), and the shorter one a
// chosen type fills in ("%.13g").
CString LoadText(double d);
CString ChosenLoadText(double d);
// The load a cell text gives: the named type's own value when the text is
// either of its texts, else the number the text reads as.
double ReadLoad(const CString& text, const double* pNamedValue);
// base + n for the smallest n >= 1 that no name in the list takes.
CString NewTypeName(const CString& base, const std::vector<STBSlabLoadType>& types);

}  // namespace TBSlabLoadTypes

class CTBSlabLoadTypeResolver {
 public:
  // types: the stored types in key order; nNewKey: the key the next added
  // type gets; base: the generated names' stem.
  CTBSlabLoadTypeResolver(std::vector<STBSlabLoadType> types, UINT nNewKey, CString base);

  struct Result {
    UINT nKey = 0;        // the type the row gets
    double dDL = 0.0;     // the loads the row stores
    double dLL = 0.0;
    BOOL bNew = FALSE;    // the type is one this resolver made
  };
  // A row's TypeName, DL and LL texts.
  Result Resolve(const CString& strName, const CString& strDL, const CString& strLL);

  // The types made so far, in key order.
  std::vector<STBSlabLoadType> NewTypes() const;

 private:
  std::vector<STBSlabLoadType> m_types;   // stored, then made
  size_t m_nStored;
  UINT m_nNewKey;
  CString m_base;
};
