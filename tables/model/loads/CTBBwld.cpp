/*
 * Shows which beam-wall type each member carries, joining the stored record with the type it
 * refers to. Only the member and the type name are read back from cells; dead load and height have
 * no read function and are looked up through the type key whenever the cell text is written, so
 * they are never copied into the record.
 */
#include "tables/model/loads/CTBBwld.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBBwld, CTBCommonWnd)

namespace {

using T_Bwld = CTBBwld::TableBase;
using enum TBKind;

// Gives null without a type list, for key 0 or for a key that is not found, so callers must test
// the result.
const T_BWTP_D* TypeOf_Bwld(const T_BWLD_D& r) {
  const CClassBwtp* p = CTBBwld::Types();
  return p && r.nBwtpK ? p->Find(r.nBwtpK) : nullptr;
}

void ReadTypeName_Bwld(T_Bwld& t, const CString& s, UINT&, T_BWLD_D& r) {
  r.nBwtpK = static_cast<CTBBwld&>(t).TypeKeyOf(s);
  if (!r.nBwtpK && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}
void WriteTypeName_Bwld(T_Bwld&, UINT, const T_BWLD_D& r, std::string& out) {
  out = CTBBwld::TypeNameOf(r.nBwtpK).str();
}

// The type's dead load (0 without a type) and its height: "Auto" where it
// is found automatically, empty without a type.
void WriteTypeDL_Bwld(T_Bwld&, UINT, const T_BWLD_D& r, std::string& out) {
  const T_BWTP_D* type = TypeOf_Bwld(r);
  TBCellText::Real(out, type ? type->dDL : 0.0);
}
void WriteTypeHeight_Bwld(T_Bwld&, UINT, const T_BWLD_D& r, std::string& out) {
  const T_BWTP_D* type = TypeOf_Bwld(r);
  // Leaves out untouched, so the cell is empty only if the caller passes in an empty string.
  if (!type) return;
  if (type->bAutoHeight) out = CMsgDll::LoadStr("IDS_TB_BWLD_AUTO").str();
  else TBCellText::Real(out, type->dHeight);
}

// Every column is required, the shown ones too: a pasted row must give them.
constexpr T_Bwld::Column kColumns_Bwld[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 65}, "", CTBBwld::ReadMember,
     CTBBwld::WriteMember},
    {"IDS_TB_BWLD_TypeName", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 100}, "", ReadTypeName_Bwld,
     WriteTypeName_Bwld, CTBBwld::TypeChoices<FALSE>},
    {"IDS_TB_BWLD_DL", Real, &T_BWTP_D::unit[0], TBC_REQUIRED | TBC_DISABLED, {Real, 2, 3, 80}, "0.0", nullptr,
     WriteTypeDL_Bwld},
    {"IDS_TB_BWLD_Height", Text, nullptr, TBC_REQUIRED | TBC_DISABLED, {Text, 2, 0, 80}, "0.0", nullptr,
     WriteTypeHeight_Bwld},
};
static_assert(std::size(kColumns_Bwld) == CTBBwld::ID_COUNT);

// One sort column is enough, because a member has at most one row.
constexpr STBSortDef kSort_Bwld[] = {{CTBBwld::ID_MEMBER, 0, 0}};

BOOL CarriesWall_Bwld(int nType) { return nType == MT_LINE || nType == MT_BEAM || nType == MT_SBEAM; }
constexpr STBMemberRule kRule_Bwld{CarriesWall_Bwld, "IDS_TB_BWLD_Wrong_MemberType", "IDS_TB_FRSF_UNKNOWN_MEMB"};
// Type names must match exactly here, so "Wall A" and "WALL A" are two different names.
constexpr STBTypeList kTypes_Bwld{CTBBwld::ID_TYPENAME, FALSE, TBCase::Exact, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBBwld, s_reg_Bwld, T_Bwld::PrefInfoOf<kColumns_Bwld>, T_Bwld::DefaultTexts(kColumns_Bwld));

CTBBwld::CTBBwld()
    : CTBMemberAssignTable(kTypes_Bwld, "IDS_TB_MembExist_Number", MemberSetup(&s_reg_Bwld, kColumns_Bwld, kSort_Bwld),
                           kRule_Bwld) {}

CTBBwld::~CTBBwld() = default;
