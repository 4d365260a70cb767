// The hinge assignments of the sample's model as zyn-tb prints them: one row
// per assignment, columns and beams as beam-column, braces as truss, walls as
// wall, each with the name of an existing hinge type of its kind.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "CMsgDll.h"
#include "HostTestSupport.h"

namespace {

// With its results: a row reads its story and element type from the
// physical member the results hold.

TEST(HostHinges, EveryAssignmentIsARowWithItsElementTypeAndHingeTypeName) {
  const nlohmann::json& model = SampleJson();
  std::map<int, int> typeOfMember;
  for (const auto& m : model["memb"]) typeOfMember[m["no"].get<int>()] = m["type"].get<int>();
  const std::string bc = CMsgDll::LoadStr("IDS_TB_PHGE_ELEM_TYPE_BC").str(),
                    truss = CMsgDll::LoadStr("IDS_TB_PHGE_ELEM_TYPE_TRUSS").str(),
                    wall = CMsgDll::LoadStr("IDS_TB_PHGE_ELEM_TYPE_WALL").str();
  const std::map<int, std::string> expected = {{101, bc}, {201, bc}, {205, bc}, {206, truss}, {202, wall}};
  struct Twin {
    const char* kind;
    const char* assignments;
    const char* types;
  } twins[] = {{"129", "phge", "phgt"}, {"130", "iehe", "iehp"}};
  for (const Twin& t : twins) {
    SCOPED_TRACE(t.kind);
    std::set<std::string> names;
    for (const auto& h : model[t.types]) names.insert(h["name"].get<std::string>());
    HostRun r = Exec({"--model", SamplePath(), "--table", t.kind, "--csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out, "\r\n");
    ASSERT_EQ(lines.size(), model[t.assignments].size() + 1) << r.out.substr(0, 400);
    std::set<int> members;
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> f = CsvFields(lines[i]);
      ASSERT_EQ(f.size(), 4u) << lines[i];
      const int nMember = std::stoi(f[0]);
      EXPECT_TRUE(members.insert(nMember).second) << "member " << nMember << " twice";
      ASSERT_TRUE(expected.count(typeOfMember[nMember])) << lines[i];
      EXPECT_EQ(f[2], expected.at(typeOfMember[nMember])) << lines[i];
      EXPECT_TRUE(names.count(f[3])) << lines[i];
    }
  }
}

}  // namespace
