// What the result benchmarks share: a generated result document, the
// generated displacements, the process's memory figures, and the floor of
// an Excel export (the same cells written with libxlsxwriter alone, in
// constant-memory mode).
#pragma once

#include <xlsxwriter.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "zyn_post.h"

namespace zyn_bench {

constexpr int kResultCases = 10;

// Displacements spread as a solver's are: a mix of node, case and
// component mapped to [-0.05, 0.05), every value distinct.
inline double DispValue(unsigned node, int c, int comp) {
  uint64_t x = (uint64_t)node * 0x9E3779B97F4A7C15ull ^ (uint64_t)(c * 8 + comp + 1) * 0xBF58476D1CE4E5B9ull;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 29;
  return ((double)(x >> 11) / 9007199254740992.0 - 0.5) * 0.1;
}

// A result document of n records, built the first time a size is asked for
// and kept while the benchmarks of that size run: static cases LC1 ..
// LCnCases, then what fill (post database, stored results) adds; the
// document's own result reader is installed last. Each fill keeps a
// document of its own; the one returned is made the current document, as
// tables open on the current one and another benchmark's document may have
// been made since.
template <class Fill>
CDBDoc& CachedPostDoc(int n, int nCases, Fill fill) {
  static std::unique_ptr<CDBDoc> doc;
  static int size = -1;
  if (doc && size == n) {
    CDBDoc::m_pDBDoc = doc.get();
    return *doc;
  }
  doc.reset();
  doc = std::make_unique<CDBDoc>();
  size = n;
  CMDBCtrl* ctrl = doc->GetMDBCtrl();
  CDataBase* db = ctrl->CreateDBPost();
  for (int c = 1; c <= nCases; ++c) {
    T_PSTLD_D s;
    s.strName.Format("LC%d", c);
    db->Get<CClassPStld>()->LoadRecord((UINT)c, s);
  }
  fill(*db, *ctrl->GetPostResults());
  doc->SetOwnPostCtrl(std::make_unique<CPostCtrl>(doc.get()));
  return *doc;
}

// Pushover case c, named "PO-c", of nSteps output steps, with its result
// entry (empty: the caller adds its steps' rows or hinge values).
inline void AddPushoverCase(CDataBase& db, CPostResults& res, int c, int nSteps) {
  T_PPOLC_D pc;
  pc.strName.Format("PO-%d", c);
  pc.nIncStep = nSteps;
  db.Get<CClassPPolc>()->LoadRecord((UINT)c, pc);
  res.Add(17, (UINT)c);
}

// A figure of /proc/self/status in KB ("VmRSS:", "VmHWM:").
inline long StatusKB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
  return 0;
}

// A workbook in constant-memory mode with the displacement table's sheet
// and its title row; the fixed notation of its components. Null workbook
// when it cannot be started.
struct DisplacementBook {
  lxw_workbook* wb = nullptr;
  lxw_worksheet* ws = nullptr;
  lxw_format* fixed = nullptr;
};
inline DisplacementBook StartDisplacementBook(const std::string& path) {
  const char* titles[] = {"Node", "Load", "DX (m)", "DY (m)", "DZ (m)", "RX (rad)", "RY (rad)", "RZ (rad)"};
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  options.use_zip64 = LXW_TRUE;
  DisplacementBook b;
  b.wb = workbook_new_opt(path.c_str(), &options);
  if (!b.wb) return b;
  lxw_format* title = workbook_add_format(b.wb);
  format_set_bold(title);
  format_set_align(title, LXW_ALIGN_CENTER);
  format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
  format_set_text_wrap(title);
  format_set_border(title, LXW_BORDER_THIN);
  b.fixed = workbook_add_format(b.wb);
  format_set_num_format(b.fixed, "0.00000");
  b.ws = workbook_add_worksheet(b.wb, "Displacements");
  for (lxw_col_t c = 0; c < 8; ++c) worksheet_write_string(b.ws, 0, c, titles[c], title);
  return b;
}

// The displacement table's cells written straight to a workbook: a title
// row, then node, case name and six components in the table's fixed
// notation, nodes within cases (bCaseMajor) or cases within nodes. FALSE
// when the workbook cannot be written.
inline bool WriteRawDisplacements(const std::string& path, int nNodes, bool bCaseMajor) {
  const DisplacementBook b = StartDisplacementBook(path);
  if (!b.wb) return false;
  lxw_workbook* wb = b.wb;
  lxw_worksheet* ws = b.ws;
  lxw_format* fixed = b.fixed;
  char name[16];
  const int nOuter = bCaseMajor ? kResultCases : nNodes, nInner = bCaseMajor ? nNodes : kResultCases;
  lxw_row_t r = 1;
  for (int a = 1; a <= nOuter; ++a)
    for (int b = 1; b <= nInner; ++b, ++r) {
      const int node = bCaseMajor ? b : a, c = bCaseMajor ? a : b;
      worksheet_write_number(ws, r, 0, node, nullptr);
      std::snprintf(name, sizeof name, "LC%d", c);
      worksheet_write_string(ws, r, 1, name, nullptr);
      for (int k = 0; k < 6; ++k) worksheet_write_number(ws, r, (lxw_col_t)(2 + k), DispValue((unsigned)node, c, k), fixed);
    }
  return workbook_close(wb) == LXW_NO_ERROR;
}

// One module "Tower" of ten stories 1F .. 10F of 3.5 m (keys 1 .. 10) and
// nBeams concrete beams of 6 m (keys 1 .. nBeams) spread over them.
inline void AddTenStoriesOfBeams(CDataBase& db, int nBeams) {
  T_PMDUL_D mdul;
  mdul.strName = "Tower";
  db.Get<CClassPMdul>()->LoadRecord(1, mdul);
  for (int s = 1; s <= 10; ++s) {
    T_PSTOR_D st;
    st.strName.Format("%dF", s);
    st.nMdulK = 1;
    st.dLevel = 3.5 * (s - 1);
    st.dHeight = 3.5;
    db.Get<CClassPStor>()->LoadRecord((UINT)s, st);
  }
  for (int i = 1; i <= nBeams; ++i) {
    T_PMEMB_D m;
    m.nType = 201;
    m.nStorK = (UINT)(i % 10 + 1);
    m.strMatlType = "C";
    m.dLength = 6.0;
    db.Get<CClassPMemb>()->LoadRecord((UINT)i, m);
  }
}

// The shown texts of a screen of 40 rows from nTop: their total length.
inline size_t DrawScreen(CTBCore& core, ROWCOL nTop) {
  size_t n = 0;
  for (ROWCOL r = nTop; r < nTop + 40 && r <= core.GetRowCount(); ++r)
    for (ROWCOL c = 2; c <= core.GetColCount(); ++c)
      if (!core.IsColHidden(c) && !core.IsRowHidden(r)) n += core.GetDisplayTextRowCol(r, c).GetLength();
  return n;
}

}  // namespace zyn_bench
