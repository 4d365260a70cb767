// The sample's JSON document (SampleFiles.h). Parsing its 46 MB takes over a
// minute in an unoptimised sanitized build and a few seconds optimised, so
// this file is optimised in every build (tests/support/CMakeLists.txt) and
// its library binds its own calls to its own optimised copies of the
// parser's templates, not to the unoptimised ones the test programs hold.
#include "SampleFiles.h"

#include <fstream>

const nlohmann::json& SampleJson() {
  static const nlohmann::json& doc = *[] {
    std::ifstream in(SamplePath(), std::ios::binary);
    return new nlohmann::json(nlohmann::json::parse(in));
  }();
  return doc;
}
