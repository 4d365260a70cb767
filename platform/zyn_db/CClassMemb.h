// Members (elements) of every type.
#pragma once

#include "CClassT.h"

struct T_MCTL_D;
class CClassStor;
class CClassPlan;
class CClassSect;

struct T_POINT2D {
  double x = 0.0;
  double y = 0.0;
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("x", s.x, DBU_LENGTH);
    v("y", s.y, DBU_LENGTH);
  }
};

// Member type codes.
enum DBMembType : int {
  MT_COLUMN = 101, MT_LINE = 200, MT_BEAM = 201, MT_WALL = 202, MT_TRANSFER = 204,
  MT_SBEAM = 205, MT_BRACE = 206, MT_TRUSS = 207, MT_WALLCOLUMN = 209, MT_WALLBEAM = 210,
  MT_PLATE = 300, MT_SLAB = 301, MT_OSLAB = 302, MT_MEMBRANE = 305,
};

struct T_MEMB_D {
  // Declared by alignment, eight-byte fields first, so that the record has
  // no padding; the field list below gives the model-file order.
  // Carried unchanged and empty in nearly every member: a pointer each.
  DBCompactArray<T_POINT2D> aOutline;
  DBCompactArray<T_POINT2D> aHole;
  DBCompactArray<UINT> aSubK;
  DBCompactArray<UINT> aExtraK;
  double dBeta = 0.0;
  double dLoadAngle = 0.0;
  DBKeyList aNodeK;        // up to three nodes in place, more in one heap block
  int nType = 0;
  UINT nNo = 0;
  int nSubType = 0;        // slabs: 0 ordinary, 1 stair flight, 2 stair landing
  UINT nStorK = 0;
  UINT nPropK = 0;         // section, or thickness for walls and slabs
  UINT nMatlK = 0;
  UINT nPlanNo = 0;
  int nOutlineFlag = 0;         // carried unchanged
  UINT nMbtpK = 0;
  int nReserve1 = 0;
  int nReserve2 = 0;
  int bTensionOnly = 0;
  int bConsiderBending = 0;
  int nOpt1 = 0;
  int nOpt2 = 0;
  int nOpt3 = 0;
  int bDivideFrame = 0;
  int nLoadingType = 1;    // 0 one-way, 1 two-way
  int nSlabType = 0;       // 0 defined in plan ... 5 load plate
  UINT nWallID = 0;        // walls: the wall line the wall belongs to; 0 none
  static const int unit[2];     // beta, load angle
  DB_RECORD(T_MEMB_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("no", s.nNo);
    v("subType", s.nSubType);
    v("storKey", s.nStorK);
    v("propKey", s.nPropK);
    v("matlKey", s.nMatlK);
    v("planNo", s.nPlanNo);
    v("beta", s.dBeta, unit[0]);
    v("nodes", s.aNodeK);
    v("outline", s.aOutline);
    v("hole", s.aHole);
    v("outlineFlag", s.nOutlineFlag);
    v("subKeys", s.aSubK);
    v("mbtpKey", s.nMbtpK);
    v("reserve1", s.nReserve1);
    v("reserve2", s.nReserve2);
    v("tensionOnly", s.bTensionOnly);
    v("considerBending", s.bConsiderBending);
    v("opt1", s.nOpt1);
    v("opt2", s.nOpt2);
    v("opt3", s.nOpt3);
    v("divideFrame", s.bDivideFrame);
    v("loadingType", s.nLoadingType);
    v("loadAngle", s.dLoadAngle, unit[1]);
    v("slabType", s.nSlabType);
    v("extraKeys", s.aExtraK);
    v("wallId", s.nWallID);
  }
};
// Its fields and nothing more: four list pointers, two reals, the node
// list and twenty 4-byte numbers. Millions of members are held at once.
static_assert(sizeof(T_MEMB_D) == 4 * sizeof(void*) + 2 * sizeof(double) + sizeof(DBKeyList) + 20 * 4,
              "T_MEMB_D has padding or grew: keep it no larger than its fields");

// Numbers, node use counts and members by member-type key.
struct DBMembIndex : DBNumberIndex<T_MEMB_D> {
  DBOrderedSet nodeUse;   // (node, number of members using it) pairs
  int UseCount(UINT nPontKey) const;
  DBOrderedSet byMbtp;   // (member type, member) pairs
  void Insert(UINT nKey, const T_MEMB_D& r);
  void Erase(UINT nKey, const T_MEMB_D& r);
  void Clear();
};

extern template class CClassT<T_MEMB_D, DBMembIndex>;

class CClassMemb : public CClassT<T_MEMB_D, DBMembIndex> {
  DB_CLASS_IDENTITY(MEMB, "memb", 2)
 public:
  UINT GetNewNo() const { return GetIndex().NewNo(); }
  UINT GetMembNoByKey(UINT nKey) const;   // 0 when absent
  UINT GetMembKeyByNo(UINT nNo) const;    // 0 when absent
  int GetMembType(UINT nKey) const;       // 0 when absent
  // Every type code, in ascending order.
  template <class A>
  int GetMembTypeList(CArray<int, A>& codes) const {
    codes.RemoveAll();
    for (int c : TypeCodes()) codes.Add(c);
    return codes.GetSize();
  }
  static CString GetMembTypeName(int nType);   // empty for an unknown code
  static const std::vector<int>& TypeCodes();

  // Category tests by type code.
  static BOOL IsColumn(int nType);     // 101
  static BOOL IsBeam(int nType);       // 201, 204, 205, 210
  static BOOL IsWall(int nType);       // 202
  static BOOL IsSlab(int nType);       // 301 (stairs included)
  static BOOL IsBrace(int nType);      // 206
  static BOOL IsLine(int nType);       // 200, 207
  static BOOL IsOSlab(int nType);      // 302
  static BOOL IsFrameType(int nType);  // 101, 200, 201, 204, 205, 206, 207, 209, 210
  // nFlag 1: flight or landing; 0: flight only (has a transformed thickness).
  static BOOL IsStair(const T_MEMB_D& rec, int nFlag);
  // Whether the property key names a thickness (walls, slabs), a section
  // (the others) or may name either (wall columns and wall beams).
  static BOOL HasThickness(int nType);
  static BOOL HasSection(int nType);
  // The fewest nodes a member of the type has (0 for an unknown type).
  static int GetMinNodeCount(int nType);

  // Key lists by category, ascending keys; each returns the count.
  template <class A> int GetColumnKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_COLUMN); }
  template <class A> int GetBeamKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_BEAM); }
  template <class A> int GetSBeamKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_SBEAM); }
  template <class A> int GetWallKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_WALL); }
  // nFlag 0: slabs without stairs; 1: with stairs.
  template <class A> int GetSlabKeyList(CArray<UINT, A>& k, int nFlag = 0) const {
    return Fill(k, nFlag ? CAT_SLAB_ALL : CAT_SLAB);
  }
  template <class A> int GetStairKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_STAIR); }
  template <class A> int GetBraceKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_BRACE); }
  template <class A> int GetLineKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_LINE); }
  template <class A> int GetOSlabKeyList(CArray<UINT, A>& k) const { return Fill(k, CAT_OSLAB); }
  // Keeps the keys whose member has the type (nFlag is recorded only);
  // returns the count left.
  template <class A> int FilterByMembType(CArray<UINT, A>& keys, int nType, int nFlag = 1) const {
    std::vector<UINT> kept;
    for (UINT k : keys) if (GetMembType(k) == nType) kept.push_back(k);
    keys.vec() = kept;
    return keys.GetSize();
  }

  // The material that applies to a member: the story's material for the
  // member's category when the model control says materials follow the
  // story and the story names one; else the member's own material.
  // nFromStory is 1 when the story's material applies. Null tables mean
  // the member's database's own. FALSE when the member does not exist.
  BOOL GetAppliedMatlKey(UINT nKey, UINT& nMatlKey, int& nFromStory, CClassStor* pStor,
                         CClassPlan* pPlan, const T_MCTL_D& mctl, CClassSect* pSect) const;
  BOOL GetAppliedMatlKey(UINT nKey, UINT& nMatlKey, int& nFromStory, CClassStor* pStor,
                         CClassPlan* pPlan, const T_MCTL_D* pMctl, CClassSect* pSect) const;

  // Members that use a node.
  int GetNodeUseCount(UINT nPontKey) const;
  // Keys of the members that point at a member-type key, ascending.
  std::vector<UINT> GetMembKeysOfMbtp(UINT nMbtpKey) const;

 protected:
  enum Category { CAT_COLUMN, CAT_BEAM, CAT_SBEAM, CAT_WALL, CAT_SLAB, CAT_SLAB_ALL, CAT_STAIR,
                  CAT_BRACE, CAT_LINE, CAT_OSLAB };
  static BOOL InCategory(const T_MEMB_D& r, Category c);
  template <class A> int Fill(CArray<UINT, A>& keys, Category c) const {
    keys.RemoveAll();
    for (const auto& kv : GetRecords()) if (InCategory(kv.second, c)) keys.Add(kv.first);
    return keys.GetSize();
  }
  // Node keys must name existing nodes (0 and DB_NO_NODE mean none).
  BOOL CheckRecord(UINT nKey, const T_MEMB_D& rec, CDBTxn& txn) const override;
  // Deleting a member deletes its wall openings, its stiffness factors, its
  // stair thickness and its member type when no other member uses it.
  BOOL OnBuildTxn(CDBTxn& txn) override;
  // Nodes (existing, as many as the type needs, not all at one place),
  // then story, property, material and member type.
  std::string CheckRefs(UINT nKey, const T_MEMB_D& rec, const CDBTxn* pTxn) const override;
  std::span<const DBRef<T_MEMB_D>> References() const override;
  // Also the type and the nodes.
  bool SameRefs(UINT nKey, const T_MEMB_D& a, const T_MEMB_D& b) const override;
  // The members of a member type, from the index.
  bool KeysNaming(const DBRef<T_MEMB_D>& r, UINT k, std::vector<UINT>& keys) const override;
};

DB_DATA_WRAPPER(Memb, T_MEMB_D)
