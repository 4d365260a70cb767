/*
 * Configures a table of seven factors per member on the number-key base. The record key is the
 * member key itself, so the type and story columns can be looked up from the member with no field
 * in the record. The column table ties each cell to its reader and writer, and kNumberKey_Frsf
 * says which members a typed number may name; the class adds no behaviour beyond this setup.
 */
#include "tables/model/nodes_members/CTBFrsf.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBFrsf, CTBCommonWnd)

namespace {

using T_Frsf = CTBFrsf::TableBase;

// Type and story are the member's, for information; never read back.
void WriteType_Frsf(T_Frsf& t, UINT nKey, const T_FRSF_D&, std::string& out) {
  // The record parameter has no name because nothing is taken from it: nKey leads straight to the
  // member.
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  T_MEMB_D memb;
  if (pMemb) pMemb->Get(nKey, memb);
  out = CClassMemb::GetMembTypeName(memb.nType).str();
}
void WriteStory_Frsf(T_Frsf& t, UINT nKey, const T_FRSF_D&, std::string& out) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  T_MEMB_D memb;
  if (pMemb) pMemb->Get(nKey, memb);
  out = t.StoryName(memb.nStorK).str();
}

// The drop-down list of member type names.
CString TypeChoices_Frsf() {
  CString list;
  CDataBase* pDB = CTBCommonWnd::GetDB();
  // pMemb is null without a database, and the list then stays empty.
  if (CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr) {
    CArray<int> codes;
    pMemb->GetMembTypeList(codes);
    for (int code : codes) list += CClassMemb::GetMembTypeName(code) + "\n";
  }
  return list;
}

using enum TBKind;

constexpr unsigned kFactor_Frsf = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kFactorPref_Frsf{Text, 2, 3, 70};

// M binds the reader and the writer to one field, so a further factor needs only a line in the
// column table and an id at the same position.
template <double T_FRSF_D::*M>
constexpr T_Frsf::Column Factor_Frsf(const char* pszTitle, const char* pszDefault = "0.0") {
  return {
      pszTitle, Real, nullptr, kFactor_Frsf, kFactorPref_Frsf, pszDefault, T_Frsf::ReadReal<M>, T_Frsf::WriteReal<M>};
}

constexpr T_Frsf::Column kColumns_Frsf[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "", CTBFrsf::ReadNumberKey, CTBFrsf::WriteNumberKey, nullptr,
     -1, 0},
    {"IDS_TB_MEMB_Type", Text, nullptr, TBC_DISABLED | TBC_LEFT, {Text, 2, 0, 70}, "0.0", nullptr, WriteType_Frsf,
     TypeChoices_Frsf},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY, {Text, 2, 0, 90}, "", nullptr, WriteStory_Frsf, T_Frsf::StoryChoices},
    Factor_Frsf<&T_FRSF_D::dA>("IDS_TB_A", "0"),
    Factor_Frsf<&T_FRSF_D::dVy>("IDS_TB_Vy"),
    Factor_Frsf<&T_FRSF_D::dVz>("IDS_TB_Vz"),
    Factor_Frsf<&T_FRSF_D::dMy>("IDS_TB_My"),
    Factor_Frsf<&T_FRSF_D::dMz>("IDS_TB_Mz"),
    Factor_Frsf<&T_FRSF_D::dT>("IDS_TB_T"),
    Factor_Frsf<&T_FRSF_D::dW>("IDS_TB_W"),
};
// This catches a column without an id or an id without a column, but not two columns in swapped
// order.
static_assert(std::size(kColumns_Frsf) == CTBFrsf::ID_COUNT);

constexpr STBSortDef kSort_Frsf[] = {{CTBFrsf::ID_MEMBER, 0, 0}};

// Only types that IsFrameType accepts may be entered. A member of another type and a number
// without a member have separate messages.
constexpr STBNumberKey kNumberKey_Frsf{.nOf = TBNumberOf::Member,
                                       .pfnAccepts = CClassMemb::IsFrameType,
                                       .pszWrongType = "IDS_TB_BWLD_Wrong_MemberType",
                                       .pszUnknown = "IDS_TB_FRSF_UNKNOWN_MEMB"};

}  // namespace

TB_TABLE_REGISTRATION(CTBFrsf, s_reg_Frsf, T_Frsf::PrefInfoOf<kColumns_Frsf>, T_Frsf::DefaultTexts(kColumns_Frsf));

// New rows in the append row (the user types the member); run mode 2 shows
// what the model view shows of the members.
CTBFrsf::CTBFrsf()
    : CTBNumberKeyTable(Setup{.pReg = &s_reg_Frsf,
                              .cols = kColumns_Frsf,
                              .sort = kSort_Frsf,
                              .bAppendRow = TRUE,
                              .nViewKey = VIEW_MEMBER,
                              .nNewKey = NEWKEY_NONE},
                        kNumberKey_Frsf) {}

CTBFrsf::~CTBFrsf() = default;
