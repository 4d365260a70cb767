// zyn-frame: the frame engine's analyses of a model file.
//   zyn-frame MODEL linear -o OUT                 every static case, elastic
//   zyn-frame MODEL modes [N] -o OUT              the lowest N modes (12)
//   zyn-frame MODEL pushover X|Y [--steps N] [--drift R] -o OUT
//       gravity (dead and the live share), then the static earthquake case's
//       pattern pushed by the roof floor's master to R times its height
//       (1/50) in N even steps (100)
//   zyn-frame MODEL history X|Y [--duration S] [--periods T1 T2] -o OUT
//       gravity, then the ground record at the histories' scale along X or Y
//       for S seconds (the settings' duration), Rayleigh damping at the
//       settings' ratio and the periods given, else the engine's first two
//       (each to four significant digits)
// OUT holds the analysis' nodes (the project model's, not the points the
// wall mesh adds) and supports (tools/frame/FrResults.h) and its elements'
// forces and hinges (FrRecorder.h), a nonlinear analysis' gravity first; the
// modes' text for modes. A pushover or a history that gives way (the
// building failing: FrStop) ends at its last converged step: OUT holds every
// step up to it and its stop lines, one line on standard error names the
// stop, and the exit status is 0; where gravity itself gives way, OUT holds
// gravity's steps and its stop, and no pushover or history.
// Nothing is written on a refusal (bad arguments, a model it cannot build,
// anything but the building giving way): exit status 1. OUT is written as
// the analyses go, one step held at a time (FrResultsFile.h), under a
// temporary name in its folder renamed onto OUT when whole: a refusal or a
// failure to write leaves OUT as it was.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DB_CDataBase.h"
#include "CModelFile.h"
#include "CcxDeckNl.h"
#include "FrAnalysis.h"
#include "FrFromModel.h"
#include "FrResultsFile.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "zyn-frame: %s\n", why.c_str());
  return 1;
}

// Ends OUT with the last analysis' part and puts it in place; where that
// analysis gave way (stopped), one line names its stop.
int Finish(FrResultsFile& file, const FrResults& last) {
  std::string why;
  if (!file.EndAnalysis(last, why) || !file.Finish(why)) return Fail(why);
  if (last.stop)
    std::fprintf(stderr, "zyn-frame: gave way, ending at step %d: %s\n", last.stop->nStep,
                 last.stop->strReason.c_str());
  return 0;
}

int Usage() {
  return Fail(
      "usage: zyn-frame MODEL linear|modes [N]|pushover X|Y [--steps N] [--drift R]|"
      "history X|Y [--duration S] [--periods T1 T2] -o OUT");
}

bool ReadNumber(const char* s, double& v) {
  char* end = nullptr;
  v = std::strtod(s, &end);
  return end != s && *end == 0 && std::isfinite(v);
}

struct Options {
  std::string model, analysis, out;
  int nDir = -1;
  int nModes = 12;
  int nSteps = CcxNlSettings::kPushoverSteps;
  double dDrift = CcxNlSettings::kPushoverDrift;
  double dDuration = -1;
  double dT1 = 0, dT2 = 0;
};

bool Parse(int argc, char** argv, Options& o, std::string& why) {
  if (argc < 3) return false;
  o.model = argv[1];
  o.analysis = argv[2];
  int i = 3;
  if ((o.analysis == "pushover" || o.analysis == "history") && i < argc) {
    const std::string d = argv[i++];
    o.nDir = d == "X" ? 0 : d == "Y" ? 1 : -1;
    if (o.nDir < 0) {
      why = "the direction must be X or Y, not \"" + d + "\"";
      return false;
    }
  } else if (o.analysis == "modes" && i < argc && argv[i][0] != '-') {
    double n = 0;
    if (!ReadNumber(argv[i], n) || n < 1 || n > 1000 || n != std::floor(n)) {
      why = std::string("the number of modes must be a whole number from 1 to 1000, not \"") + argv[i] + "\"";
      return false;
    }
    o.nModes = (int)n;
    ++i;
  }
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    auto number = [&](double& v, double lo, double hi) {
      if (i + 1 >= argc || !ReadNumber(argv[i + 1], v) || !(v > lo) || v > hi) {
        why = a + " needs a number above " + std::to_string(lo) + " and at most " + std::to_string(hi);
        return false;
      }
      ++i;
      return true;
    };
    double v = 0;
    if (a == "-o" && i + 1 < argc) {
      o.out = argv[++i];
    } else if (a == "--steps" && o.analysis == "pushover") {
      if (!number(v, 0, 100000) || v != std::floor(v)) {
        if (why.empty()) why = "--steps needs a whole number";
        return false;
      }
      o.nSteps = (int)v;
    } else if (a == "--drift" && o.analysis == "pushover") {
      if (!number(o.dDrift, 0, 0.5)) return false;
    } else if (a == "--duration" && o.analysis == "history") {
      if (!number(o.dDuration, 0, 1e4)) return false;
    } else if (a == "--periods" && o.analysis == "history") {
      if (!number(o.dT1, 0, 100) || !number(o.dT2, 0, 100)) return false;
    } else {
      why = "unknown argument \"" + a + "\"";
      return false;
    }
  }
  if (o.out.empty()) {
    why = "no output file (-o OUT)";
    return false;
  }
  if (o.analysis != "linear" && o.analysis != "modes" && o.analysis != "pushover" && o.analysis != "history") {
    why = "unknown analysis \"" + o.analysis + "\"";
    return false;
  }
  if ((o.analysis == "pushover" || o.analysis == "history") && o.nDir < 0) {
    why = "the " + o.analysis + " needs a direction, X or Y";
    return false;
  }
  return true;
}

// The structure of the model, its hinges those of the analysis.
bool Build(const Options& o, CDataBase& db, CcxDeck& deck, FrStructure& s, FrModelMap& map, std::string& why) {
  CString err;
  if (!CModelFile::Load(o.model.c_str(), db, nullptr, err)) {
    why = o.model + ": " + err.str();
    return false;
  }
  std::optional<FrHingeAnalysis> hinges;
  if (o.analysis == "pushover") hinges = FrHingeAnalysis::kPushover;
  if (o.analysis == "history") hinges = FrHingeAnalysis::kHistory;
  return FrBuildModel(db, deck, s, map, why, hinges);
}

// The first two periods of the structure's own modes, as the histories'
// damping takes them (four significant digits).
bool FirstPeriods(const Options& o, double& t1, double& t2, std::string& why) {
  CDataBase db;
  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
  Options linear = o;
  linear.analysis = "modes";
  if (!Build(linear, db, deck, s, map, why)) return false;
  FrAnalysis a(s);
  FrModes modes;
  if (!a.Modes(2, modes, why)) return false;
  if (modes.modes.size() < 2) {
    why = "the structure has fewer than two modes for the histories' damping";
    return false;
  }
  t1 = CcxNlRoundPeriod(modes.modes[0].dPeriod);
  t2 = CcxNlRoundPeriod(modes.modes[1].dPeriod);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string why;
  if (!Parse(argc, argv, o, why)) return why.empty() ? Usage() : Fail(why);

  if (o.analysis == "history" && o.dT1 == 0 && !FirstPeriods(o, o.dT1, o.dT2, why)) return Fail(why);

  CDataBase db;
  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
  if (!Build(o, db, deck, s, map, why)) return Fail(why);

  // Each step goes to OUT's scratch files as it is recorded; the analyses
  // keep their last step alone (FrResultsFile.h).
  FrSolveOptions options;
  options.bKeepSteps = false;
  FrAnalysis a(s, options);
  if (o.analysis == "modes") {
    FrModes modes;
    if (!a.Modes(o.nModes, modes, why)) return Fail(why);
    if (!FrWriteText(o.out, FrModesText(s, modes), why)) return Fail(why);
    return 0;
  }
  std::vector<bool> written(s.nodes.size());   // the project model's nodes
  for (size_t n = 0; n < written.size() && n < map.nodeKey.size(); ++n) written[n] = map.nodeKey[n] != 0;
  FrResultsFile file(s, &written);
  if (!file.Open(o.out, why)) return Fail(why);
  const FrStepCallback record = [&](const FrStepInfo& i) { file.Step(i.step); };
  if (o.analysis == "linear") {
    FrResults r;
    if (!a.Linear(r, why, record)) return Fail(why);
    return Finish(file, r);
  }
  if (map.nGravity < 0) return Fail("the model has no gravity loads for the nonlinear analyses");
  FrResults g;
  const bool gravityDone = a.Gravity(map.nGravity, 10, g, why, record);
  if (!gravityDone && !g.stop) return Fail(why);
  if (!gravityDone) return Finish(file, g);
  if (!file.EndAnalysis(g, why)) return Fail(why);
  FrResults r;
  if (o.analysis == "pushover") {
    FrPushoverSetup p;
    p.nPattern = map.lateral[o.nDir];
    p.nNode = map.nControl;
    p.nComp = o.nDir;
    p.nSteps = o.nSteps;
    if (p.nPattern < 0) return Fail(std::string("the model has no static earthquake case along ") + (o.nDir ? "Y" : "X"));
    if (p.nNode < 0) return Fail("the model has no roof node to push");
    // From the undeformed state: the gravity sway along the push counts.
    p.dTarget = g.steps.back().u(6 * (Eigen::Index)p.nNode + o.nDir) + o.dDrift * map.dHeight;
    if (!a.Pushover(p, r, why, record) && !r.stop) return Fail(why);
  } else {
    FrHistorySetup h;
    h.nDirection = o.nDir;
    h.dScale = map.settings.dHistoryScale;
    h.dZeta = map.settings.dDamping;
    h.dT1 = o.dT1;
    h.dT2 = o.dT2;
    const double duration = o.dDuration > 0 ? o.dDuration : map.settings.dHistoryDuration;
    for (size_t k = 0; k < map.settings.recordTime.size(); ++k) {
      if (map.settings.recordTime[k] > duration + 1e-9) break;
      h.record.t.push_back(map.settings.recordTime[k]);
      h.record.a.push_back(map.settings.recordAccel[k]);
    }
    if (!a.History(h, r, why, record) && !r.stop) return Fail(why);
  }
  return Finish(file, r);
}
