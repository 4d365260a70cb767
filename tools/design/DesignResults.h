// The design results of the results: every concrete beam, transfer girder
// and sub-beam (member types 201, 204, 205) and every concrete wall beam
// (210) of the post database checked against the design forces the design
// force tool stored (tools/DesignForces.h, read through CPostCtrl4Dgn; never
// recomputed), one row per member in the results' "design" block (kinds
// "beam" and "wbeam", platform/zyn_db/CPostDesign.h).
//
// Rectangular b x h sections (the member's section, shape "SB": h its
// first dimension, b its second), no compression steel, one bar grade:
// - h0 = h - 0.04 m; fc and ft the strengths of the member's applied
//   material; fy = 360 MPa; alpha1 = 1.0; xi_b = 0.518;
// - x = h0 - sqrt(h0^2 - 2M / (alpha1 fc b)), x = h0 when the root is
//   negative; X = x, X_g = xi_b h0;
// - Rs = alpha1 fc x / (fy h0) (As / (b h0)), Rsmax = 0.025;
// - V the design shear, V_g = 0.25 fc b h0; a wall beam with L <= 2.5 h is
//   a deep coupling beam, under an earthquake combination V_g =
//   0.15 fc b h0 / 0.85 (gamma_RE);
// - v_t = V / (b h0) + T / (0.8 Wt), Wt = b^2 (3h - b) / 6; v_t_g = 0.25 fc;
// - B = L / h (the member's length), B_g = 20.
// M is the larger of the hogging and sagging design moments at a station
// (i, 1/8 ... 7/8, j), V and T the design shear and torsion at a station or
// an end. Every combination but envelopes is a design combination, each of
// its value types read; each pair keeps the station and combination of its
// largest value / limit (the first of equal ones), and names that
// combination (B none). Flag k is 0 exactly when value k exceeds limit k.
// A member with no design-force record at all gets no row.
//
// Before it stores, every row is checked (finite values, X_g = xi_b h0,
// V_g as above, Rs fy h0 = alpha1 fc X, x <= h0, the flags as the
// pairs give them); a failure, or a member the tool cannot design (no
// model member, no rectangular section, no concrete strengths), refuses
// naming the member. A rerun writes the same rows. The steel members'
// rows come from DesignSteel.h.
#pragma once

#include "CString.h"
#include <nlohmann/json.hpp>

class CDBDoc;

// The checks of one rectangular section b x h (m) of concrete strength fc
// (kN/m2) under a design moment M (kNm), shear V (kN) and torsion T (kNm),
// by the formulas above: X, its limit, Rs, its limit, V_g, v_t, v_t_g.
struct ZynBeamCheck {
  double x = 0, x_g = 0, rs = 0, rs_max = 0, v_g = 0, v_t = 0, v_t_g = 0;
};
ZynBeamCheck ZynCheckBeamSection(double b, double h, double fc, double M, double V, double T);

// Computes and stores the design results of the document's results; the
// number of rows written, or -1 with strError naming the place. bAsPrinted
// stores the values to seven significant digits (the sample file), the
// flags made from the stored values.
int ZynComputeDesignResults(CDBDoc& doc, CString& strError, bool bAsPrinted = false);
// The program: zyn-design MODEL.json [-o OUT.json]; 0 on success.
int ZynDesignMain(int argc, char** argv);
