#include "CTBDisplayOptBase.h"

IMPLEMENT_DYNAMIC(CTBDisplayOptBase, CChildDialog)
