#include "framework/TB_ACTIVE_PARAM.h"

void TB_ACTIVE_PARAM::Initialize() {
  showObjects = showMembNames = showStories = showLoadCases = showParts = showSteps = showCustom = 0;
  objects = TB_ACTIVE_OBJ();
  membNames = TB_ACTIVE_MEMBNAME();
  stories = TB_ACTIVE_STORY();
  loadCases = TB_ACTIVE_LOADCASE();
  parts = TB_ACTIVE_LIST();
  steps = TB_ACTIVE_STEP();
  custom = TB_ACTIVE_LIST();
}
