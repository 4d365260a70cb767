// CStoryDataCalc: the story reader that computes story data from the stored
// results; the getters are those of CStoryReaderBase.
#pragma once

#include "CPostStories.h"

class CStoryDataCalc : public CStoryReaderBase {
 public:
  CStoryDataCalc() = default;
};
