// Appending to a log that a long-running program keeps for tests: once the
// log holds nMax entries, its older half is dropped, so memory stays bounded
// while the latest entries (all of them, for a test that clears the log
// first and makes fewer than nMax calls) stay readable.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
void AfxAppendBounded(std::vector<T>& log, T entry, size_t nMax) {
  if (nMax > 0 && log.size() >= nMax) log.erase(log.begin(), log.begin() + (std::ptrdiff_t)(log.size() - nMax / 2));
  log.push_back(std::move(entry));
}
