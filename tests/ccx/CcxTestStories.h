// A member as the story steps take one, for tests that cut stories.
#pragma once

#include "CcxStories.h"

// A column's local axes: x up, y along X, z along Y.
inline constexpr double kCcxTestColumnAxes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};

inline CcxStoryInput::Member CcxTestStoryMember(unsigned key, int type, unsigned story, const double (&axes)[3][3],
                                                double zi, double zj) {
  CcxStoryInput::Member m;
  m.nKey = key;
  m.nType = type;
  m.nStory = story;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) m.axes[i][k] = axes[i][k];
  m.dZi = zi;
  m.dZj = zj;
  return m;
}
