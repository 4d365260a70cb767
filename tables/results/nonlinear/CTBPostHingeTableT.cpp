#include "tables/results/nonlinear/CTBPostHingeTableT.h"

#include <algorithm>

template <class Rec>
int CTBPostHingeTableT<Rec>::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRecord = 0;
  m_nCurEntry = 0;
  ResetHingeState();
  m_arrRecord.clear();
  m_stepNames.clear();
  m_cases.clear();
  m_bLoaded = false;
  m_pCurHinge = nullptr;
  return 1;
}

template <class Rec>
void CTBPostHingeTableT<Rec>::FillKeyList(CArray<UINT>&) {
  // The rows point into the lists about to be replaced.
  m_arrRecord.clear();
  m_stepNames.clear();
  m_cases.clear();
  m_bLoaded = false;
  m_pCurHinge = nullptr;
  CArray<int> steps;
  if (!PrepareLoad(CountSelector(), steps)) return;
  m_cases.resize((size_t)m_aLoadKeys.GetSize());
  for (int i = 0; i < (int)m_cases.size(); ++i) {
    CNonlinearResult reader;
    SetUpReader(reader, i, steps, ReaderRequest(), ReaderQualifier());
    LoadCase(reader, i);
  }
  m_bLoaded = true;
}

template <class Rec>
void CTBPostHingeTableT<Rec>::BuildRows() {
  m_arrRecord.clear();
  m_stepNames.clear();
  if (!m_analysis.bSteps) return;
  if (m_aStoryKeys.GetSize() == 0 || m_aRecordKeys.GetSize() == 0 || m_aLoadKeys.GetSize() == 0 ||
      m_aSteps.GetSize() == 0 || !m_bLoaded || m_nHingeCount < 1)
    return;
  // Room for every step entry at once: the rows run to hundreds of
  // thousands, and growing would move them all several times.
  size_t nEntries = 0;
  for (const CArray<Rec>& hinges : m_cases)
    for (int h = 0; h < std::min(m_nHingeCount, (int)hinges.GetSize()); ++h) nEntries += (size_t)hinges[h].arrStep.GetSize();
  m_arrRecord.reserve(nEntries);
  // A case's step codes and the index of each one's name (-1: no row);
  // the hinges of a case mostly list the same few steps.
  std::vector<std::pair<int, int>> stepIndex;
  CString strName;
  for (int i = 0; i < (int)m_cases.size(); ++i) {
    CaseSteps cs;
    // A case whose record cannot be read ends the building; the rows of
    // the cases before it stay.
    if (!ReadCaseSteps(i, cs)) return;
    stepIndex.clear();
    const CArray<Rec>& hinges = m_cases[(size_t)i];
    const int H = std::min(m_nHingeCount, (int)hinges.GetSize());
    for (int h = 0; h < H; ++h) {
      const Rec& src = hinges[h];
      for (int s = 0; s < src.arrStep.GetSize(); ++s) {
        const int nStep = src.arrStep[s].nStep;
        // The hinges of a case mostly list the same steps in the same
        // order: the entry at s is looked at first.
        auto it =
            (size_t)s < stepIndex.size() && stepIndex[(size_t)s].first == nStep
                ? stepIndex.begin() + s
                : std::find_if(stepIndex.begin(), stepIndex.end(), [&](const auto& e) { return e.first == nStep; });
        if (it == stepIndex.end()) {
          int nName = -1;
          if (StepRow(cs, nStep, strName)) {
            nName = (int)m_stepNames.size();
            m_stepNames.push_back(strName);
          }
          stepIndex.emplace_back(nStep, nName);
          it = stepIndex.end() - 1;
        }
        if (it->second < 0) continue;
        m_arrRecord.push_back(Row{(int)cs.nKey, i, h, it->second, &src.arrStep[s]});
      }
    }
  }
}

template <class Rec>
void CTBPostHingeTableT<Rec>::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  if (!p || (m_analysis.IsPushover() ? !m_bPOSteps : !m_bNLSteps)) return;
  m_aStoryKeys.Copy(p->stories.chosenKeys);
  if (m_analysis.bSteps) m_aSteps.Copy(p->steps.chosen);
  m_aRecordKeys.Copy(p->objects.chosenKeys);
  if (HasDirectionPane()) m_aCustomChosen.Copy(p->custom.chosen);
  FillKeyList(m_aRecordKeys);
  BuildRows();
  if (HasDirectionPane()) ApplyComponentVisibility();
}

template <class Rec>
int CTBPostHingeTableT<Rec>::GetResultRecordCount() {
  if (m_analysis.bSteps) return (int)m_arrRecord.size();
  if (m_aRecordKeys.GetSize() == 0 || m_aStoryKeys.GetSize() == 0) return 0;
  return m_nHingeCount * (int)m_aLoadKeys.GetSize();
}

template <class Rec>
int CTBPostHingeTableT<Rec>::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  if (m_analysis.bSteps) {
    m_nCurRecord = n - 1;
    return 1;
  }
  m_nCurRecord = n;
  return LoadHistoryRecord(n);
}

template <class Rec>
int CTBPostHingeTableT<Rec>::LoadHistoryRecord(int n) {
  m_pCurHinge = nullptr;
  int c = 0, h = 0;
  if (!m_bLoaded || !LocateRecord(n, c, h)) return 0;
  m_nCurEntry = c;
  const CArray<Rec>& hinges = m_cases[(size_t)c];
  // A case that holds fewer hinges than the count has no record for the
  // ones it lacks, nor has a hinge without step entries.
  if (h >= hinges.GetSize() || hinges[h].arrStep.GetSize() == 0) return 0;
  m_pCurHinge = &hinges[h];
  return 1;
}

template <class Rec>
const typename CTBPostHingeTableT<Rec>::Row* CTBPostHingeTableT<Rec>::CurrentRow() const {
  if (!m_analysis.bSteps || m_nCurRecord < 0 || m_nCurRecord >= (int)m_arrRecord.size()) return nullptr;
  return &m_arrRecord[(size_t)m_nCurRecord];
}

template <class Rec>
BOOL CTBPostHingeTableT<Rec>::HistoryNumber(int nMembNo, int nHingeType, int nLocation, double dLevel, int nField,
                                             double& d) const {
  if (nField == 2) {
    d = nMembNo;
    return TRUE;
  }
  if (!HingeCellsWhole(nHingeType, nLocation)) return FALSE;
  if (nField == LoadOrderField() + 1) return LevelNumber(dLevel, d);
  int n = 0;
  if (nField != LoadOrderField() || !LoadOrderNumber(m_nCurEntry, BareLoadKey(), n)) return FALSE;
  d = n;
  return TRUE;
}

template <class Rec>
BOOL CTBPostHingeTableT<Rec>::GetHistoryNumber(int nField, double& d) {
  const Rec* h = m_pCurHinge;
  return h && HistoryNumber(h->nMembNo, h->nHingeType, h->nLocation, h->dLevel, nField, d);
}

template <class Rec>
BOOL CTBPostHingeTableT<Rec>::GetRecordNumber(int nField, double& d) {
  if (!m_analysis.bSteps) return GetHistoryNumber(nField, d);
  const Row* r = CurrentRow();
  if (!r) return FALSE;
  const Rec& h = HingeOf(*r);
  if (nField == 2) {
    d = h.nMembNo;
    return TRUE;
  }
  if (h.nHingeType < 0 || h.nHingeType > 2) return FALSE;
  if (nField == LoadOrderField()) {
    d = r->nLoadKey;
    return TRUE;
  }
  if (nField == LoadOrderField() + 1) return LevelNumber(h.dLevel, d);
  if (nField == LoadOrderField() + 2) {
    d = r->pStep->nStep;
    return TRUE;
  }
  return FALSE;
}

template <class Rec>
void CTBPostHingeTableT<Rec>::GetRecordTexts(CString* t) {
  if (!t) return;
  if (!m_analysis.bSteps) return GetHistoryTexts(t, nullptr);
  if (WriteCurrentHinge(t) < 6) return;
  WritePushoverTexts(t, nullptr);
}

template <class Rec>
void CTBPostHingeTableT<Rec>::GetRecordTextsBesideNumbers(CString* t, const std::vector<char>& bNumber) {
  if (!t) return;
  if (!m_analysis.bSteps) return GetHistoryTexts(t, &bNumber);
  if (WriteCurrentHinge(t, &bNumber) < 6) return;
  WritePushoverTexts(t, &bNumber);
}

template <class Rec>
void CTBPostHingeTableT<Rec>::GetHistoryTexts(CString* t, const std::vector<char>* pSkip) {
  if (WriteCurrentHinge(t, pSkip) < 6) return;
  WriteHistoryTexts(t, pSkip);
}

template <class Rec>
int CTBPostHingeTableT<Rec>::WriteCurrentHinge(CString* t, const std::vector<char>* pSkip) const {
  if (m_analysis.bSteps) {
    const Row* r = CurrentRow();
    if (!r) return 0;
    const Rec& h = HingeOf(*r);
    return WriteHingeTexts(t, h.nHingeType, h.nLocation, h.strStoryName, h.nMembNo, h.strHingeProp, h.strLoadName,
                           pSkip);
  }
  const Rec* h = m_pCurHinge;
  return h ? WriteHingeTexts(t, h->nHingeType, h->nLocation, h->strStoryName, h->nMembNo, h->strHingeProp,
                             h->strLoadName, pSkip)
           : 0;
}

template class CTBPostHingeTableT<N_FORC_D>;
template class CTBPostHingeTableT<N_SUMR_D>;
