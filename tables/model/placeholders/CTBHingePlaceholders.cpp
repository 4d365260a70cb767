#include "tables/model/placeholders/CTBHingePlaceholders.h"

#include "framework/CTBTableRegistration.h"

static CTBTableRegistration s_regPhgeFEMA("phge_f", &CTBPlaceholderTable::PrefInfo);
static CTBTableRegistration s_regPhgeMUL("phge_m", &CTBPlaceholderTable::PrefInfo);
static CTBTableRegistration s_regIeheMUL("iehe_m", &CTBPlaceholderTable::PrefInfo);

IMPLEMENT_DYNCREATE(CTBPhgeFEMA, CTBPlaceholderTable)
IMPLEMENT_DYNCREATE(CTBPhgeMUL, CTBPlaceholderTable)
IMPLEMENT_DYNCREATE(CTBIeheMUL, CTBPlaceholderTable)

CTBPhgeFEMA::CTBPhgeFEMA() : CTBHingePlaceholder(&s_regPhgeFEMA) { m_TableParam.Initialize(); }
CTBPhgeMUL::CTBPhgeMUL() : CTBHingePlaceholder(&s_regPhgeMUL) { m_TableParam.Initialize(); }
CTBIeheMUL::CTBIeheMUL() : CTBHingePlaceholder(&s_regIeheMUL) { m_TableParam.Initialize(); }
