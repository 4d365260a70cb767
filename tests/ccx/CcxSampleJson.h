// The committed sample's model file as JSON, read once per test program
// (tests/support/SampleFiles.h): what the sample tests check the results
// tool's output against.
#pragma once

#include "../support/SampleFiles.h"

inline const nlohmann::json& CcxSampleJson() { return SampleJson(); }
