/*
 * Reuses the whole body of CTBPostSIT for a second table, supplying its own columns, kind,
 * variant, value unit and preference name.
 */
#include "tables/results/regularity/CTBPostSIT2.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// CTBPostSIT's columns with the drift titles.
constexpr TBResultColumn kColumns2_SIT2[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 60}},
    {.pszTitleKey = "IDS_TB_POSTDISP_DELTA1", .nKind = 2, .nUnit = 0, .pref = {2, 1, 3, 90}, .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_DELTA2", .nKind = 2, .nUnit = 0, .pref = {2, 1, 3, 90}, .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_H1", .nKind = 2, .nUnit = 0, .pref = {2, 2, 1, 60}, .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_H2", .nKind = 2, .nUnit = 0, .pref = {2, 2, 1, 60}, .nTitleUnit = DBU_LENGTH},
    {"IDS_TB_POSTDISP_DELTA_RATIO", 2, 0, {2, 2, 2, 90}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
};
// The base styles and fills nine fields by position, with the remark at pTexts[8], so the count
// and order here must match it.
static_assert(std::size(kColumns2_SIT2) == 9);

}  // namespace

// One PrefInfo serves both tables because the pref blocks above equal those of ShearColumns; a
// width changed here must be changed there too.
TB_RESULT_REGISTRATION(CTBPostSIT2, s_reg2_SIT2, CTBPostSIT::PrefInfo);
static CTBPostIndexRegistration s_index2_SIT2({54}, [](int) -> CTBPostDS* { return new CTBPostSIT2; });

// Variant 2 steers PassesFilter, and DBU_LENGTH makes CompleteStory convert the two values as
// lengths.
CTBPostSIT2::CTBPostSIT2() : CTBPostSIT(54, 2, DBU_LENGTH, kColumns2_SIT2) {}

CString CTBPostSIT2::TableName() const { return s_reg2_SIT2.GetTableName(); }
