// Performance levels and performance member types of member parts, as the
// performance-level tables read and show them.
//
// A level is a code 0-4 shown with CClassMpff::GetLevelString; its cell
// shows a level only while the record's switch of that earthquake level
// is on, and a table takes levels up to its highest (4 in the single-level
// table, 3 in the tables of the component pair). A stored level above the
// table's highest shows as no level, so a save that leaves the cell alone
// keeps it. A text that names neither a level the table takes nor the
// no-level text is refused: storing it as "no level" would wipe the
// stored level without a word.
//
// A performance member type is a code 0-4 with texts of its own (TYPE1 ...
// TYPE5, unrelated to the database's member types); a stored code outside
// them shows as TYPE1.
#pragma once

#include <string>

#include "CClassDesignParams.h"
#include "CString.h"
#include "framework/TBColumnHelpers.h"

namespace TBPerfLevels {

constexpr int kNoLevel = -1;
constexpr int kLowest = 0;
constexpr int kHighest = 4;

// The level a cell shows: the stored level while the switch is on and the
// level is one the table takes, else no level.
constexpr int ShownLevel(int nSet, int nLevel, int nHighest) {
  return nSet != 0 && nLevel >= kLowest && nLevel <= nHighest ? nLevel : kNoLevel;
}
// A level text read into switch and level: a level up to nHighest gives
// (1, level), the no-level text (0, 0). FALSE for any other text, with
// (0, 0).
BOOL ParseLevelText(const CString& text, int nHighest, int& nSet, int& nLevel);
CString FormatLevelText(int nSet, int nLevel, int nHighest);

// The member-type column's choices (refused when unknown; TYPE1 outside).
extern const STBChoiceList kMemberTypes;
BOOL ParseMemberTypeText(const CString& text, int& nType);
CString FormatMemberTypeText(int nType);

// The texts the cells show, made once when a table is set up and shared by
// every row: level -1 to 4 at index level + 1, and the member types.
struct CellTexts {
  std::string levels[kHighest + 2];
  std::string types[5];
  const std::string& Level(int nShown) const { return levels[nShown + 1]; }
  const std::string& Type(int nType) const { return types[nType >= 0 && nType < 5 ? nType : 0]; }
};
const CellTexts& Texts();
void LoadTexts();

// A drop-down list of levels, no level last ("\n" after each text).
template <int... L>
CString LevelChoices() {
  CString s;
  ((s += CClassMpff::GetLevelString(L) + "\n"), ...);
  return s + CClassMpff::GetLevelString(kNoLevel) + "\n";
}

// After a single-row edit in the tables of the component pair: an
// earthquake level whose single level differs from one of its component
// levels goes by force (1); one whose four levels agree takes the value a
// new record has.
void ApplyByForceRule(T_MPFF_D& rec);

}  // namespace TBPerfLevels
