// Reading the solver's printed output: the tables and blocks it prints, and
// output that is not what it prints refused with the line.
#include <gtest/gtest.h>

#include <sstream>

#include "CcxResults.h"

namespace {

const char* kPrinted = R"(
     E I G E N V A L U E   O U T P U T

 MODE NO    EIGENVALUE                       FREQUENCY
                                     REAL PART            IMAGINARY PART
                           (RAD/TIME)      (CYCLES/TIME     (RAD/TIME)

      1   0.4000000E+02   0.6324555E+01   0.1006584E+01   0.0000000E+00
      2   0.1600000E+03   0.1264911E+02   0.2013168E+01   0.0000000E+00

     P A R T I C I P A T I O N   F A C T O R S

MODE NO.   X-COMPONENT     Y-COMPONENT     Z-COMPONENT     X-ROTATION      Y-ROTATION      Z-ROTATION

      1   0.3000000E+01   0.1000000E+00   0.0000000E+00   0.0000000E+00   0.2000000E+01   0.0000000E+00
      2  -0.1000000E+00   0.2000000E+01   0.0000000E+00   0.1000000E+01   0.0000000E+00   0.0000000E+00

     E F F E C T I V E   M O D A L   M A S S

MODE NO.   X-COMPONENT     Y-COMPONENT     Z-COMPONENT     X-ROTATION      Y-ROTATION      Z-ROTATION

      1   0.9000000E+01   0.1000000E-01   0.0000000E+00   0.0000000E+00   0.4000000E+01   0.0000000E+00
      2   0.1000000E-01   0.4000000E+01   0.0000000E+00   0.1000000E+01   0.0000000E+00   0.0000000E+00
TOTAL     0.9010000E+01   0.4010000E+01   0.0000000E+00   0.1000000E+01   0.4000000E+01   0.0000000E+00

     T O T A L   E F F E C T I V E   M A S S

MODE NO.   X-COMPONENT     Y-COMPONENT     Z-COMPONENT     X-ROTATION      Y-ROTATION      Z-ROTATION

          0.1000000E+02   0.1000000E+02   0.1000000E+02   0.2000000E+01   0.5000000E+01   0.3000000E+01


                    E I G E N V A L U E    N U M B E R     1


 displacements (vx,vy,vz) for set NMODEL and time  0.1000000E+01

         7  3.000000E-01  0.000000E+00  0.000000E+00

 forces (fx,fy,fz) for set NSUP and time  0.1000000E+01

         1 -2.500000E+01  0.000000E+00  0.000000E+00

                    E I G E N V A L U E    N U M B E R     2


 displacements (vx,vy,vz) for set NMODEL and time  0.1000000E+01

         7  1.000000E-01 -2.000000E-01  0.000000E+00

 forces (fx,fy,fz) for set NSUP and time  0.2000000E+01

         1 -4.599751E+00 -4.339671E-14  9.625902E+01
       101  5.000000E+00  0.000000E+00 -1.000000E+00

 stresses (elem, integ.pnt.,sxx,syy,szz,sxy,sxz,syz) for set EFORCE and time  0.2000000E+01

         4   1  1.000000E+03  2.000000E+00  3.000000E+00  4.000000E+00  5.000000E+00  6.000000E+00
         4   2 -1.000000E+03  0.000000E+00  0.000000E+00  0.000000E+00  0.000000E+00  7.000000E+00
         9   1  5.000000E+02  0.000000E+00  0.000000E+00  0.000000E+00  0.000000E+00  0.000000E+00

 stresses (elem, integ.pnt.,sxx,syy,szz,sxy,sxz,syz) for set EMORE and time  0.2000000E+01

        12   1  2.500000E+02  0.000000E+00  0.000000E+00  0.000000E+00  0.000000E+00  0.000000E+00
)";

TEST(DatReader, ReadsTheModalTablesShapesAndBlocks) {
  std::istringstream in(kPrinted);
  CcxDat dat;
  CString err;
  ASSERT_TRUE(CcxReadDat(in, dat, err)) << err.str();
  ASSERT_EQ(dat.modes.size(), 2u);
  EXPECT_DOUBLE_EQ(dat.modes[1].dFreq, 2.013168);
  EXPECT_DOUBLE_EQ(dat.modes[0].part[4], 2.0);
  EXPECT_DOUBLE_EQ(dat.modes[1].mass[1], 4.0);
  EXPECT_DOUBLE_EQ(dat.total[5], 3.0);
  // The displacements after a mode's heading are its shape, not a block.
  ASSERT_EQ(dat.modes[1].shape.count(7), 1u);
  EXPECT_DOUBLE_EQ(dat.modes[1].shape.at(7)[1], -0.2);
  // The forces right after a shape, at its time, are the mode's support
  // forces; at another time they are a step's block.
  EXPECT_DOUBLE_EQ(dat.modes[0].reac.at(1)[0], -25.0);
  EXPECT_TRUE(dat.modes[1].reac.empty());
  ASSERT_EQ(dat.blocks.size(), 1u);
  EXPECT_EQ(dat.blocks[0].strKind, "forces");
  EXPECT_DOUBLE_EQ(dat.blocks[0].dTime, 2.0);
  EXPECT_DOUBLE_EQ(dat.blocks[0].rows.at(101)[0], 5.0);
  // Stresses at integration points: one entry a time, whatever the sets.
  ASSERT_EQ(dat.stresses.size(), 1u);
  EXPECT_DOUBLE_EQ(dat.stresses[0].dTime, 2.0);
  ASSERT_EQ(dat.stresses[0].elems.size(), 3u);
  ASSERT_EQ(dat.stresses[0].elems.at(4).size(), 2u);
  EXPECT_DOUBLE_EQ(dat.stresses[0].elems.at(4)[0][5], 6.0);
  EXPECT_DOUBLE_EQ(dat.stresses[0].elems.at(4)[1][5], 7.0);
  EXPECT_DOUBLE_EQ(dat.stresses[0].elems.at(12)[0][0], 250.0);
}

TEST(DatReader, RefusesWhatTheSolverDoesNotPrint) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"     E I G E N V A L U E   O U T P U T\n\n      2   0.4E+02   0.6E+01   0.1E+01   0.0E+00\n",
       "line 3: an eigenvalue row out of order"},
      {"     E F F E C T I V E   M O D A L   M A S S\n\n      1   0.9E+01   0.1E-01\n", "line 3: a modal row of no mode"},
      {" displacements (vx,vy,vz) for set N and time  0.1E+01\n\n         7  1.0E-01 -2.0E-01\n",
       "line 3: expected a node and three values"},
      {" stresses (elem, integ.pnt.,sxx,syy,szz,sxy,sxz,syz) for set E and time  0.1E+01\n\n"
       "         4   2  1.0  0.0  0.0  0.0  0.0  0.0\n",
       "line 3: expected an element, its next integration point and six stresses"},
      {"     T O T A L   E F F E C T I V E   M A S S\n\n    1.0 2.0\n", "the total mass is not six numbers"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    CcxDat dat;
    CString err;
    EXPECT_FALSE(CcxReadDat(in, dat, err)) << c.text;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
