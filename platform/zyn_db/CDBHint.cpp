#include "CDBHint.h"

IMPLEMENT_DYNAMIC(CDBHint, CObject)
IMPLEMENT_DYNAMIC(CDBFinishHint, CObject)
