/*
 * Defines the wall factor table and keeps its hidden wall id cell in step with the database. The
 * id is part of the sort order, so a row can be found only while the cell holds the expected text.
 * OnBufferArrived therefore rewrites the ids of moved walls and remembers those of deleted ones,
 * WallIdText answers from either source, and UpdateBuffer forgets them once the update is done.
 */
#include "tables/model/factors/CTBWssf.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBWssf, CTBCommonWnd)

namespace {

using T_Wssf = CTBWssf::TableBase;

// Column writers are plain functions that receive the base table, hence the cast to reach
// WallIdText.
void WriteWallId_Wssf(T_Wssf& t, UINT nKey, const T_WSSF_D&, std::string& out) {
  out = static_cast<CTBWssf&>(t).WallIdText(nKey).str();
}

using enum TBKind;

constexpr unsigned kFactor_Wssf = TBC_REQUIRED | TBC_CHECK_DOUBLE;

// The field is a template argument, so each factor gets its own reader and writer.
template <double T_WSSF_D::*M>
constexpr T_Wssf::Column Factor_Wssf(const char* pszTitle, int nWidth) {
  return {pszTitle, Real, nullptr, kFactor_Wssf, {Real, 2, 3, nWidth}, "1", T_Wssf::ReadReal<M>, T_Wssf::WriteReal<M>};
}

constexpr T_Wssf::Column kColumns_Wssf[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 65}, "", CTBWssf::ReadMember,
     CTBWssf::WriteMember, nullptr, -1, 0},
    // The wall line's id, for information: never required, never read.
    {"IDS_TB_WSSF_WallID", Int, nullptr, TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 50}, "0", nullptr, WriteWallId_Wssf,
     nullptr, -1, 0},
    Factor_Wssf<&T_WSSF_D::dShear>("IDS_TB_WSSF_Shear", 120),
    Factor_Wssf<&T_WSSF_D::dBending>("IDS_TB_WSSF_Bending", 150),
    Factor_Wssf<&T_WSSF_D::dOutBending>("IDS_TB_WSSF_Out_Bending", 150),
};
static_assert(std::size(kColumns_Wssf) == CTBWssf::ID_COUNT);

constexpr STBSortDef kSort_Wssf[] = {{CTBWssf::ID_MEMBER, 0, 0}, {CTBWssf::ID_WALL_ID, 0, 0}};

BOOL IsWallType_Wssf(int nType) { return nType == MT_WALL; }

// An unknown number and a member that is not a wall get one message.
constexpr STBMemberRule kRule_Wssf{IsWallType_Wssf, "IDS_TB_WSSF_ERR__No_Selected_Wall", nullptr};

}  // namespace

TB_TABLE_REGISTRATION(CTBWssf, s_reg_Wssf, T_Wssf::PrefInfoOf<kColumns_Wssf>, T_Wssf::DefaultTexts(kColumns_Wssf));

CTBWssf::CTBWssf() : CTBPerMemberTable(MemberSetup(&s_reg_Wssf, kColumns_Wssf, kSort_Wssf), kRule_Wssf) {}

CTBWssf::~CTBWssf() = default;

CString CTBWssf::WallIdText(UINT nMembKey) {
  CString s;
  CClassMemb* pMemb = Memb();
  // The live member comes first. If wall 12 with id 3 was just deleted, the map still gives "3".
  if (const T_MEMB_D* p = pMemb ? pMemb->Find(nMembKey) : nullptr) {
    s.Format("%d", (int)p->nWallID);
  } else if (auto it = m_deletedWalls.find(nMembKey); it != m_deletedWalls.end()) {
    s.Format("%d", (int)it->second);
  }
  return s;
}

void CTBWssf::OnBufferArrived(CViewBuff* pBuff) {
  CTBPerMemberTable::OnBufferArrived(pBuff);
  // Drops ids left from an earlier buffer before this one is walked.
  m_deletedWalls.clear();
  typedef TViewBuffEvent<T_MEMB_D> Event;
  // While col is 0 no cell is rewritten, but deleted walls are still recorded.
  ROWCOL col = 0;
  GetColumnNoFor(ID_WALL_ID, col);
  CViewBuffDecoder::ForEach<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [&](const Event& ev) {
    if (ev.nKind == Event::REMOVED) m_deletedWalls[ev.nOldKey] = ev.pOld->nWallID;
    // A wall moved to another wall line: its row shows the new id, so that
    // the row is found by what it shows.
    if (ev.nKind == Event::CHANGED && ev.pOld->nWallID != ev.pNew->nWallID && col)
      if (ROWCOL r = FindRowByRecordKey(ev.nNewKey); r && r <= GetRecordRowCount())
        StoreValueRowCol(r, col, WallIdText(ev.nNewKey), GX_VT_NUMERIC);
  });
}

void CTBWssf::UpdateBuffer(CObject* pHint) {
  // The base class must finish first, because rows of deleted walls are looked up with the
  // remembered ids.
  CTBPerMemberTable::UpdateBuffer(pHint);
  m_deletedWalls.clear();
}
