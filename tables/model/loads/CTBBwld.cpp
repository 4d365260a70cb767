#include "tables/model/loads/CTBBwld.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBBwld, CTBCommonWnd)

namespace {

using T = CTBBwld::TableBase;
using enum TBKind;

const T_BWTP_D* TypeOf(const T_BWLD_D& r) {
  const CClassBwtp* p = CTBBwld::Types();
  return p && r.nBwtpK ? p->Find(r.nBwtpK) : nullptr;
}

void ReadTypeName(T& t, const CString& s, UINT&, T_BWLD_D& r) {
  r.nBwtpK = static_cast<CTBBwld&>(t).TypeKeyOf(s);
  if (!r.nBwtpK && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}
void WriteTypeName(T&, UINT, const T_BWLD_D& r, std::string& out) { out = CTBBwld::TypeNameOf(r.nBwtpK).str(); }

// The type's dead load (0 without a type) and its height: "Auto" where it
// is found automatically, empty without a type.
void WriteTypeDL(T&, UINT, const T_BWLD_D& r, std::string& out) {
  const T_BWTP_D* type = TypeOf(r);
  TBCellText::Real(out, type ? type->dDL : 0.0);
}
void WriteTypeHeight(T&, UINT, const T_BWLD_D& r, std::string& out) {
  const T_BWTP_D* type = TypeOf(r);
  if (!type) return;
  if (type->bAutoHeight) out = CMsgDll::LoadStr("IDS_TB_BWLD_AUTO").str();
  else TBCellText::Real(out, type->dHeight);
}

// Every column is required, the shown ones too: a pasted row must give them.
constexpr T::Column kColumns[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 65}, "", CTBBwld::ReadMember,
     CTBBwld::WriteMember},
    {"IDS_TB_BWLD_TypeName", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 100}, "", ReadTypeName,
     WriteTypeName, CTBBwld::TypeChoices<FALSE>},
    {"IDS_TB_BWLD_DL", Real, &T_BWTP_D::unit[0], TBC_REQUIRED | TBC_DISABLED, {Real, 2, 3, 80}, "0.0", nullptr,
     WriteTypeDL},
    {"IDS_TB_BWLD_Height", Text, nullptr, TBC_REQUIRED | TBC_DISABLED, {Text, 2, 0, 80}, "0.0", nullptr,
     WriteTypeHeight},
};
static_assert(std::size(kColumns) == CTBBwld::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBBwld::ID_MEMBER, 0, 0}};

BOOL CarriesWall(int nType) { return nType == MT_LINE || nType == MT_BEAM || nType == MT_SBEAM; }
constexpr STBMemberRule kRule{CarriesWall, "IDS_TB_BWLD_Wrong_MemberType", "IDS_TB_FRSF_UNKNOWN_MEMB"};
constexpr STBTypeList kTypes{CTBBwld::ID_TYPENAME, FALSE, TBCase::Exact, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBBwld, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBBwld::CTBBwld()
    : CTBMemberAssignTable(kTypes, "IDS_TB_MembExist_Number", MemberSetup(&s_reg, kColumns, kSort), kRule) {}

CTBBwld::~CTBBwld() = default;
