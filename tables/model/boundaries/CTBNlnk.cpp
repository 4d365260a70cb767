#include "tables/model/boundaries/CTBNlnk.h"

#include <iterator>
#include <set>

#include "CClassNllp.h"
#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBLinkColumns.h"

IMPLEMENT_DYNCREATE(CTBNlnk, CTBCommonWnd)

namespace {

using T = CTBNlnk::TableBase;

// A point names a node by its number; 0 names none and is refused with
// that reason, any other number that names no node with the number.
template <UINT T_NLNK_D::*M>
void ReadPoint(T& t, const CString& s, UINT& k, T_NLNK_D& r) {
  if (!s.IsEmpty() && std::atol(s) == 0) {
    t.RefuseNamedText("IDS_TB_NLNK_POINT_ZERO", s);
    return;
  }
  T::ReadNode<M>(t, s, k, r);
}

// The property by name (ASCII letters without case); a name that names no
// property is refused.
void ReadProp(T& t, const CString& s, UINT&, T_NLNK_D& r) {
  r.nProp = TBLinkColumns::PropertyKey(s);
  if (!r.nProp && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}
void WriteProp(T&, UINT, const T_NLNK_D& r, std::string& out) { out = TBLinkColumns::PropertyName(r.nProp).str(); }

// Type and method texts match exactly; others are refused. An empty method
// cell is taken as the first method.
constexpr STBChoice kTypeItems[] = {{0, "IDS_TB_NLNK_ELEMENT"}, {1, "IDS_TB_NLNK_GLOBAL"}};
constexpr STBChoiceList kTypes{.items = kTypeItems, .bRefuse = TRUE};
constexpr STBChoice kMethodItems[] = {{0, "IDS_TB_NLNK_ANGLE"}, {1, "IDS_TB_NLNK_POINT"}, {2, "IDS_TB_NLNK_VECTOR"}};
constexpr STBChoiceList kMethods{.items = kMethodItems, .bRefuse = TRUE};

// The cells the type and method enable: the beta angle for ELEMENT; the
// method for GLOBAL, with the one group of axis values the method names.
// While a controlling text names nothing yet, nothing is disabled.
constexpr int kControls[] = {CTBNlnk::ID_TYPE, CTBNlnk::ID_METHOD};
constexpr int kDependents[] = {CTBNlnk::ID_BETA, CTBNlnk::ID_METHOD, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                               19, 20, 21, 22, 23, 24};
uint64_t AxisCells(const CString* texts) {
  int type = -1, method = -1;
  if (!TBChoices::CodeOf(kTypes, texts[0], type)) return ~uint64_t(0);
  if (type != 1) return 1;   // ELEMENT: only the beta angle
  uint64_t mask = 2;         // GLOBAL: the method ...
  if (!TBChoices::CodeOf(kMethods, texts[1], method)) return mask | ~uint64_t(3);
  const int first[] = {2, 5, 14}, count[] = {3, 9, 6};   // ... and its group
  for (int i = 0; i < count[method]; ++i) mask |= uint64_t(1) << (first[method] + i);
  return mask;
}
constexpr STBDependentCells kDependent{kControls, kDependents, AxisCells, TRUE};

using enum TBKind;

constexpr unsigned kValue = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kAnglePref{Real, 2, 2, 70}, kAxisPref{Real, 2, 4, 70};

template <int I>
constexpr T::Column Angle(const char* pszTitle) {
  return {pszTitle, Real, nullptr, kValue, kAnglePref, "0", T::ReadRealAt<&T_NLNK_D::dAngle, I>,
          T::WriteRealAt<&T_NLNK_D::dAngle, I>};
}
template <int I>
constexpr T::Column Point(const char* pszTitle) {
  return {pszTitle, Real, nullptr, kValue, kAxisPref, "0.0", T::ReadRealAt<&T_NLNK_D::dPoint, I>,
          T::WriteRealAt<&T_NLNK_D::dPoint, I>};
}
template <int I>
constexpr T::Column Vector(const char* pszTitle) {
  return {pszTitle, Real, nullptr, kValue, kAxisPref, "0.0", T::ReadRealAt<&T_NLNK_D::dVector, I>,
          T::WriteRealAt<&T_NLNK_D::dVector, I>};
}

constexpr T::Column kColumns[] = {
    {"IDS_TB_NLNK_No", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED, {Int, 2, 0, 50}, "", T::ReadKey, T::WriteKey,
     nullptr, -1, 0},
    {"IDS_TB_NLNK_Point1", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "0",
     ReadPoint<&T_NLNK_D::nPont1>, T::WriteNode<&T_NLNK_D::nPont1>, nullptr, -1, 0},
    {"IDS_TB_NLNK_Point2", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "0",
     ReadPoint<&T_NLNK_D::nPont2>, T::WriteNode<&T_NLNK_D::nPont2>, nullptr, -1, 0},
    {"IDS_TB_NLNK_GLProperty", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 110}, "", ReadProp, WriteProp,
     TBLinkColumns::PropertyList},
    {"IDS_TB_NLNK_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 75}, "",
     T::ReadChoice<&T_NLNK_D::nType, kTypes>, T::WriteChoice<&T_NLNK_D::nType, kTypes>, T::ChoiceItems<kTypes>},
    {"IDS_TB_NLNK_BAngle", Real, &T_NLNK_D::unit[0], kValue, {Real, 2, 2, 75}, "0", T::ReadReal<&T_NLNK_D::dBeta>,
     T::WriteReal<&T_NLNK_D::dBeta>},
    {"IDS_TB_NLNK_Method", Text, nullptr, TBC_LEFT, {Text, 2, 0, 75}, "",
     T::ReadChoice<&T_NLNK_D::nMethod, kMethods>, T::WriteChoice<&T_NLNK_D::nMethod, kMethods>,
     T::ChoiceItems<kMethods>},
    Angle<0>("IDS_TB_NLNK_Angle_X"),
    Angle<1>("IDS_TB_NLNK_Angle_Y"),
    Angle<2>("IDS_TB_NLNK_Angle_Z"),
    Point<0>("IDS_TB_NLNK_P1_X"),
    Point<1>("IDS_TB_NLNK_P1_Y"),
    Point<2>("IDS_TB_NLNK_P1_Z"),
    Point<3>("IDS_TB_NLNK_P2_X"),
    Point<4>("IDS_TB_NLNK_P2_Y"),
    Point<5>("IDS_TB_NLNK_P2_Z"),
    Point<6>("IDS_TB_NLNK_P3_X"),
    Point<7>("IDS_TB_NLNK_P3_Y"),
    Point<8>("IDS_TB_NLNK_P3_Z"),
    Vector<0>("IDS_TB_NLNK_V1_X"),
    Vector<1>("IDS_TB_NLNK_V1_Y"),
    Vector<2>("IDS_TB_NLNK_V1_Z"),
    Vector<3>("IDS_TB_NLNK_V2_X"),
    Vector<4>("IDS_TB_NLNK_V2_Y"),
    Vector<5>("IDS_TB_NLNK_V2_Z"),
};
static_assert(std::size(kColumns) == CTBNlnk::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBNlnk::ID_NO, 0, 0}, {CTBNlnk::ID_POINT1, 0, 0}, {CTBNlnk::ID_POINT2, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBNlnk, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBNlnk::CTBNlnk()
    : CTBLinkTable(Setup{.pReg = &s_reg,
                      .cols = kColumns,
                      .sort = kSort,
                      .nViewKey = VIEW_NODE,
                      .pDependent = &kDependent}) {
  // A new row starts as an ELEMENT link with the first method, in the
  // texts of the current language.
  if (CStringArray* p = s_reg.GetDefaultColTexts(); p && p->GetSize() > ID_METHOD - 1) {
    (*p)[ID_TYPE - 1] = CMsgDll::LoadStr("IDS_TB_NLNK_ELEMENT");
    (*p)[ID_METHOD - 1] = CMsgDll::LoadStr("IDS_TB_NLNK_ANGLE");
  }
}

CTBNlnk::~CTBNlnk() = default;

// No and both points stay in view, No as the row header.
void CTBNlnk::OnInitColumns() { SetFrozenCols(3, 1, GX_NOREDRAW); }

void CTBNlnk::KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& links) {
  if (!Class()) return;
  std::set<UINT> found;
  for (UINT n : nodes)
    for (UINT l : Class()->GetKeysOfPont(n)) found.insert(l);
  for (UINT l : found) links.Add(l);
}

BOOL CTBNlnk::IsShownInView(CViewCtrl* pView, UINT, const T_NLNK_D& rec) {
  return pView->IsExistPont(rec.nPont1) || pView->IsExistPont(rec.nPont2);
}

void CTBNlnk::OnBufferArrived(CViewBuff* pBuff) {
  MakeDeletedPontMap(pBuff);
  ConvOldPontNo2NewPontNo(pBuff, ID_POINT1, ID_POINT2);
  // Properties added, renamed or removed: a fresh list, and every row's
  // property cell again once the links are placed.
  m_bReload = CViewBuffDecoder::HasClass(pBuff, CClassNllp::m_nClassID);
  ROWCOL col;
  if (m_bReload && GetColumnNoFor(ID_PROP, col))
    CTBColumnServices::ApplyList(*this, 0, col, TBLinkColumns::PropertyList(), "0", "0", "1", nullptr, TRUE);
}

void CTBNlnk::OnBufferWalked(CViewBuff*) {
  if (m_bReload) TBLinkColumns::RewriteRows(*this);
  m_bReload = FALSE;
  RemoveAllDeletedPontMap();
}
