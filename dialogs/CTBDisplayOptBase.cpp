#include "dialogs/CTBDisplayOptBase.h"

IMPLEMENT_DYNAMIC(CTBDisplayOptBase, CChildDialog)
