#include "CClassStld.h"

const char* const* CClassStld::TypeCodes() {
  static const char* const codes[] = {"D",   "L",   "W",   "E",   "EV",  "T",  "EP",
                                      "WP",  "GWU", "GWE", "NWU", "NWL", "NWE", "TU",
                                      "TD",  "WDL", "WWL", "NDL", "NWN", nullptr};
  return codes;
}
