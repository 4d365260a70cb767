// The deflection checks of the design tool (tools/ccx/README.md
// "Deflections" states each formula and constant): the "beamServ",
// "steelServ" and "slab" rows of the results' "design" block
// (platform/zyn_db/CPostDesignDeflection.h) and the slabs' clear spans
// (post table "pslab"), under every serviceability combination (the design
// force tool's kind 1: every factor 1, no lateral case). Units kN and m.
#pragma once

#include <vector>

#include "CString.h"
#include "DBTypes.h"

class CDBDoc;
class CPostDesignDeflection;

// The downward deflection at x of a simply supported span L from its end
// moments (sagging positive) and a uniform downward load w:
// x (L - x) (Mi (2L - x) + Mj (L + x)) / (6 EI L) + w x (L^3 - 2 L x^2 + x^3) / (24 EI).
double ZynBeamDeflection(double x, double L, double Mi, double Mj, double w, double EI);
// The coefficient alpha of the mid-panel deflection alpha q lx^4 / D of a
// panel with four fixed edges, by its aspect ratio ly / lx (at least 1),
// interpolated in the stated table.
double ZynFixedPanelAlpha(double dRatio);
// A slab's mid-panel deflection: alpha q lx^4 / D with
// D = 0.5 E t^3 / (12 (1 - nu^2)); lx <= ly its clear spans.
double ZynSlabDeflection(double q, double lx, double ly, double t, double E, double nu);

// Computes the rows of every concrete and steel beam and sub-beam (201,
// 205) and every slab (301) into out and the slabs' clear spans into the
// post table; the number of rows, or -1 with strError naming the member.
// bAsPrinted stores seven significant digits.
int ZynDesignDeflections(CDBDoc& doc, CPostDesignDeflection& out, CString& strError, bool bAsPrinted);
