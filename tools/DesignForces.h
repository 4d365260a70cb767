// The design forces of the results: for every beam, sub-beam, transfer
// girder, wall beam, column, wall panel and brace of the post database and
// every load combination, derived from the stored member forces as the
// combination gives them (CPostCtrl), one record per member, combination
// and value type in the post table "pdsgn" (platform/zyn_db/CClassPDsgn.h).
//
// - Kind of a combination: 1 (serviceability) when every factor, in it and
//   in the combinations it names, is 1 and no case is lateral; else 13 when
//   a case is seismic (a static case of type E or EV, a spectrum or any
//   time history), 12 when one is wind (type W), 11 otherwise (gravity).
// - Value types: a combination with a maximum and a minimum side gets
//   records for 1, -1 and 0 (0 reading both sides); any other one record of
//   value type 1, which value type 2 reads.
// - At each station (i, 1/8 ... 7/8, j): N and T as the combination gives
//   them; M1 the hogging design moment (My > 0, tension at the top: the
//   stored moments' sign, tools/ccx/README.md) and M2 the sagging one
//   (My < 0), 0 where that sign does not occur; V the shear (Vz) times
//   eta_vb, and V1, V2 the amplified end shears |V| at i and at j.
// - An envelope (a combination of component-wise maxima and minima) is no
//   combination of its own: its records are the envelope of its
//   components' records, each component selected alone and amplified as
//   its own kind asks (the larger value of each on the maximum side, the
//   smaller on the minimum side, the larger magnitude on the side reading
//   both), their end shears |V| of the end positions; its kind stays its
//   own.
// - eta_vb = 1.3, 1.2, 1.1 for seismic grades 1 (and special grade 1), 2,
//   3 under kind 13 only, the structural grade of the member's material in
//   the seismic-grade record of its first part that has one; 1.0 otherwise.
// - Concrete members ("C") get beam records (wall beams form 2), steel
//   members ("S") steel records of nine stations (Vy as well, not
//   amplified); SRC members and wall members of codes 4 and 5 none.
// - Columns (101), wall panels (209) and braces (206) get the column form:
//   Bottom, M_1, M_2, Top (a brace's ends i and j at Bottom and Top, a
//   section the member does not have left 0), then V1 and V2, the
//   amplified end shears |Vy|, |Vz| at Bottom and Top. N and T as the
//   combination gives them. Under kind 13 a column's shears and moments
//   times eta_c = 1.4, 1.2, 1.1 and a wall panel's shears times
//   eta_vw = 1.6, 1.4, 1.2 for grades 1 (and special grade 1), 2, 3; braces
//   as analysed. Concrete columns form 4, SRC columns form 5, wall panels
//   (any material; none for codes 4 and 5) form 6, concrete braces form 7;
//   steel columns and braces steel records whose first six stations are
//   these positions (not amplified); SRC braces none. A value type reads
//   one image: the maximum, the minimum or the envelope.
// - A concrete beam's or sub-beam's (201, 205) MRFT redistributes its
//   gravity moments before the combination's shares are added: the
//   gravity share (the static cases of type D and L with their factors,
//   named combinations followed) gives up (1 - MRFT) of its hogging moment
//   at the ends of its span (dMi, dMj), and every station at x of the
//   span's length L takes dMi (1 - x/L) + dMj x/L off My (the span's
//   statics: its sagging moments grow by as much); the earthquake and wind
//   shares are added unreduced. A span runs between the supports the beam
//   line has: a girder split into members where a sub-beam frames in (a
//   node where only the two in-line members of its type, sub-beams and
//   slabs meet, without a support) is one span, each end reduced by its
//   own member's MRFT. The check proves each image is its analysis image
//   less that line.
// - The model's design parameters of the member's first part that has a
//   record then scale a record (a factor not above 0 changes nothing):
//   a concrete beam's or sub-beam's TRFT the torsion everywhere; the beam force-adjustment
//   factor (201, 204, 205) the moments and shears; the column and wall
//   factors (101, 209; the first and the second table multiplied) the
//   axial force, the moments and the shears each names ("allForces" all
//   three). Serviceability records take them as well.
//
// Before it writes, every record is checked against the analysis forces it
// came from (N, T exact, V = eta_vb x Vz, M2 <= 0 <= M1, each the moment of
// its sign, V1 and V2 the end shears; in the column form each shear and
// moment eta times its analysis value), then against the factors above;
// a failure refuses, naming the member.
// A rerun replaces the previous records with the same ones.
#pragma once

#include "CString.h"
#include "DBTypes.h"

class CDBDoc;
class CDataBase;
class CClassMemb;
class CClassPrel;
class CClassPLcom;
class CClassPStld;

// The kind of a combination as above (0 for a missing key); the deflection
// checks of the design tool read the serviceability ones (kind 1).
int ZynCombinationKind(const CClassPLcom& lcom, const CClassPStld& stld, UINT nKey);

// The structural seismic grade (1-4; 0 none) of the member's material in
// the seismic-grade record of its first part that has one; special grade 1
// counts as grade 1.
int ZynSeismicGrade(CDataBase* pModel, UINT nMembNo, const CString& strMatl);
// The record of the model member's (by number) first part that has one in
// the part-keyed table Class of the model database; null when none does.
template <class Class, class DB>
const auto* ZynFirstPartRecord(DB* pModel, UINT nMembNo) {
  const auto* memb = pModel ? pModel->template Get<CClassMemb>() : nullptr;
  const auto* prel = pModel ? pModel->template Get<CClassPrel>() : nullptr;
  const Class* table = pModel ? pModel->template Get<Class>() : nullptr;
  decltype(table->Find(0u)) found = nullptr;
  const UINT nKey = memb && prel && table ? memb->GetMembKeyByNo(nMembNo) : 0;
  if (!nKey) return found;
  for (UINT nPart : prel->GetKeysOfMemb(nKey))
    if ((found = table->Find(nPart))) break;
  return found;
}

// Whether the post combination holds an earthquake case (of type E or EV, a
// spectrum or a time history), itself or through the combinations it names.
bool ZynIsQuakeComb(CDataBase* pPost, UINT nComb);

// Computes and stores the design forces of the document's results; the
// number of records written, or -1 with strError naming the place.
// bAsPrinted stores the values to the seven significant digits the solver
// prints (the sample file); otherwise as computed.
int ZynComputeDesignForces(CDBDoc& doc, CString& strError, bool bAsPrinted = false);
// The program: zyn-design-forces MODEL.json [-o OUT.json]; 0 on success.
int ZynDesignForcesMain(int argc, char** argv);
