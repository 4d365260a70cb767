// The distributed reinforcement assumed for every wall, the model giving
// walls none: 0.25 % each way of HRB400 bars, fy = 360 MPa, Es = 200 GPa
// (kN and m). The results tool writes it into every wall's record, where
// the wall tables show it; the frame engine's wall cells take the same.
#pragma once

constexpr double kCcxWallRho = 0.0025;
constexpr double kCcxWallBarFy = 360000.0;
constexpr double kCcxWallBarE = 2.0e8;
