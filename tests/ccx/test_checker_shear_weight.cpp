// The model checker's shear-weight item takes its limit from the
// intensity the results state (the shear-weight table's automatic ratio),
// not from a fixed figure, and refuses results that state none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CDBDoc.h"
#include "CPostResults.h"
#include "CPostStories.h"
#include "ModelChecks.h"
#include "../support/SampleFiles.h"

namespace {

TEST(CheckerShearWeight, TheLimitIsTheStoredIntensitysAllowableRatio) {
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(SamplePath().c_str(), err)) << err.str();
  CDBDoc::m_pDBDoc = &doc;
  CPostResults* res = doc.GetMDBCtrl()->GetPostResults();
  ASSERT_TRUE(res && res->FindMode(1));
  const double period = res->FindMode(1)->freq[2];
  for (double intensity : {7.0, 8.5}) {
    res->Stories().SetIntensity(intensity);
    DBCheckRecords out;
    std::string why;
    ASSERT_TRUE(ZynComputeChecks(doc, out, why)) << why;
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3f", DBMinShearCoefficient(intensity, period));
    int n = 0;
    for (const DBCheckRecord& r : out)
      if (r.nType == 49) {
        ++n;
        ASSERT_FALSE(r.texts.empty());
        EXPECT_NE(r.texts.back().find(limit), std::string::npos) << intensity << ": " << r.texts.back();
      }
    EXPECT_GT(n, 0) << intensity;
  }
  res->Stories().SetIntensity(0.0);
  DBCheckRecords out;
  std::string why;
  EXPECT_FALSE(ZynComputeChecks(doc, out, why));
  EXPECT_EQ(why, "the shear-weight check: the results state no seismic intensity or first period");
  CDBDoc::m_pDBDoc = nullptr;
}

}  // namespace
