/*
 * Checks that Format follows printf for precision, left alignment and strings.
 */
#include <gtest/gtest.h>

#include "afxwin.h"

TEST(CString, FormatHasPrintfSemantics) {
  CString s;
  s.Format("%.15g", 1.0 / 3);
  EXPECT_EQ(s, "0.333333333333333");
  s.Format("%-4d : %s", 7, "abc");
  EXPECT_EQ(s, "7    : abc");
}
