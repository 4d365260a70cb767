// CViewBuffDecoder: reads the update buffer as events of one table class.
// The buffer stores a modification as two entries, MFD (new key and image)
// directly followed by MFS (old key and image); the decoder pairs them, so
// a reader sees each record as added, removed or changed (old -> new) and
// never holds an entry across the loop itself.
//
// Entries of other classes, and entries whose image is not a Rec, are
// skipped. An MFS without its MFD reads as the removal of the old image; an
// MFD without its MFS is dropped (the database never writes either).
#pragma once

#include "CViewBuff.h"
#include "DBTypes.h"

template <class Rec>
struct TViewBuffEvent {
  enum Kind { ADDED, REMOVED, CHANGED };
  Kind nKind;
  // The record before the transaction: set for REMOVED and CHANGED.
  UINT nOldKey = 0;
  const Rec* pOld = nullptr;
  // The record after it: set for ADDED and CHANGED.
  UINT nNewKey = 0;
  const Rec* pNew = nullptr;
};

class CViewBuffDecoder {
 public:
  // Calls f(const TViewBuffEvent<Rec>&) for every event of class nClassID,
  // in buffer order.
  template <class Rec, class F>
  static void ForEach(const CViewBuff* pBuff, int nClassID, F&& f) {
    if (!pBuff) return;
    const int nBase = nClassID * 10;
    const Rec* pHeld = nullptr;
    UINT nHeldKey = 0;
    for (int i = 0; i < pBuff->GetCount(); ++i) {
      const CViewBuff::Entry& e = pBuff->GetAt(i);
      if (e.nCode <= nBase || e.nCode > nBase + DBUR_MFS) continue;
      const Rec* pImage = std::any_cast<Rec>(&e.image);
      if (!pImage) continue;
      TViewBuffEvent<Rec> ev{TViewBuffEvent<Rec>::ADDED};
      switch (e.nCode - nBase) {
        case DBUR_ADD:
          ev.nNewKey = e.nKey;
          ev.pNew = pImage;
          break;
        case DBUR_DEL:
          ev.nKind = TViewBuffEvent<Rec>::REMOVED;
          ev.nOldKey = e.nKey;
          ev.pOld = pImage;
          break;
        case DBUR_MFD:
          nHeldKey = e.nKey;
          pHeld = pImage;
          continue;
        default:  // DBUR_MFS
          ev.nKind = pHeld ? TViewBuffEvent<Rec>::CHANGED : TViewBuffEvent<Rec>::REMOVED;
          ev.nOldKey = e.nKey;
          ev.pOld = pImage;
          ev.nNewKey = nHeldKey;
          ev.pNew = pHeld;
          pHeld = nullptr;
          nHeldKey = 0;
          break;
      }
      f(ev);
    }
  }

  // TRUE when the buffer holds an entry of the class (any update kind).
  static BOOL HasClass(const CViewBuff* pBuff, int nClassID) {
    if (!pBuff) return FALSE;
    for (int k = DBUR_ADD; k <= DBUR_MFS; ++k)
      if (pBuff->HasCode(nClassID * 10 + k)) return TRUE;
    return FALSE;
  }
};
