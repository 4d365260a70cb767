// The committed sample's member forces, read from the file as it stands:
// along every frame of every static case, what is left when the statics of
// the loads along its span are taken off has the same shears at all nine
// stations and linear moments, their change the shear times the length
// (the dead load's beams sag at mid-span by the statics of their loads);
// a wall's bottom cut carries its top cut's force and its own weight; the
// histories' peaks fall on the output grid, the same at every station of a
// frame; the design records' hogging moments are the solver's positive
// ones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "../support/SampleDoc.h"
#include "../support/SampleFiles.h"
#include "CcxSpanLoads.h"

namespace {

using nlohmann::json;

const json& Results() { return SampleJson()["results"]; }

struct Member {
  int nType = 0;
  double dLength = 0;
};

const std::map<int, Member>& Members() {
  static const std::map<int, Member> m = [] {
    std::map<int, Member> out;
    for (const json& p : Results()["pmemb"]) out[p["key"]] = {p["type"], p.value("length", 0.0)};
    return out;
  }();
  return m;
}

// The deck built from the sample's model: its cases' loads along the spans.
const CcxDeck& Deck() {
  static const CcxDeck* deck = [] {
    auto* d = new CcxDeck;
    CString err;
    EXPECT_TRUE(d->Build(*SampleDoc().GetMDBCtrl()->GetModelDB(), err)) << err.str();
    return d;
  }();
  return *deck;
}

// The statics of the loads along frame no's span in case key (0 where none).
CcxStations SpanStatics(int nCase, int nNo) {
  static const std::map<std::pair<int, int>, CcxStations> all = [] {
    std::map<int, const CcxFrame*> byKey;
    for (const CcxFrame& f : Deck().Frames()) byKey[(int)f.nKey] = &f;
    std::map<std::pair<int, int>, CcxStations> out;
    for (const CcxStaticCase& c : Deck().StaticCases())
      for (const auto& [key, loads] : c.spans) {
        const CcxFrame* f = byKey.at((int)key);
        CcxSpanStatics(*f, loads, out[{(int)c.nStldKey, f->nNo}]);
      }
    return out;
  }();
  auto it = all.find({nCase, nNo});
  return it == all.end() ? CcxStations{} : it->second;
}

// Wall no's own weight in case key, in the wall's axes (N, Vy, Vz): the
// share at its bottom edge and at its top edge.
std::array<std::array<double, 3>, 2> WallWeight(int nCase, int nNo) {
  std::array<std::array<double, 3>, 2> out{};
  auto w = std::find_if(Deck().Walls().begin(), Deck().Walls().end(), [&](const CcxWall& x) { return x.nNo == nNo; });
  auto c = std::find_if(Deck().StaticCases().begin(), Deck().StaticCases().end(),
                        [&](const CcxStaticCase& x) { return (int)x.nStldKey == nCase; });
  if (w == Deck().Walls().end() || c == Deck().StaticCases().end()) return out;
  const auto* weight = c->WallWeight(w->nKey);
  if (!weight) return out;
  const CcxVec* axes[3] = {&w->x, &w->y, &w->z};
  for (int e = 0; e < 2; ++e)
    for (int a = 0; a < 3; ++a) out[e][a] = CcxDot((*weight)[e], *axes[a]);
  return out;
}

bool IsFrame(int type) { return type == 101 || type == 200 || type == 201 || type == 204 || type == 205 || type == 206 || type == 210; }

double Largest(const json& row, size_t from, size_t n) {
  double m = 0;
  for (size_t i = from; i < from + n; ++i) m = std::max(m, std::fabs(row[i].get<double>()));
  return m;
}

TEST(SampleMemberForces, FramesCarryConstantShearsAndLinearMoments) {
  int frames = 0, walls = 0, cases = 0;
  for (const json& c : Results()["cases"]) {
    if (c["type"] != 1) continue;
    ASSERT_TRUE(c.contains("memb"));
    ++cases;
    for (const json& row : c["memb"]) {
      ASSERT_EQ(row.size(), 55u);
      const int key = row[0];
      const Member& m = Members().at(key);
      auto at = [&](int k, int comp) { return row[1 + 6 * k + comp].get<double>(); };
      const double big = Largest(row, 1, 54);
      const double tol = 1e-4 * std::max(big, 1e-6);
      if (IsFrame(m.nType)) {
        ++frames;
        const CcxStations span = SpanStatics(c["key"].get<int>(), key);
        auto at = [&](int k, int comp) { return row[1 + 6 * k + comp].get<double>() - span[6 * k + comp]; };
        for (int k = 1; k <= 8; ++k)
          for (int comp : {0, 1, 2, 3}) ASSERT_NEAR(at(k, comp), at(0, comp), tol) << key << " station " << k;
        for (int comp : {4, 5}) {
          const double mi = at(0, comp), mj = at(8, comp);
          for (int k = 1; k < 8; ++k) ASSERT_NEAR(at(k, comp), mi + k / 8.0 * (mj - mi), tol) << key << " station " << k;
          // dMy/dx = Vz, dMz/dx = -Vy.
          const double shear = comp == 4 ? at(0, 2) : at(0, 1);
          ASSERT_NEAR(std::fabs(mj - mi), std::fabs(shear) * m.dLength, tol * std::max(1.0, m.dLength)) << key;
        }
      } else {
        ASSERT_EQ(m.nType, 209) << key;
        ++walls;
        for (int k = 1; k < 8; ++k)
          for (int comp = 0; comp < 6; ++comp) ASSERT_EQ(at(k, comp), 0) << key;
        // The bottom cut carries the top one's force and the panel's own
        // weight (under DL B1's wall 1441 its 1,350 kN); over the height h
        // My grows by h Vz, Mz by -h Vy, of the force at mid-height.
        const auto own = WallWeight(c["key"], key);
        for (int comp : {0, 1, 2}) ASSERT_NEAR(at(0, comp) - at(8, comp), own[0][comp] + own[1][comp], tol) << key;
        ASSERT_NEAR(at(8, 3), at(0, 3), tol) << key;
        if (key == 1441 && c["key"] == Results()["pstld"][0]["key"]) EXPECT_NEAR(at(8, 0) - at(0, 0), 1350, 1);
        ASSERT_NEAR(at(8, 4) - at(0, 4), m.dLength * (at(0, 2) - own[0][2]), tol * std::max(1.0, m.dLength)) << key;
        ASSERT_NEAR(at(8, 5) - at(0, 5), -m.dLength * (at(0, 1) - own[0][1]), tol * std::max(1.0, m.dLength)) << key;
      }
    }
  }
  EXPECT_GE(cases, 9);
  EXPECT_GT(frames, 1000 * cases);
  EXPECT_GT(walls, 50 * cases);
}

// Under the dead load every beam that carries loads along its span sags at
// mid-span, against the mean of its end moments, by their statics (the
// simply supported moment wL^2/8 of a uniform load), within a few per
// cent; the tool has checked the joints' balance before it wrote them.
TEST(SampleMemberForces, DeadLoadBeamsSagAtMidSpanByTheStaticsOfTheirLoads) {
  const json& dead = *std::find_if(Results()["cases"].begin(), Results()["cases"].end(),
                                   [](const json& c) { return c["type"] == 1 && c["key"] == 1; });
  int beams = 0;
  for (const json& row : dead["memb"]) {
    const int key = row[0];
    const int type = Members().at(key).nType;
    if (type != 201 && type != 205) continue;
    const CcxStations span = SpanStatics(1, key);
    const double statics = span[24 + 4] - (span[4] + span[48 + 4]) / 2;
    if (statics == 0) continue;
    ++beams;
    auto my = [&](int k) { return row[1 + 6 * k + 4].get<double>(); };
    const double sag = my(4) - (my(0) + my(8)) / 2;
    ASSERT_LT(statics, 0) << key;   // a downward load sags
    ASSERT_NEAR(sag, statics, 0.03 * std::fabs(statics)) << key;
  }
  EXPECT_GT(beams, 500);
}

// The spans of the sample's concrete beam lines: members in order, each
// with its start along the span and whether its i end comes first. A node
// is inside a span where no support holds it and only the two in-line
// members of the line's type meet there besides slabs (and, on a girder,
// sub-beams).
struct SpanPart {
  int nMemb;
  double dFrom, dLength;
  bool bForward;
};
struct SampleSpan {
  std::vector<SpanPart> parts;
  double dLength = 0;
};
std::map<int, SampleSpan> SampleSpans() {
  const json& r = Results();
  std::map<int, json> memb;
  std::map<int, std::array<double, 3>> at;
  std::map<int, std::vector<int>> byNode;
  for (const json& m : r["pmemb"]) {
    memb[m["key"]] = m;
    byNode[m["nodeI"]].push_back(m["key"]);
    byNode[m["nodeJ"]].push_back(m["key"]);
  }
  for (const json& n : r["pnode"]) at[n["key"]] = {n.value("x", 0.0), n.value("y", 0.0), n.value("z", 0.0)};
  std::map<int, int> noOfKey;
  for (const json& n : SampleJson()["pont"]) noOfKey[n["key"]] = n["no"];
  std::set<int> supported;
  for (const json& s : SampleJson()["spts"]) supported.insert(noOfKey.at(s["key"].get<int>()));
  auto line = [&](const json& m) { return (m["type"] == 201 || m["type"] == 205) && m["matlType"] == "C"; };
  auto other = [&](const json& m, int n) { return m["nodeI"] == n ? m["nodeJ"].get<int>() : m["nodeI"].get<int>(); };
  auto next = [&](int k, int n) {
    const json& m = memb[k];
    if (supported.count(n)) return 0;
    int found = 0;
    for (int o : byNode[n]) {
      if (o == k) continue;
      const int t = memb[o]["type"];
      if (t == 301 || t == 302 || (m["type"] == 201 && t == 205)) continue;
      if (t != m["type"] || !line(memb[o]) || found) return 0;
      found = o;
    }
    if (!found) return 0;
    const auto &p = at[n], &a = at[other(m, n)], &b = at[other(memb[found], n)];
    double u[3], v[3], dot = 0;
    for (int i = 0; i < 3; ++i) dot += (u[i] = a[i] - p[i]) * (v[i] = b[i] - p[i]);
    const double c = std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
    return dot < 0 && c < 1e-6 * std::hypot(u[0], u[1], u[2]) * std::hypot(v[0], v[1], v[2]) ? found : 0;
  };
  std::map<int, SampleSpan> out;
  for (auto& [k0, m0] : memb) {
    if (!line(m0) || out.count(k0)) continue;
    int k = k0, n = m0["nodeI"];
    while (int p = next(k, n)) n = other(memb[k = p], n);
    SampleSpan span;
    for (; k; k = next(k, n)) {
      const double len = memb[k]["length"];
      span.parts.push_back({k, span.dLength, len, memb[k]["nodeI"] == n});
      span.dLength += len;
      n = other(memb[k], n);
    }
    for (const SpanPart& p : span.parts) out[p.nMemb] = span;
  }
  return out;
}

// The factor of a part-keyed table of the sample by member number: its
// first part's (in the member's part order) that has a record, as the
// design forces take it.
std::map<int, double> ByMember(const char* table) {
  std::map<int, int> numberOf;
  std::map<int, std::vector<int>> partsOf;
  std::map<int, double> byPart, out;
  for (const json& m : SampleJson()["memb"]) numberOf[m["key"].get<int>()] = m["no"].get<int>();
  for (const json& p : SampleJson()["prel"]) partsOf[numberOf[p["membKey"].get<int>()]].push_back(p["key"].get<int>());
  for (const json& f : SampleJson()[table]) byPart[f["key"].get<int>()] = f["factor"].get<double>();
  for (auto& [nMemb, parts] : partsOf) {
    std::sort(parts.begin(), parts.end());
    for (int p : parts)
      if (byPart.count(p)) {
        out[nMemb] = byPart[p];
        break;
      }
  }
  return out;
}

// The serviceability combination D+L (the sum of the dead and live cases,
// all gravity): each concrete beam's design record holds as M1 the
// solver's hogging (positive) moment and as M2 its sagging (negative) one,
// at every station, each times its member's design parameters, once its
// MRFT has moved the line of what its span's hogging ends give up; at the
// node where a sub-beam splits a girder the sagging grows by that line.
TEST(SampleMemberForces, DesignRecordsHogWhereTheSolversMomentsDo) {
  const json& r = Results();
  int comb = 0;
  for (const json& c : r["plcom"])
    if (c["name"] == "D+L") comb = c["key"];
  ASSERT_NE(comb, 0);
  std::map<int, std::array<double, 9>> sum;   // member -> My(DL) + My(LL) at the stations
  for (const json& c : r["cases"])
    if (c["type"] == 1 && (c["key"] == 1 || c["key"] == 2))
      for (const json& row : c["memb"])
        for (int k = 0; k <= 8; ++k) sum[row[0].get<int>()][k] += row[1 + 6 * k + 4].get<double>();
  const std::map<int, double> mrft = ByMember("mrft"), lfbm = ByMember("lfbm");
  const std::map<int, SampleSpan> spans = SampleSpans();
  const std::map<int, std::array<double, 9>> analysed = sum;
  // The line of each member: what its span's ends give up (each end by its
  // member's MRFT), taken at the member's stations.
  std::map<int, std::array<double, 9>> line;
  for (const auto& [nMemb, span] : spans) {
    const SpanPart &a = span.parts.front(), &b = span.parts.back();
    const auto beta = [&](int m) { return mrft.count(m) ? mrft.at(m) : 1.0; };
    if (beta(a.nMemb) == 1.0 && beta(b.nMemb) == 1.0) continue;
    const double dA = (1 - beta(a.nMemb)) * std::max(analysed.at(a.nMemb)[a.bForward ? 0 : 8], 0.0);
    const double dB = (1 - beta(b.nMemb)) * std::max(analysed.at(b.nMemb)[b.bForward ? 8 : 0], 0.0);
    for (const SpanPart& p : span.parts) {
      if (p.nMemb != nMemb) continue;
      for (int k = 0; k <= 8; ++k) {
        const double x = p.dFrom + p.dLength * (p.bForward ? k : 8 - k) / 8;
        line[nMemb][k] = dA * (1 - x / span.dLength) + dB * x / span.dLength;
        sum[nMemb][k] -= line[nMemb][k];
      }
    }
  }
  int hogging = 0, sagging = 0, splits = 0;
  for (const json& d : r["pdsgn"]) {
    if (d["loadKey"] != comb || d["form"] != 1) continue;   // concrete beams
    const auto& my = sum.at(d["membKey"].get<int>());
    // The force-adjustment factors scale a moment by positive factors: the
    // side it is on stays the redistributed one's.
    for (int k = 0; k <= 8; ++k) {
      const json& p = d["positions"][k];
      const double tol = 1e-6 * std::max(1.0, std::fabs(my[k]));
      const double m1 = p["m1"].get<double>(), m2 = p["m2"].get<double>();
      if (my[k] > tol) {
        ASSERT_GT(m1, 0.5 * my[k]) << d["membKey"] << " station " << k;
        ASSERT_LT(m1, 2.0 * my[k]) << d["membKey"] << " station " << k;
        ASSERT_EQ(m2, 0.0) << d["membKey"] << " station " << k;
      } else if (my[k] < -tol) {
        ASSERT_LT(m2, 0.5 * my[k]) << d["membKey"] << " station " << k;
        ASSERT_GT(m2, 2.0 * my[k]) << d["membKey"] << " station " << k;
        ASSERT_EQ(m1, 0.0) << d["membKey"] << " station " << k;
      }
      hogging += my[k] > 0 && (k == 0 || k == 8);
      sagging += my[k] < 0 && k == 4;
    }
    // A girder's end at a split node: its sagging (over the beam's
    // force-adjustment factor) is the analysis one grown by the line.
    const int nMemb = d["membKey"];
    const auto span = spans.find(nMemb);
    if (span == spans.end() || span->second.parts.size() < 2 || !line.count(nMemb)) continue;
    const std::vector<SpanPart>& parts = span->second.parts;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].nMemb != nMemb) continue;
      for (int k : {0, 8}) {
        const bool bAtStart = (k == 0) == parts[i].bForward;
        if ((bAtStart && i == 0) || (!bAtStart && i + 1 == parts.size())) continue;   // a support
        const double f = lfbm.count(nMemb) ? lfbm.at(nMemb) : 1.0;
        const double grown = analysed.at(nMemb)[k] - d["positions"][k]["m2"].get<double>() / f;
        EXPECT_LT(analysed.at(nMemb)[k], 0) << nMemb << " sags at its split";
        EXPECT_NEAR(grown, line.at(nMemb)[k], 0.01 * line.at(nMemb)[k]) << nMemb << " station " << k;
        ++splits;
      }
    }
  }
  // 108 redistributed girders split in two: each member has one split end.
  EXPECT_EQ(splits, 216);
  // Gravity: the supports hog and the spans sag, nearly everywhere.
  EXPECT_GT(hogging, 800);
  EXPECT_GT(sagging, 500);
}

TEST(SampleMemberForces, HistoryPeaksFallOnTheGridAlikeAlongAFrame) {
  int histories = 0;
  for (const json& c : Results()["cases"]) {
    if (c["type"] != 5) continue;
    ++histories;
    ASSERT_TRUE(c.contains("memb"));
    for (const json& row : c["memb"]) {
      ASSERT_EQ(row.size(), 1u + 4 * 54);
      const int key = row[0];
      auto part = [&](int which, int k, int comp) { return row[1 + 54 * which + 6 * k + comp].get<double>(); };
      for (int i = 0; i < 2 * 54; ++i) {
        const double t = row[1 + 2 * 54 + i];
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 10 + 1e-9);
        ASSERT_NEAR(t / 0.02, std::round(t / 0.02), 1e-6) << key;
      }
      if (!IsFrame(Members().at(key).nType)) continue;
      for (int k = 1; k <= 8; ++k)
        for (int comp : {1, 2})
          for (int which = 0; which < 4; ++which) ASSERT_EQ(part(which, k, comp), part(which, 0, comp)) << key;
      // A history moves every frame.
      ASSERT_GT(part(0, 4, 4) - part(1, 4, 4) + part(0, 4, 5) - part(1, 4, 5), 0) << key;
    }
  }
  EXPECT_EQ(histories, 2);
}

TEST(SampleMemberForces, RecordsOfWallsSlabsAndForms) {
  const json& r = Results();
  std::map<int, int> types;
  int forceForm = 0, columnsWithSections = 0;
  for (const json& p : r["pmemb"]) {
    ++types[p["type"]];
    forceForm += p.value("forceForm", 0);
    if (p["type"] == 101 && p.value("m1", 0) && p.value("m2", 0)) ++columnsWithSections;
    if (p["type"] == 209 || p["type"] == 201) EXPECT_GT(p.value("length", 0.0), 0) << p["key"];
  }
  EXPECT_EQ(types[202], 0);   // walls are wall panels of the results
  EXPECT_GT(types[209], 50);
  EXPECT_EQ(types[210], 24);  // the coupling beam's two halves on each story
  EXPECT_EQ(forceForm, 1);
  EXPECT_GT(columnsWithSections, 0);
  EXPECT_LT(columnsWithSections, types[101]);
  int withM = 0;
  std::set<int> keys;
  for (const json& w : r["pwall"]) {
    keys.insert(w["key"].get<int>());
    if (w.value("m1", 0.0) > 0) ++withM;
  }
  EXPECT_EQ(keys.size(), (size_t)(types[209] + types[210]));
  EXPECT_GT(withM, 0);
  EXPECT_LT(withM, (int)keys.size());
  EXPECT_EQ(r["pelem"].size(), (size_t)types[301]);
  // Slabs: in the dead case each brings its weight to its corners, down
  // (a corner that no element reaches rests on the ground: 0).
  for (const json& c : r["cases"]) {
    if (c["type"] != 1 || c["key"] != r["pstld"][0]["key"]) continue;
    ASSERT_TRUE(c.contains("plate"));
    for (const json& row : c["plate"]) {
      ASSERT_EQ(row.size(), 25u);
      double sum = 0;
      for (int corner = 0; corner < 4; ++corner) {
        ASSERT_LE(row[1 + 6 * corner + 2].get<double>(), 0) << row[0];
        sum += row[1 + 6 * corner + 2].get<double>();
      }
      ASSERT_LT(sum, 0) << row[0];
    }
  }
}

}  // namespace
