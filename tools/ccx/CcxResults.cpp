#include "CcxResults.h"
