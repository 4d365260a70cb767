#include "CTBSetIeheDlg.h"
#include "CTBSetPhgeDlg.h"

IMPLEMENT_DYNAMIC(CTBSetPhgeDlg, CTBSetHingeDlgBase)
IMPLEMENT_DYNAMIC(CTBSetIeheDlg, CTBSetHingeDlgBase)
