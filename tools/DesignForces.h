// The design forces of the results: for every beam, sub-beam, transfer
// girder and wall beam of the post database and every load combination,
// derived from the stored member forces as the combination gives them
// (CPostCtrl), one record per member, combination and value type in the
// post table "pdsgn" (platform/zyn_db/CClassPDsgn.h).
//
// - Kind of a combination: 1 (serviceability) when every factor, in it and
//   in the combinations it names, is 1 and no case is lateral; else 13 when
//   a case is seismic (a static case of type E or EV, a spectrum or any
//   time history), 12 when one is wind (type W), 11 otherwise (gravity).
// - Value types: a combination with a maximum and a minimum side gets
//   records for 1, -1 and 0 (0 reading both sides); any other one record of
//   value type 1, which value type 2 reads.
// - At each station (i, 1/8 ... 7/8, j): N and T as the combination gives
//   them; M1 the hogging design moment (My < 0) and M2 the sagging one
//   (My > 0), 0 where that sign does not occur; V the shear (Vz) times
//   eta_vb, and V1, V2 the amplified end shears |V| at i and at j.
// - eta_vb = 1.3, 1.2, 1.1 for seismic grades 1 (and special grade 1), 2,
//   3 under kind 13 only, the structural grade of the member's material in
//   the seismic-grade record of its first part that has one; 1.0 otherwise.
// - Concrete members ("C") get beam records (wall beams form 2), steel
//   members ("S") steel records of nine stations (Vy as well, not
//   amplified); SRC members and wall members of codes 4 and 5 none.
//
// Before it writes, every record is checked against the analysis forces it
// came from (N, T exact, V = eta_vb x Vz, M1 <= 0 <= M2, each the moment of
// its sign, V1 and V2 the end shears); a failure refuses, naming the member.
// A rerun replaces the previous records with the same ones.
#pragma once

#include "CString.h"

class CDBDoc;

// Computes and stores the design forces of the document's results; the
// number of records written, or -1 with strError naming the place.
int ZynComputeDesignForces(CDBDoc& doc, CString& strError);
// The program: zyn-design-forces MODEL.json [-o OUT.json]; 0 on success.
int ZynDesignForcesMain(int argc, char** argv);
