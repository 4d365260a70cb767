#include "dialogs/CTBSetIeheDlg.h"
#include "dialogs/CTBSetPhgeDlg.h"

IMPLEMENT_DYNAMIC(CTBSetPhgeDlg, CTBSetHingeDlgBase)
IMPLEMENT_DYNAMIC(CTBSetIeheDlg, CTBSetHingeDlgBase)
