// CMapEx: the hash map the tables use as int->int, UINT->int and
// CString->int (with LPCSTR key arguments). A thin subclass of CMap; the
// bucket count given to InitHashTable affects speed only.
#pragma once

#include "CMap.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMapEx : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> {
 public:
  explicit CMapEx(int nBlockSize = 10) : CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>(nBlockSize) {}
};
