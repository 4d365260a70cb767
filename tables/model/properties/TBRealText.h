// TBRealText: a real number's cell text, "%.15g" exactly as
// TBCellText::Real writes it, made from whole-number arithmetic for the
// magnitudes a property table shows (1e-13 to 1e15) instead of to_chars'
// fixed-precision path, which costs a table of eighteen reals a row more
// than the rest of the row together. Other values, and the rare value that
// lies exactly halfway between two fifteen-digit texts, still go to
// TBCellText::Real.
#pragma once

#include <string>

namespace TBRealText {

// out becomes the text of d.
void Real(std::string& out, double d);

}  // namespace TBRealText
