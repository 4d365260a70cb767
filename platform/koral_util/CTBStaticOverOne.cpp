#include "CTBStaticOverOne.h"

#include "CGXGridCore.h"

GRID_IMPLEMENT_CONTROL(CTBStaticOverOne, CGXStatic)

CTBStaticOverOne* CTBStaticOverOne::Initialize(CGXGridCore* pGrid) {
  if (!pGrid) return nullptr;
  if (auto* p = dynamic_cast<CTBStaticOverOne*>(pGrid->GetRegisteredControl(GX_IDS_CTRL_STATIC_OVERONE))) return p;
  auto* p = new CTBStaticOverOne(pGrid);
  pGrid->RegisterControl(GX_IDS_CTRL_STATIC_OVERONE, p);
  return p;
}
