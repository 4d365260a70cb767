#include "TBRecordPass.h"

namespace {
// The innermost pass under way (a pass may run inside another, over
// another source) and the number of the last one begun.
const CTBDataSrc* g_pSrc = nullptr;
unsigned g_nPass = 0;
unsigned g_nLastPass = 0;
}  // namespace

TBRecordPass::TBRecordPass(const CTBDataSrc* pSrc) : m_pPrevSrc(g_pSrc), m_nPrevPass(g_nPass) {
  g_pSrc = pSrc;
  g_nPass = 0;
  if (pSrc) {
    if (++g_nLastPass == 0) g_nLastPass = 1;  // 0 means none
    g_nPass = g_nLastPass;
  }
}

TBRecordPass::~TBRecordPass() {
  g_pSrc = m_pPrevSrc;
  g_nPass = m_nPrevPass;
}

unsigned TBRecordPass::CurrentFor(const CTBDataSrc* pSrc) { return pSrc && pSrc == g_pSrc ? g_nPass : 0; }
