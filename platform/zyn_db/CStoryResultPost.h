// CStoryResultPost: the story-result reader of the result database. Only
// the frame-structure question of the stiffness-irregularity check is
// answered here, and its answer is whatever was last set (tests and hosts
// set it; 1 until then).
#pragma once

class CStoryResultPost {
 public:
  CStoryResultPost() = default;
  // Nonzero when the stories are checked as a frame structure.
  int CheckSIC_ForFrameStruct() const { return s_nFrameStructAnswer; }

  static void SetFrameStructAnswer(int nAnswer) { s_nFrameStructAnswer = nAnswer; }
  static int GetFrameStructAnswer() { return s_nFrameStructAnswer; }

 private:
  static inline int s_nFrameStructAnswer = 1;
};
