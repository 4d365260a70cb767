/*
 * Builds one constant table that gives each of the 188 result-table indexes its caption key, class
 * name, stored kind, constructor argument and settings, and makes captions and data sources from
 * it. Build fills the table range by range through a small builder whose steps write separate
 * fields, and closes with a block of settings. The table is made once, on first use, and every
 * reader goes through Get. MakeDataSource finds the registered maker by index, calls it with the
 * entry's argument and only then puts the stored kind and the settings on the new source, so that
 * they override what the constructor chose.
 */
#include "views/TBPostViewIndex.h"

#include <array>

#include "CClassMctl.h"
#include "CMsgDll.h"
#include "framework/CTBPostDS1.h"
#include "framework/CTBPostDSMemb2.h"
#include "framework/CTBPostIndexRegistration.h"

namespace TBPostViewIndex {

namespace {

using Table = std::array<Entry, kCount>;

// The order is beam, column, brace, wall beam, wall column. The class lists at 67, 72, 78 and 94
// follow the same order, so moving a caption here would pair it with the wrong class in all four
// ranges.
const char* const kM5[] = {"IDS_TB_POSTVIEW_Frame_Member_Force_Beam", "IDS_TB_POSTVIEW_Frame_Member_Force_Colm",
                           "IDS_TB_POSTVIEW_Frame_Member_Force_Brace", "IDS_TB_POSTVIEW_Wall_Member_Force_Wall_Beam",
                           "IDS_TB_POSTVIEW_Wall_Member_Force_Wall_Colm"};
// A component's position here is also the constructor argument its worksheet gets: kC6[2] captions
// index 109, whose argument is 109 - 107 = 2.
const char* const kC6[] = {"IDS_TB_Dx", "IDS_TB_Dy", "IDS_TB_Dz", "IDS_TB_Rx", "IDS_TB_Ry", "IDS_TB_Rz"};
// Shared by the ranges 85 to 88 and 90 to 93, whose class lists keep this order.
const char* const kN4[] = {"IDS_TB_POSTVIEW_Displacement", "IDS_TB_POSTVIEW_Velocity",
                           "IDS_TB_POSTVIEW_AbsoluteAccel", "IDS_TB_POSTVIEW_RelativeAccel"};
// Member types a member-keyed table accepts, by its member kind.
constexpr int kBeamTypes[3] = {201, 205, 204};
// The zeros end the list early: MakeDataSource skips them, so a column table accepts the single
// type 101.
constexpr int kColumnTypes[3] = {101, 0, 0};
constexpr int kBraceTypes[3] = {206, 0, 0};

// Fills consecutive indexes: captions and classes index by index.
struct Builder {
  // Each entry starts from the defaults of Entry, so an index that Build never names keeps a null
  // caption key, no class and key type -1.
  Table t;
  Builder() {
    // The stored kind equals the index unless Build overrides it, as it does for 0, 27, 29 and 59.
    for (int i = 0; i < kCount; ++i) t[i].nStoredKind = i;
  }
  // Writes the caption and class only; stored kind, argument and settings stay as they were. The
  // returned reference lets a caller set one more field in the same statement. The index is not
  // checked, so it must lie within 0 to 187.
  Entry& At(int i, const char* caption, const char* cls = "") {
    t[i].lpszCaptionKey = caption;
    t[i].lpszClass = cls;
    return t[i];
  }
  // The caption list sets the length of the range. When the class list is shorter, the remaining
  // entries get no class: three captions from 64 with an empty class list fill 64 to 66 with
  // captions alone.
  void Run(int first, std::initializer_list<const char*> captions, std::initializer_list<const char*> classes) {
    int i = first;
    auto cls = classes.begin();
    for (const char* c : captions) {
      At(i++, c, cls != classes.end() ? *cls : "");
      if (cls != classes.end()) ++cls;
    }
  }
  // Replaces the key type and all flags of the range, so two calls for one index do not add up:
  // the later one wins. Member types are copied only when given; without them the earlier ones
  // remain.
  void Settings(int first, int last, int keyType, unsigned flags, const int* types = nullptr) {
    for (int i = first; i <= last; ++i) {
      t[i].nKeyType = keyType;
      t[i].nFlags = flags;
      if (types)
        for (int k = 0; k < 3; ++k) t[i].aMembTypes[k] = types[k];
    }
  }
  // Constructor arguments 0, 1, ... over a range.
  void Args(int first, int last) {
    // Lets several worksheets share one class: over 25 to 27 the arguments become 0, 1 and 2.
    for (int i = first; i <= last; ++i) t[i].nArg = i - first;
  }
};

// The hinge tables' worksheets: the hinges of beams, columns, braces.
const char* const kHingeCaptions[] = {"IDS_TB_POSTVIEW_Hinges_Beam", "IDS_TB_POSTVIEW_Hinges_Colm",
                                      "IDS_TB_POSTVIEW_Hinges_Brace"};

// Beam, column, brace: repeated over a range in threes.
void MemberTriples(Builder& b, int first, int last, const char* const classes[][3], unsigned flags) {
  // The range must hold three indexes for each row of classes. From 120 to 134 that is 15 indexes
  // and five rows; index 124 is row 1, position 1, the column class of the second family.
  for (int i = first, g = 0; i <= last; i += 3, ++g)
    for (int k = 0; k < 3; ++k) {
      b.At(i + k, kHingeCaptions[k], classes[g][k]);
      // Without flags the entry keeps key type -1 and no member types, which leaves both to the
      // class. With flags it is keyed by 3 and accepts the types of its own member kind.
      if (flags) b.Settings(i + k, i + k, 3, flags, k == 0 ? kBeamTypes : k == 1 ? kColumnTypes : kBraceTypes);
    }
}

Table Build() {
  Builder b;
  // Index 0 uses the same class as index 1 and also stores kind 1, so the two sources differ in
  // their caption only.
  b.At(0, "IDS_TB_POSTVIEW_Test", "CTBPostDisp").nStoredKind = 1;
  b.At(1, "IDS_TB_POSTVIEW_Displacements", "CTBPostDisp");
  b.At(2, "IDS_TB_POSTVIEW_Reaction_Global_", "CTBPostReac");
  // Seven captions fill 3 to 9. Index 10 is not named, and neither are 44 and 135; CaptionOf
  // returns an empty text for these three.
  b.Run(3, {"IDS_TB_POSTVIEW_Column_Force", "IDS_TB_POSTVIEW_Column_Stress", "IDS_TB_POSTVIEW_Beam_Force",
            "IDS_TB_POSTVIEW_Beam_Stress", "IDS_TB_POSTVIEW_Lintel_Force", "IDS_TB_POSTVIEW_Lintel_Stress",
            "IDS_TB_POSTVIEW_TG_Force"},
        {});
  b.At(11, "IDS_TB_POSTVIEW_WGRP_Stress");
  b.At(12, "IDS_TB_POSTVIEW_Slab_Stress", "CTBPostSlabForc");
  b.At(13, "IDS_TB_POSTVIEW_Force_ELNK", "CTBPostStek");
  b.Run(14, {"IDS_TB_POSTVIEW_Eigenvalue_Analysis", "IDS_TB_POSTVIEW_Modal_Participation_Masses",
             "IDS_TB_POSTVIEW_Modal_Direction_Factor", "IDS_TB_POSTVIEW_Eigenvector"},
        {"CTBPostModeEigenVal", "CTBPostModeModalMas", "CTBPostModeModalDir", "CTBPostModeEigenVec"});
  b.Run(18, {"IDS_TB_RESULTVIEW_Drift_Ang", "IDS_TB_RESULTVIEW_Drift_Ang_Stor_"}, {"CTBPostStDrftAng", "CTBPostStDrftAng2"});
  b.Run(20, {"IDS_TB_RESULTVIEW_Drift_Ang", "IDS_TB_RESULTVIEW_Drift_Ang_Stor_"}, {"CTBPostStDrftTH", "CTBPostStDrftTH2"});
  b.Run(22, {"IDS_TB_RESULTVIEW_LOAD_DIR", "IDS_TB_RESULTVIEW_LOAD_DIR_90"}, {"CTBPostStDrftTHNL", "CTBPostStDrftTHNL"});
  // Both worksheets name the same class, and the argument alone tells them apart: 0 for index 22
  // and 1 for index 23. The pairs 33 and 34, and 55 and 56, work the same way.
  b.Args(22, 23);
  b.At(24, "IDS_TB_RESULTVIEW_Drift_Ang", "CTBPostStDrftPO");
  b.Run(25, {"IDS_TB_RESULTVIEW_Displacement_X_", "IDS_TB_RESULTVIEW_Displacement_Y_",
             "IDS_TB_RESULTVIEW_Displacement_Combined_"},
        {"CTBPostStDisp", "CTBPostStDisp", "CTBPostStDisp"});
  b.Args(25, 27);
  // Index 27 keeps its argument 2 but stores kind 0 instead of its own number.
  b.t[27].nStoredKind = 0;
  b.At(28, "IDS_TB_RESULTVIEW_Story_Shear_for_R_S__", "CTBPostStsr");
  b.At(29, "IDS_TB_RESULTVIEW_Story_Adjacent_Weight_Ratio", "CTBPostStWeightRatio").nStoredKind = 37;
  b.Run(30, {"IDS_TB_RESULTVIEW_Story_Shear_Weight_Ratio", "IDS_TB_RESULTVIEW_Story_Shear_for_T_H__"},
        {"CTBPostSsfc", "CTBPostThss"});
  b.At(32, "IDS_TB_POSTDISP_Shear_Force", "CTBPostTHShearForce");
  b.Run(33, {"IDS_TB_RESULTVIEW_LOAD_DIR", "IDS_TB_RESULTVIEW_LOAD_DIR_90"}, {"CTBPostTHNLShearForce", "CTBPostTHNLShearForce"});
  b.Args(33, 34);
  b.At(35, "IDS_TB_POSTDISP_Shear_Force", "CTBPostStPOSH");
  b.Run(36, {"IDS_TB_RESULTVIEW_Story_Mode_Shape", "IDS_TB_RESULTVIEW_Story_Eccentricity",
             "IDS_TB_RESULTVIEW_Story_Shear_Force_Ratio", "IDS_TB_RESULTVIEW_Story_Shear_Force_Ratio_0_2_Q_Check"},
        {"CTBPostStMode", "CTBPostStEccent", "CTBPostSsrt", "CTBPostS02Q"});
  b.At(40, "IDS_TB_POSTDISP_OverturnMoment", "CTBPostOTM");  // the caption follows the design code
  b.Run(41, {"IDS_TB_RESULTVIEW_Story_Axial_Force_Sum", "IDS_TB_RESULTVIEW_Stiffness_Ratio"}, {"CTBPostAFS", "CTBPostStStiff"});
  b.At(43, "IDS_TB_RESULTVIEW_Story_TAF");
  b.Run(45, {"IDS_TB_RESULTVIEW_Story_STC_X", "IDS_TB_RESULTVIEW_Story_STC_Y"}, {});
  b.Run(47, {"IDS_TB_RESULTVIEW_Story_Stability_Chk", "IDS_TB_RESULTVIEW_Story_Stability_Chk",
             "IDS_TB_RESULTVIEW_Story_Yield_Stren_Fct_Chk"},
        {"CTBPostStabChk_NorSt", "CTBPostStabChk_FrmSt", "CTBPostYieldStrenFctChk"});
  b.Run(50, {"IDS_TB_RESULTVIEW_Story_SIC", "IDS_TB_RESULTVIEW_Story_SIC", "IDS_TB_RESULTVIEW_Story_SIG",
             "IDS_TB_RESULTVIEW_Story_SITJ", "IDS_TB_RESULTVIEW_Story_SITJM"},
        {"CTBPostSIC", "CTBPostSIA", "CTBPostSIG", "CTBPostSIT", "CTBPostSIT2"});
  b.Run(55, {"IDS_TB_RESULTVIEW_Story_WIC_X", "IDS_TB_RESULTVIEW_Story_WIC_Y"}, {"CTBPostWIC", "CTBPostWIC"});
  b.Args(55, 56);
  b.At(57, "IDS_TB_RESULTVIEW_Story_CIC", "CTBPostCIC");
  b.Run(58, {"IDS_TB_RESULTVIEW_Story_TIC", "IDS_TB_RESULTVIEW_Story_TIC2"}, {"CTBPostTIC", "CTBPostTIC2"});
  // Index 59 stores the kind of its neighbour 58, although it names a class of its own.
  b.t[59].nStoredKind = 58;
  b.Run(60, {"IDS_TB_RESULTVIEW_Story_SIB", "IDS_TB_RESULTVIEW_Load_XYZ_", "IDS_TB_RESULTVIEW_Story_Mass",
             "IDS_TB_RESULTVIEW_Story_Weight"},
        {"CTBPostSIB", "CTBPostStLoad", "CTBPostStMass", "CTBPostStWgt"});
  b.Run(64, {"IDS_TB_RESULTVIEW_Load_X_", "IDS_TB_RESULTVIEW_Load_Y_", "IDS_TB_RESULTVIEW_Load_Z_"}, {});
  b.Run(67, {kM5[0], kM5[1], kM5[2], kM5[3], kM5[4]},
        {"CTBPostBeamForce", "CTBPostColmForce", "CTBPostBraceForce", "CTBPostWBeamForce", "CTBPostWColmForce"});
  b.Run(72, {kM5[0], kM5[1], kM5[2], kM5[3], kM5[4]},
        {"CTBPostTHBeamForce", "CTBPostTHColmForce", "CTBPostTHBraceForce", "CTBPostTHWBeamForce", "CTBPostTHWColmForce"});
  b.At(77, "IDS_TB_POSTVIEW_Force_ELNK", "CTBPostStekTH");
  b.Run(78, {kM5[0], kM5[1], kM5[2], kM5[3], kM5[4]},
        {"CTBPostTHNLBeamForce", "CTBPostTHNLColmForce", "CTBPostTHNLBraceForce", "CTBPostTHNLWBeamForce",
         "CTBPostTHNLWColmForce"});
  b.At(83, "IDS_TB_POSTVIEW_Force_ELNK", "CTBPostStekNLTH");
  b.At(84, "IDS_TB_POSTVIEW_REAC", "CTBPostReacTH");
  b.Run(85, {kN4[0], kN4[1], kN4[2], kN4[3]}, {"CTBPostThisDisp", "CTBPostThisVelo", "CTBPostThisAAcc", "CTBPostThisRAcc"});
  b.At(89, "IDS_TB_POSTVIEW_REAC", "CTBPostReacNLTH");
  b.Run(90, {kN4[0], kN4[1], kN4[2], kN4[3]}, {"CTBPostNLTHDisp", "CTBPostNLTHVelo", "CTBPostNLTHAAcc", "CTBPostNLTHRAcc"});
  b.Run(94, {kM5[0], kM5[1], kM5[2], kM5[3], kM5[4]},
        {"CTBPostPSOVBeamForce", "CTBPostPSOVColmForce", "CTBPostPSOVBraceForce", "CTBPostPSOVWBeamForce",
         "CTBPostPSOVWColmForce"});
  b.Run(99, {"IDS_TB_POSTVIEW_REAC", "IDS_TB_POSTVIEW_Deformation", "IDS_TB_POSTVIEW_Force_ELNK"},
        {"CTBPostPSOVReac", "CTBPostPSOVDeform", "CTBPostPSOVStek"});
  b.Run(102, {"IDS_TB_PSOV_FEMA_TYPE", "IDS_TB_PSOV_MUITI_LINEAR_TYPE"}, {"CTBPsovHgst", "CTBPsovHgstM"});
  // The hinge event tables list when hinges yield, not member forces.
  b.Run(104, {"IDS_TB_PSOV_YIELD_STEP_Beam", "IDS_TB_PSOV_YIELD_STEP_Colm", "IDS_TB_PSOV_YIELD_STEP_Brace"},
        {"CTBPostPOEventStepBeam", "CTBPostPOEventStepColumn", "CTBPostPOEventStepBrace"});
  // Fills four ranges of six side by side, one index for each component. For k = 3 these are 110,
  // 116, 142 and 148, all captioned with kC6[3].
  for (int k = 0; k < 6; ++k) {
    b.At(107 + k, kC6[k], "CTBPostPOBeamSummary");
    b.At(113 + k, kC6[k], "CTBPostPOColumnSummary");
    b.At(139 + k, kC6[k], "CTBPostNLTHBeamSummary");
    b.At(145 + k, kC6[k], "CTBPostNLTHColumnSummary");
  }
  // A brace table has one worksheet, for the first component, and its argument stays 0.
  b.At(119, kC6[0], "CTBPostPOBraceSummary");
  b.At(151, kC6[0], "CTBPostNLTHBraceSummary");
  b.Args(107, 112);
  b.Args(113, 118);
  b.Args(139, 144);
  b.Args(145, 150);
  static const char* const kPOFamilies[][3] = {
      {"CTBPostPOForcBeam", "CTBPostPOForcColumn", "CTBPostPOForcBrace"},
      {"CTBPostPODermBeam", "CTBPostPODermColumn", "CTBPostPODermBrace"},
      {"CTBPostPOPDermBeam", "CTBPostPOPDermColumn", "CTBPostPOPDermBrace"},
      {"CTBPostPODuct1Beam", "CTBPostPODuct1Column", "CTBPostPODuct1Brace"},
      {"CTBPostPODuct2Beam", "CTBPostPODuct2Column", "CTBPostPODuct2Brace"}};
  static const char* const kNLEventSteps[][3] = {
      {"CTBPostNLTHEventStepBeam", "CTBPostNLTHEventStepColumn", "CTBPostNLTHEventStepBrace"}};
  static const char* const kNLFamilies[][3] = {
      {"CTBPostNLTHForcBeam", "CTBPostNLTHForcColumn", "CTBPostNLTHForcBrace"},
      {"CTBPostNLTHDermBeam", "CTBPostNLTHDermColumn", "CTBPostNLTHDermBrace"},
      {"CTBPostNLTHPDermBeam", "CTBPostNLTHPDermColumn", "CTBPostNLTHPDermBrace"},
      {"CTBPostNLTHDuct1Beam", "CTBPostNLTHDuct1Column", "CTBPostNLTHDuct1Brace"},
      {"CTBPostNLTHDuct2Beam", "CTBPostNLTHDuct2Column", "CTBPostNLTHDuct2Brace"}};
  // This range gets its key type, flags and member types here. The settings block further down
  // does not touch it.
  MemberTriples(b, 120, 134, kPOFamilies, kPOSteps | kStepList | kExtraSteps | kDlgPending | kSameKindOnly);
  MemberTriples(b, 136, 138, kNLEventSteps, 0);
  // MemberTriples has just given these three the hinge captions, so the replacements must come
  // after it; the classes stay.
  b.t[136].lpszCaptionKey = "IDS_TB_NLTH_EVENT_STEP_Beam";
  b.t[137].lpszCaptionKey = "IDS_TB_NLTH_EVENT_STEP_Colm";
  b.t[138].lpszCaptionKey = "IDS_TB_NLTH_EVENT_STEP_Brace";
  MemberTriples(b, 152, 166, kNLFamilies, 0);
  // Twenty-one captions fill 167 to 187. Where a worksheet has no class, its blank entry in the
  // class list holds the place, as at 168 and 180 to 183; dropping one would shift every later
  // class to the wrong caption.
  b.Run(167, {"IDS_TB_RESULTVIEW_DGN_MAXFCT_BEAM", "IDS_TB_RESULTVIEW_DGN_MAXFCT_BRTR",
              "IDS_TB_RESULTVIEW_DGN_MAXFCT_COLM", "IDS_TB_RESULTVIEW_DGN_MAXFCT_WBEAM",
              "IDS_TB_RESULTVIEW_DGN_MAXFCT_WCOLM", "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_BEAM",
              "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_COLM", "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_BRTR",
              "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_NODE", "IDS_TB_RESULTVIEW_DGN_MAXFCT_SRC_COLM",
              "IDS_TB_RESULTVIEW_DGN_MAXFCT_SRC_EBC_COLM", "IDS_TB_RESULTVIEW_DGN_BEAM_DFLDT",
              "IDS_TB_RESULTVIEW_DGN_SLAB_DFLDT", "IDS_TB_RESULTVIEW_Dgn_Fbem", "IDS_TB_RESULTVIEW_Dgn_Fcol",
              "IDS_TB_RESULTVIEW_Dgn_Fwal", "IDS_TB_RESULTVIEW_Dgn_Fwlx",
              "IDS_TB_POSTDGN_PERFORM_RESULT_CAPACITY_CON", "IDS_TB_POSTDGN_PERFORM_RESULT_CAPACITY_STL",
              "IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", "IDS_TB_POSTDGN_SCWB_RESULT"},
        {"CTBPostDgnMaxBeamFactor", "", "CTBPostDgnMaxColmFactor", "CTBPostDgnMaxWBeamFactor",
         "CTBPostDgnMaxWColmFactor", "CTBPostDgnMaxSteelBeamFactor", "CTBPostDgnMaxSteelColmFactor",
         "CTBPostDgnMaxSteelBraceFactor", "CTBPostDgnMaxSteelJointFactor", "CTBPostDgnMaxSRCColmFactor",
         "CTBPostDgnMaxSRCEBCColmFactor", "CTBPostDgnBeamDeflection", "CTBPostDgnSlabDeflection", "", "", "", "",
         "CTBPostDgnPerformResultCapaCon", "CTBPostDgnPerformResultCapaStl", "CTBPostDgnPerformResultDrft",
         "CTBPostDgnSCWBResult"});

  // Settings the view gives the sources it constructs.
  for (int i : {0, 1, 2, 14, 15, 16}) b.Settings(i, i, 1, 0);
  b.Settings(84, 93, 1, 0);
  // Key type 0 is a real setting, unlike -1: it is written to the source.
  for (int i : {13, 37, 41, 42, 77, 83}) b.Settings(i, i, 0, 0);
  b.Settings(25, 29, 0, 0);
  b.Settings(17, 17, 1, kStepList | kDlgPending | kSameKindOnly | kNoLoadCaseList);
  b.Settings(63, 63, 0, kNoLoadCaseList);
  b.Settings(99, 100, 1, kPOSteps | kStepList | kDlgPending);
  b.Settings(101, 101, 0, kPOSteps);
  b.Settings(102, 103, 0, kPOSteps | kStepList);
  b.Settings(104, 104, 3, kPOSteps | kDlgPending | kSameKindOnly, kBeamTypes);
  // Settings copies all three beam types, so the third can be cleared only after it. The list goes
  // from 201, 205, 204 to 201, 205.
  b.t[104].aMembTypes[2] = 0;  // beams and sub-beams only
  b.Settings(105, 105, 3, kPOSteps | kDlgPending | kSameKindOnly, kColumnTypes);
  b.Settings(106, 106, 3, kPOSteps | kDlgPending | kSameKindOnly, kBraceTypes);
  b.Settings(107, 112, 3, kPOSteps | kStepList | kExtraSteps, kBeamTypes);
  b.Settings(113, 118, 3, kPOSteps | kStepList | kExtraSteps, kColumnTypes);
  b.Settings(119, 119, 3, kPOSteps | kStepList | kExtraSteps, kBraceTypes);
  b.Settings(136, 136, 3, kNLSteps | kDlgPending | kSameKindOnly, kBeamTypes);
  // Leaves 201 and 205, as for index 104, and must likewise follow the Settings call.
  b.t[136].aMembTypes[2] = 0;
  return b.t;
}

const Table& TheTable() {
  // Built at the first call, so the table is ready even for a caller that runs during static
  // initialization. It never changes afterwards, and references handed out by Get stay valid.
  static const Table s_table = Build();
  return s_table;
}

}  // namespace

const Entry& Get(int nIndex) { return TheTable()[nIndex >= 0 && nIndex < kCount ? nIndex : 0]; }

CString CaptionOf(int nIndex) {
  // The design code can change while the program runs, so this choice cannot be stored in the
  // table. When the test holds, index 40 falls through to its caption key in the table.
  if (nIndex == 40 && !CClassMctl::IsCurCodeTypeST(1))
    return CMsgDll::LoadStr("IDS_TB_POSTDISP_OverturnMomentMajorMode_old");
  const Entry& e = Get(nIndex);
  return e.lpszCaptionKey ? CMsgDll::LoadStr(e.lpszCaptionKey) : CString();
}

// The class name in the entry plays no part here; the maker is found by the index. The new source
// is handed to the caller and no pointer to it is kept.
CTBPostDS* MakeDataSource(int nIndex) {
  CTBPostIndexRegistration::Maker pfnMake = CTBPostIndexRegistration::Find(nIndex);
  if (!pfnMake) return nullptr;
  const Entry& e = Get(nIndex);
  CTBPostDS* pDS = pfnMake(e.nArg);
  if (!pDS) return nullptr;
  pDS->SetKind(e.nStoredKind);
  // An override must reach the source after its constructor has run. Index 29, for example, gets
  // kind 37 here.
  if (e.nKeyType >= 0) pDS->m_nKeyType = e.nKeyType;
  // Flags work in one direction: a missing flag leaves the value the constructor gave, it does not
  // reset it.
  if (e.nFlags & kStepList) pDS->m_bStepList = 1;
  if (e.nFlags & kDlgPending) pDS->m_bDlgPending = 1;
  if (e.nFlags & kSameKindOnly) pDS->m_bSameKindOnly = 1;
  if (e.nFlags & kPOSteps) pDS->m_bPOSteps = 1;
  if (e.nFlags & kExtraSteps) pDS->m_bExtraSteps = 1;
  if (e.nFlags & kNLSteps) pDS->m_bNLSteps = 1;
  if (e.nFlags & kNoLoadCaseList) pDS->m_bLoadCaseList = 0;
  // A first type of 0 means the entry has no list, and the source keeps the one it has.
  if (e.aMembTypes[0]) {
    CArray<UINT>* pTypes = nullptr;
    // Two separate classes hold a member-type list, so both are tried. A source that is neither
    // keeps its settings and the types are ignored.
    if (auto* p1 = dynamic_cast<CTBPostDS1*>(pDS)) pTypes = &p1->m_aMembTypes;
    else if (auto* pM = dynamic_cast<CTBPostDSMemb2*>(pDS)) pTypes = &pM->m_aMembTypes;
    if (pTypes) {
      // The entry's types replace those the constructor put in. Index 104 ends with two types, 201
      // and 205, and index 105 with the single type 101.
      pTypes->RemoveAll();
      for (int t : e.aMembTypes)
        if (t) pTypes->Add((UINT)t);
    }
  }
  return pDS;
}

}  // namespace TBPostViewIndex
