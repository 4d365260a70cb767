/*
 * Registers the two hinge tables and builds each on its own registration, initialising the
 * settings record before the view can overwrite it.
 */
#include "tables/model/placeholders/CTBHingePlaceholders.h"

TB_TABLE_REGISTRATION(CTBPhgeMUL, s_regPhgeMUL, &CTBPlaceholderTable::PrefInfo);
TB_TABLE_REGISTRATION(CTBIeheMUL, s_regIeheMUL, &CTBPlaceholderTable::PrefInfo);

IMPLEMENT_DYNCREATE(CTBPhgeMUL, CTBPlaceholderTable)
IMPLEMENT_DYNCREATE(CTBIeheMUL, CTBPlaceholderTable)

CTBPhgeMUL::CTBPhgeMUL() : CTBHingePlaceholder(&s_regPhgeMUL) { m_TableParam.Initialize(); }
CTBIeheMUL::CTBIeheMUL() : CTBHingePlaceholder(&s_regIeheMUL) { m_TableParam.Initialize(); }
