/*
 * Supplies the check values of a steel member and decides which cells show a dash instead of a
 * number. ReadResult copies the member's check block into m_rec, CheckValue picks a field's value
 * out of it through m_sources, and GetRecordTexts overwrites the base class's texts where no check
 * applies. TBDgnGroupedLayout stands apart from this path: it derives a two-row header from a
 * table's columns and check groups.
 */
#include "tables/results/design/CTBPostDgnSteelDS.h"

#include <cmath>
#include <cstring>

#include "CClassMctl.h"
#include "CClassPMemb.h"
#include "CMDBCtrl.h"
#include "CPostCtrl4Dgn.h"

int CTBPostDgnSteelDS::IsSteelMember(const CClassPMemb* pPMemb, UINT nMemb) {
  if (!nMemb || !pPMemb) return 0;
  const T_PMEMB_D* pm = pPMemb->Find(nMemb);
  return pm && pm->strMatlType == "S" ? 1 : 0;
}

std::pair<double, double> CTBPostDgnSteelDS::GoverningSlenderness(const T_RSTL_ELSE& e) {
  // The ratio decides, not the slenderness itself: 120 against 200 gives 0.6 and 90 against 120
  // gives 0.75, so the pair {90, 120} is returned. The test on the limit also keeps a zero limit
  // from being divided by.
  auto ratio = [](double v, double lim) { return std::fabs(lim) < 1e-6 ? 0.0 : v / lim; };
  if (ratio(e.Lambda1, e.Lambda1Max) > ratio(e.Lambda2, e.Lambda2Max)) return {e.Lambda1, e.Lambda1Max};
  return {e.Lambda2, e.Lambda2Max};
}

bool CTBPostDgnSteelDS::HaunchShown(const T_PMEMB_D& m) const {
  if (!CClassMctl::IsCurCodeTypeST(1)) return false;
  T_MCTL_D ctl;
  CDataBase* pModel = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  const CClassMctl* pMctl = pModel ? pModel->Get<CClassMctl>() : nullptr;
  // If the control record cannot be read, a default one takes its place, and the model type is
  // then judged from that.
  if (!pMctl || !pMctl->Get(CClassMctl::RECORD_KEY, ctl)) ctl = T_MCTL_D();
  return ctl.nModelType == 203 && m.nSonung == 1;
}

int CTBPostDgnSteelDS::ReadResult(UINT nMemb) {
  if (!m_pDgn) return 0;
  T_RSTL_D rec;
  // Reading goes through a local record, so a failed read leaves m_rec as it was.
  if (!m_pDgn->ReadSteelDesignResult(nMemb, rec, 0)) return 0;
  std::memcpy(&m_rec, &rec.Else, sizeof(T_RSTL_ELSE));
  return 1;
}

double CTBPostDgnSteelDS::CheckValue(int nField) const {
  using namespace TBDgnSteelSource;
  // Sources are counted from the first check field: with nFirstCheck 4, field 6 uses m_sources[2].
  // The index is not checked, so nField must lie within the layout's check fields.
  const int nSource = m_sources[(size_t)(nField - m_desc.layout.nFirstCheck)];
  if (nSource >= 0) {
    double d = 0;
    // A source of 0 or more is a byte offset that must point at a double inside T_RSTL_ELSE;
    // memcpy reads it without any demand on alignment.
    std::memcpy(&d, reinterpret_cast<const char*>(&m_rec) + nSource, sizeof d);
    return d;
  }
  if (nSource == GOVERNING_VALUE) return GoverningSlenderness(m_rec).first;
  if (nSource == GOVERNING_LIMIT) return GoverningSlenderness(m_rec).second;
  // From here on the value depends on the member's own data, so a record out of range or a member
  // not found gives a dash.
  const UINT nMemb = m_nCurRec >= 1 && m_nCurRec <= m_aShown.GetSize() ? m_aShown[m_nCurRec - 1] : 0;
  const T_PMEMB_D* pm = m_pPMemb && nMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm) return kDash;
  switch (nSource) {
    case HAUNCH_SHEAR_LEN: return HaunchShown(*pm) ? m_rec.ShearLen : kDash;
    case HAUNCH_A: return HaunchShown(*pm) ? m_rec.a : kDash;
    case COMP_LOAD1: return pm->nBraceKind != 2 ? m_rec.Load1 : kDash;
    case COMP_LOAD2: return pm->nBraceKind != 2 ? m_rec.Load2 : kDash;
    case AXIS_LOAD1: return pm->nBraceKind == 2 ? m_rec.Load1 : kDash;
    case AXIS_LOAD2: return pm->nBraceKind == 2 ? m_rec.Load2 : kDash;
    default: return kDash;
  }
}

void CTBPostDgnSteelDS::GetRecordTexts(CString* pTexts) {
  CTBPostDgnMaxDS::GetRecordTexts(pTexts);
  if (m_bNoResult || m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return;
  if (!m_pPMemb || !m_pPMemb->Find(m_aShown[m_nCurRec - 1])) return;
  // kDash is NaN, which equals nothing, itself included, hence isnan. The pair loop leaves such
  // cells alone, as NaN == 0.0 is false. It relies on each value being followed by its limit: with
  // checks 4 to 9 the pairs are 4/5, 6/7 and 8/9.
  const TBDgnMaxLayout& l = m_desc.layout;
  for (int f = l.nFirstCheck; f <= l.nLastCheck; ++f)
    if (std::isnan(CheckValue(f))) pTexts[f - 1] = "-";
  // A pair the member's section has no part for (a pipe's web, a haunch
  // the model does not give) is stored as 0 against 0: no check applies.
  for (int f = l.nFirstCheck; f + 1 <= l.nLastCheck; f += 2)
    if (CheckValue(f) == 0.0 && CheckValue(f + 1) == 0.0) pTexts[f - 1] = pTexts[f] = "-";
}

TBDgnGroupedLayout::TBDgnGroupedLayout(std::span<const TBResultColumn> cols, std::span<const TBDgnCheckGroup> checks,
                                       std::span<const TBDgnNote> notes, int nFirstCheck, int nLastCheck,
                                       int nExplainCols, int nPaintLast, int nKeyFields)
    : layout{cols, {}, {}, nFirstCheck, nLastCheck, notes, nExplainCols, 0, 0, 0, nPaintLast, nKeyFields} {
  const int N = (int)cols.size();
  for (int c = 1; c <= N; ++c) {
    // With 10 columns and nFirstCheck 4, columns 4 to 9 are value columns, while 1 to 3 and 10 get
    // a title block over both header rows.
    const bool bValue = c >= nFirstCheck && c < N;
    if (!bValue) {
      titles.push_back({1, c, cols[(size_t)c - 1].pszTitleKey, cols[(size_t)c - 1].nUnit});
      groups.push_back({1, c, 2, c});
    }
  }
  for (const TBDgnCheckGroup& g : checks) {
    titles.push_back({1, g.nFirst, g.pszKey, g.nUnit});
    groups.push_back({1, g.nFirst, 1, g.nLast});
  }
  // The unit is 0 here because the group title above already carries it.
  for (int c = nFirstCheck; c < N; ++c) titles.push_back({2, c, cols[(size_t)c - 1].pszTitleKey, 0});
  // Set only once both vectors are complete, since a later push_back could move their storage away
  // from what the layout refers to.
  layout.titles = titles;
  layout.groups = groups;
}
