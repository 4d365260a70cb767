// The model tables of other subsystems that the model-table view creates but
// that are not written yet: one line per class, TB_PLACEHOLDER(class,
// registered table name). Each line stands for a table without columns that
// answers every call the view makes of it (see CTBPlaceholderTable.h).
//
// Writing the real table: add its class file in its subsystem folder,
// include its header in views/TBModelTables.h and delete its line here.
//
// No include guard: the list is expanded several times with different
// definitions of TB_PLACEHOLDER.

// Boundary conditions and links.
TB_PLACEHOLDER(CTBSpts, "TBSpts")
TB_PLACEHOLDER(CTBRigd, "TBRigd")
TB_PLACEHOLDER(CTBElnk, "TBElnk")
TB_PLACEHOLDER(CTBSkew, "TBSkew")
TB_PLACEHOLDER(CTBNlnk, "TBNlnk")
TB_PLACEHOLDER(CTBCglp, "TBCglp")
TB_PLACEHOLDER(CTBFrls, "TBFrls")
TB_PLACEHOLDER(CTBSrls, "TBSrls")
TB_PLACEHOLDER(CTBSspt, "TBSspt")
TB_PLACEHOLDER(CTBOffs, "TBOffs")

// Loads.
TB_PLACEHOLDER(CTBPmas, "TBPmas")
TB_PLACEHOLDER(CTBPtld, "TBPtld")
TB_PLACEHOLDER(CTBSdsp, "TBSdsp")
TB_PLACEHOLDER(CTBSwgt, "TBSwgt")
TB_PLACEHOLDER(CTBStmp, "TBStmp")
TB_PLACEHOLDER(CTBPtmp, "TBPtmp")
TB_PLACEHOLDER(CTBMtmp, "TBMtmp")
TB_PLACEHOLDER(CTBBmla, "TBBmla")
TB_PLACEHOLDER(CTBArld, "TBArld")
TB_PLACEHOLDER(CTBLnld, "CTBLnld")
TB_PLACEHOLDER(CTBInmf, "TBInmf")
TB_PLACEHOLDER(CTBBeamld, "CTBBeamld")
TB_PLACEHOLDER(CTBWallld, "CTBWallld")
TB_PLACEHOLDER(CTBSbla, "TBSbla")
TB_PLACEHOLDER(CTBBwld, "TBBwld")
TB_PLACEHOLDER(CTBCmld, "TBCmld")
TB_PLACEHOLDER(CTBSprs, "TBSprs")
TB_PLACEHOLDER(CTBWprs, "TBWprs")
TB_PLACEHOLDER(CTBGwex, "TBGwex")
TB_PLACEHOLDER(CTBNwex, "TBNwex")
TB_PLACEHOLDER(CTBDrld, "TBDrld")
TB_PLACEHOLDER(CTBWnld, "TBWnld")
TB_PLACEHOLDER(CTBGwup, "TBGwup")
TB_PLACEHOLDER(CTBNwup, "TBNwup")
TB_PLACEHOLDER(CTBNwlw, "TBNwlw")
TB_PLACEHOLDER(CTBNdld, "TBNdld")
TB_PLACEHOLDER(CTBNwld, "TBNwld")

// Member factors (stiffness, seismic grade, force adjustment).
TB_PLACEHOLDER(CTBWssf, "TBWssf")
TB_PLACEHOLDER(CTBLfeg, "TBLfeg")
TB_PLACEHOLDER(CTBPLfeg, "TBPLfeg")
TB_PLACEHOLDER(CTBLfcw, "TBLfcw")
TB_PLACEHOLDER(CTBLfbm, "TBLfbm")
TB_PLACEHOLDER(CTBLffd, "TBLffd")
TB_PLACEHOLDER(CTBPLfcw, "TBPLfcw")
TB_PLACEHOLDER(CTBPLfbm, "TBPLfbm")
TB_PLACEHOLDER(CTBPLffd, "TBPLffd")
TB_PLACEHOLDER(CTBSflt, "TBSflt")
TB_PLACEHOLDER(CTBSfmd, "TBSfmd")
TB_PLACEHOLDER(CTBSfwb, "TBSfwb")

// Member design parameters.
TB_PLACEHOLDER(CTBMrft, "TBMrft")
TB_PLACEHOLDER(CTBTrft, "TBTrft")
TB_PLACEHOLDER(CTBSueq, "TBSueq")
TB_PLACEHOLDER(CTBKfac, "TBKfac")
TB_PLACEHOLDER(CTBPMrft, "TBPMrft")
TB_PLACEHOLDER(CTBPTrft, "TBPTrft")
TB_PLACEHOLDER(CTBPSueq, "TBPSueq")
TB_PLACEHOLDER(CTBPKfac, "TBPKfac")
TB_PLACEHOLDER(CTBSdir, "TBSdir")
TB_PLACEHOLDER(CTBPSdir, "TBPSdir")
TB_PLACEHOLDER(CTBLeng, "TBLeng")
TB_PLACEHOLDER(CTBLtsr, "TBLtsr")
TB_PLACEHOLDER(CTBCbft, "TBCbft")
TB_PLACEHOLDER(CTBUccf, "TBUccf")
TB_PLACEHOLDER(CTBMpffHan1, "TBMpffHan1")
TB_PLACEHOLDER(CTBMpffHan2, "TBMpffHan2")
TB_PLACEHOLDER(CTBMpff, "TBMpff")

// Hinge assignments and wall hinges (the hinge-property tables with their
// settings record are in CTBHingePlaceholders.h).
TB_PLACEHOLDER(CTBPhge, "TBPhge")
TB_PLACEHOLDER(CTBIehe, "TBIehe")
TB_PLACEHOLDER(CTBPhgeWallCON, "phgew_con")
TB_PLACEHOLDER(CTBPhgeWallSTL, "phgew_stl")
TB_PLACEHOLDER(CTBPhgeWallSHR, "phgew_shr")
TB_PLACEHOLDER(CTBIeheWallCON, "iehew_con")
TB_PLACEHOLDER(CTBIeheWallSTL, "iehew_stl")
TB_PLACEHOLDER(CTBIeheWallSHR, "iehew_shr")
