// The committed sample (samples/tower.json), read at most once per test
// program: under the sanitizers one read of its 48 MB takes seconds to tens
// of seconds, and many files of a program check it. Every file of a program
// that reads the sample takes it from here (SampleDoc.h for the loaded
// document), so a program, or one shard of it, pays for one JSON document
// and one loaded model document at most.
//
// What these return is shared by every case of the program: a case that
// changes the model, its results or a document's state works on a copy of
// its own (or loads its own document), never on these.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

inline const std::string& SamplePath() {
  static const std::string path = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";
  return path;
}

#ifdef ZYN_SAMPLE_MODEL
// The sample's model without its results (tests/CMakeLists.txt).
inline const std::string& SampleModelPath() {
  static const std::string path = ZYN_SAMPLE_MODEL;
  return path;
}
#endif

// The sample as one JSON document, parsed on first use. It lasts as long as
// the process and is never taken apart: freeing its millions of values one
// by one at exit costs seconds under the sanitizers, and the leak check at
// exit still sees it, held from here. Parsed by optimised code even in a
// debug build (SampleJson.cpp).
const nlohmann::json& SampleJson();
