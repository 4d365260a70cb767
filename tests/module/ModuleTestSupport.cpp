/*
 * Makes the test view creatable by runtime class and extends its context menu.
 */
#include "ModuleTestSupport.h"

#include "CMenu.h"

IMPLEMENT_DYNCREATE(CFrameTestView, CTBCommonView)

void CFrameTestView::CustomizeContextMenu(CMenu* pMenu) {
  if (nCustomItem) pMenu->AppendMenu(MF_STRING, nCustomItem, "custom");
}
