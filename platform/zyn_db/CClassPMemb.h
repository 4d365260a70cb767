// Result members, keyed by the model's member numbers.
#pragma once

#include "CClassPostT.h"

struct T_PMEMB_D {
  int nType = 0;
  UINT nStorK = 0;
  UINT nNodeI = 0, nNodeJ = 0;
  // The type of the material that applies to the member: "C", "S", "SRC"
  // or another text (empty when the results did not say).
  CString strMatlType;
  // The shape code of a frame member's section ("SB", "SR", ...; empty
  // when the results did not say).
  CString strSectShape;
  double dLength = 0.0;
  // Which reader gives the member's section forces: 0 CPostCtrl::GetMbgd,
  // 1 CPostCtrl::GetMbcg.
  int nForceForm = 0;
  // The member has the intermediate section M_1 / M_2 (0/1).
  int bM1 = 0, bM2 = 0;
  // 0 for a member that is no wall member, else the wall-member code.
  int nWallCode = 0;
  int bBending = 0;       // a brace that bends
  int bTensionOnly = 0;
  // A steel beam's haunch is checked (1); how a brace is designed (2: as
  // an axial member in tension and compression, 0 otherwise).
  int nSonung = 0;
  int nBraceKind = 0;
  static const int unit[1];
  DB_RECORD(T_PMEMB_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("storKey", s.nStorK);
    v("nodeI", s.nNodeI);
    v("nodeJ", s.nNodeJ);
    v("matlType", s.strMatlType);
    v("sectShape", s.strSectShape);
    v("length", s.dLength, unit[0]);
    v("forceForm", s.nForceForm);
    v("m1", s.bM1);
    v("m2", s.bM2);
    v("wallCode", s.nWallCode);
    v("bending", s.bBending);
    v("tensionOnly", s.bTensionOnly);
    v("sonung", s.nSonung);
    v("braceKind", s.nBraceKind);
  }
};

DB_POST_COMPILED_ONCE(T_PMEMB_D)

class CClassPMemb : public CClassPostT<T_PMEMB_D> {
  DB_CLASS_IDENTITY(PMEMB, "pmemb", 43)
 public:
  // The member's material type; empty for a key that names no member.
  CString GetMatlType(UINT nKey) const {
    const T_PMEMB_D* p = Find(nKey);
    return p ? p->strMatlType : CString();
  }
  // A wall's thickness, plan length, fck, ftk, story height, E and
  // Poisson's ratio from the model (DBWallHinge.cpp); FALSE when the model
  // has no wall of that physical member.
  BOOL GetWallPropInfo(UINT nKey, double& dThick, double& dLength, double& dFck, double& dFtk, double& dHeight,
                       double& dE, double& dPoisson) const;
  // The keys of the members of a story, ascending, of one member type
  // (0: every type); returns their count.
  int GetKeyListInStory(UINT nStorKey, CArray<UINT, UINT>& keys, int nType) const {
    keys.RemoveAll();
    for (const auto& kv : GetRecords())
      if (kv.second.nStorK == nStorKey && (nType == 0 || kv.second.nType == nType)) keys.Add(kv.first);
    return keys.GetSize();
  }

 protected:
  std::span<const DBRef<T_PMEMB_D>> References() const override;
};

DB_DATA_WRAPPER(PMemb, T_PMEMB_D)
