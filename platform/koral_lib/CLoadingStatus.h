// CLoadingStatus: a module creates one static object named after itself
// while it loads. Nothing reads it back except diagnostics.
#pragma once

#include <string>
#include <vector>

#include "afxtypes.h"

class CLoadingStatus {
 public:
  explicit CLoadingStatus(LPCSTR lpszModuleName);
  const std::string& GetModuleName() const { return m_name; }
  // Names of every loading status created so far, in creation order.
  static std::vector<std::string> GetLoadedModules();

 private:
  std::string m_name;
};
