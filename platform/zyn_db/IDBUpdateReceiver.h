// Receives every update hint of the document besides its views (the update
// connectors of docking panes and edit grids).
#pragma once

#include "DBTypes.h"

class IDBUpdateReceiver {
 public:
  virtual ~IDBUpdateReceiver() = default;
  virtual void OnDBUpdate(CView* pSender, LPARAM lHint, CObject* pHint) = 0;
};
