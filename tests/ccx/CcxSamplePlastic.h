// The committed plastic stresses of the sample's nonlinear decks
// (samples/tower-plastic.txt), read for the sample's deck.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CcxNlProbes.h"

// Its rows and each frame's stress (CcxNlReadPlastic); false with the reason.
inline bool CcxSamplePlastic(const CcxDeck& deck, std::vector<CcxNlPlasticRow>& rows, std::vector<double>& stress,
                             std::string& why) {
  std::ifstream in(std::string(ZYN_SOURCE_DIR) + "/samples/tower-plastic.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return CcxNlReadPlastic(deck, text.str(), rows, stress, why);
}
