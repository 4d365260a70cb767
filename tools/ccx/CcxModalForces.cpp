/*
 * Fits node translations on mode shapes by least squares and turns per-mode values into peaks over
 * time. Basis holds the factored shapes: Factor must succeed before Solve, and Solve's
 * translations must be over the factored nodes. The single fit factors on its own translations;
 * the history factors once on the first time's nodes and checks each time against them before
 * solving. The resulting coordinates, one vector per time, are the weights that the peak search
 * applies to each mode's rows. Input that does not fit together gives FALSE with a text in
 * strError.
 */
#include "CcxModalForces.h"

#include <algorithm>
#include <cmath>

namespace {

// The shapes over a set of nodes, factored once (Householder QR of the
// matrix with a row per node and direction, a column per mode): each
// time's fit is then one pass over its translations.
class Basis {
 public:
  // FALSE when a node lacks a shape or the shapes are nearly dependent.
  BOOL Factor(const std::vector<const std::map<int, CcxVec>*>& shapes, const std::map<int, CcxVec>& nodes,
              CString& strError) {
    m_n = shapes.size();
    m_rows = 3 * nodes.size();
    m_nodes.clear();
    if (m_n == 0) {
      strError = "no mode shapes to fit the translations on";
      return FALSE;
    }
    if (m_rows < m_n) {
      strError.Format("%zu translations cannot fix %zu modal coordinates", m_rows, m_n);
      return FALSE;
    }
    m_a.assign(m_rows * m_n, 0.0);   // column-major
    size_t r = 0;
    for (const auto& [node, d] : nodes) {
      m_nodes.push_back(node);
      for (size_t m = 0; m < m_n; ++m) {
        auto it = shapes[m]->find(node);
        if (it == shapes[m]->end()) {
          strError.Format("node %d has a translation but no shape in mode %zu", node, m + 1);
          return FALSE;
        }
        // With 2 nodes (6 rows), the second node's Z in the second mode lands at 1 * 6 + 3 + 2 =
        // 11.
        for (int c = 0; c < 3; ++c) m_a[m * m_rows + r + c] = it->second[c];
      }
      r += 3;
    }
    // The factorisation overwrites m_a, and Solve needs the unchanged shapes for its residual.
    m_shapes = m_a;
    m_beta.assign(m_n, 0.0);
    m_diag.assign(m_n, 0.0);
    double dLargest = 0;
    for (size_t j = 0; j < m_n; ++j) {
      double* col = &m_a[j * m_rows];
      double norm = 0;
      for (size_t i = j; i < m_rows; ++i) norm += col[i] * col[i];
      norm = std::sqrt(norm);
      // The sign opposite to col[j] makes the subtraction below add magnitudes, so no digits
      // cancel. For x = (3, 4): norm 5, alpha -5, v = (8, 4), beta = 2 / 80, and the reflection
      // turns x into (-5, 0).
      const double alpha = col[j] > 0 ? -norm : norm;
      dLargest = std::max(dLargest, norm);
      // A column (almost) in the span of those before: no coordinate of its own.
      if (norm == 0 || norm < 1e-10 * dLargest) {
        strError.Format("the mode shapes are dependent over the printed nodes (mode %zu)", j + 1);
        return FALSE;
      }
      col[j] -= alpha;   // v = x - alpha e1, stored in place
      double vv = 0;
      for (size_t i = j; i < m_rows; ++i) vv += col[i] * col[i];
      m_beta[j] = vv > 0 ? 2 / vv : 0;
      m_diag[j] = alpha;
      // Row j of each later column is final after this. So m_a ends with the reflection vectors on
      // and below the diagonal and the triangle above it; the triangle's own diagonal is in
      // m_diag.
      for (size_t k = j + 1; k < m_n; ++k) Reflect(j, &m_a[k * m_rows]);
    }
    return TRUE;
  }

  // The coordinates of d (translations of the factored nodes, in order) and
  // the largest residual component.
  void Solve(const std::map<int, CcxVec>& disp, std::vector<double>& q, double& dResidual) const {
    // Sized by the factored nodes, not by disp: a larger disp would write past the end, which is
    // why the history calls SameNodes first.
    std::vector<double> d(m_rows);
    size_t r = 0;
    for (const auto& [node, v] : disp) {
      for (int c = 0; c < 3; ++c) d[r + c] = v[c];
      r += 3;
    }
    const std::vector<double> d0 = d;
    // The reflections must run in the order Factor made them; the first m_n entries of d are then
    // the triangle's right-hand side.
    for (size_t j = 0; j < m_n; ++j) Reflect(j, d.data());
    q.assign(m_n, 0.0);
    // Back substitution from the last mode up. The test reads i before decrementing it, so the
    // unsigned index stops at 0 without wrapping.
    for (size_t i = m_n; i-- > 0;) {
      double t = d[i];
      for (size_t k = i + 1; k < m_n; ++k) t -= m_a[k * m_rows + i] * q[k];
      q[i] = t / m_diag[i];
    }
    dResidual = 0;
    // Measured against the original shapes, because the tail of the reflected d gives only the
    // residual's norm, not its largest component.
    for (size_t i = 0; i < m_rows; ++i) {
      double e = d0[i];
      for (size_t m = 0; m < m_n; ++m) e -= q[m] * m_shapes[m * m_rows + i];
      dResidual = std::max(dResidual, std::fabs(e));
    }
  }

  bool SameNodes(const std::map<int, CcxVec>& disp) const {
    // Equal sizes keep the index into m_nodes in range; both sides are in ascending node order, so
    // comparing by position compares the sets.
    if (disp.size() * 3 != m_rows) return false;
    size_t i = 0;
    for (const auto& [node, v] : disp)
      if (m_nodes[i++] != node) return false;
    return true;
  }

 private:
  // x -= beta_j v_j (v_j . x), over rows j.. .
  void Reflect(size_t j, double* x) const {
    const double* v = &m_a[j * m_rows];
    double dot = 0;
    for (size_t i = j; i < m_rows; ++i) dot += v[i] * x[i];
    dot *= m_beta[j];
    for (size_t i = j; i < m_rows; ++i) x[i] -= dot * v[i];
  }

  size_t m_n = 0, m_rows = 0;
  std::vector<int> m_nodes;
  std::vector<double> m_a, m_shapes, m_beta, m_diag;
};

}  // namespace

BOOL CcxModalFit(const std::vector<const std::map<int, CcxVec>*>& shapes, const std::map<int, CcxVec>& disp,
                 std::vector<double>& q, double& dResidual, CString& strError) {
  q.assign(shapes.size(), 0.0);
  dResidual = 0;
  Basis basis;
  if (!basis.Factor(shapes, disp, strError)) return FALSE;
  basis.Solve(disp, q, dResidual);
  return TRUE;
}

BOOL CcxModalHistory(const char* history, const std::vector<const std::map<int, CcxVec>*>& shapes,
                     const std::vector<const std::map<int, CcxVec>*>& disps, double dStep,
                     std::vector<std::vector<double>>& q, CString& strError) {
  q.assign(disps.size(), {});
  if (disps.empty()) return TRUE;
  Basis basis;
  CString strWhy;
  if (!basis.Factor(shapes, *disps[0], strWhy)) {
    strError.Format("%s: %s", history, strWhy.GetString());
    return FALSE;
  }
  for (size_t t = 0; t < disps.size(); ++t) {
    if (!basis.SameNodes(*disps[t])) {
      strError.Format("%s, time %g: the printed nodes are not those of time 0", history, (double)t * dStep);
      return FALSE;
    }
    double dResidual = 0, dLargest = 0;
    basis.Solve(*disps[t], q[t], dResidual);
    for (const auto& [node, d] : *disps[t])
      for (double x : d) dLargest = std::max(dLargest, std::fabs(x));
    // The limit scales with each time's own motion: a largest translation of 0.02 allows a
    // residual of 2e-8. A time with all translations zero passes, as 0 is not above 0.
    if (dResidual > kCcxModalFitTolerance * dLargest) {
      strError.Format("%s, time %g: no combination of the modes gives the printed translations (residual %.3g of "
                      "the largest %.3g)",
                      history, (double)t * dStep, dResidual, dLargest);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CcxModalPeaks(const std::vector<const std::map<UINT, std::vector<double>>*>& modeRows,
                   const std::vector<std::vector<double>>& q, double dStep, std::map<UINT, std::vector<double>>& out,
                   CString& strError) {
  const size_t nModes = modeRows.size();
  if (nModes == 0) {
    strError = "no modes to combine";
    return FALSE;
  }
  for (size_t t = 0; t < q.size(); ++t)
    if (q[t].size() != nModes) {
      strError.Format("time %g has %zu modal coordinates for %zu modes", (double)t * dStep, q[t].size(), nModes);
      return FALSE;
    }
  for (size_t m = 1; m < nModes; ++m) {
    bool bSame = modeRows[m]->size() == modeRows[0]->size();
    // The sizes are compared first, so b cannot run past its end while a has rows left. The
    // at(key) and f[c] reads below rely on this check.
    for (auto a = modeRows[0]->begin(), b = modeRows[m]->begin(); bSame && a != modeRows[0]->end(); ++a, ++b)
      bSame = a->first == b->first && a->second.size() == b->second.size();
    if (!bSame) {
      strError.Format("mode %zu's rows are not mode 1's (keys or lengths)", m + 1);
      return FALSE;
    }
  }
  std::vector<double> v;
  for (const auto& [key, first] : *modeRows[0]) {
    const size_t n = first.size();
    std::vector<double> peaks(4 * n, 0.0);
    // Four blocks in one vector: for n = 3 the maxima are at 0 to 2, the minima at 3 to 5, their
    // times at 6 to 8 and 9 to 11.
    double* mx = peaks.data();
    double* mn = mx + n;
    double* tmx = mn + n;
    double* tmn = tmx + n;
    for (size_t t = 0; t < q.size(); ++t) {
      v.assign(n, 0.0);
      for (size_t m = 0; m < nModes; ++m) {
        const std::vector<double>& f = modeRows[m]->at(key);
        for (size_t c = 0; c < n; ++c) v[c] += q[t][m] * f[c];
      }
      // The first time of each extreme: only a larger value moves it.
      for (size_t c = 0; c < n; ++c) {
        // Time 0 seeds both extremes; otherwise a component that stays negative would keep the
        // initial 0 as its maximum.
        if (t == 0 || v[c] > mx[c]) {
          mx[c] = v[c];
          tmx[c] = (double)t * dStep;
        }
        if (t == 0 || v[c] < mn[c]) {
          mn[c] = v[c];
          tmn[c] = (double)t * dStep;
        }
      }
    }
    // A zero extreme at time 0 is accepted: a component that starts at 0 and never rises above it
    // has its maximum there.
    for (size_t c = 0; c < n; ++c)
      if ((tmx[c] == 0 && mx[c] != 0) || (tmn[c] == 0 && mn[c] != 0)) {
        const bool bMax = tmx[c] == 0 && mx[c] != 0;
        strError.Format("row %u, component %zu: the %s %.6g is at time 0, where the record starts at rest", key, c + 1,
                        bMax ? "maximum" : "minimum", bMax ? mx[c] : mn[c]);
        return FALSE;
      }
    // Rows go out one key at a time and out is not cleared, so after FALSE it may hold the keys
    // already finished.
    out[key] = std::move(peaks);
  }
  return TRUE;
}
