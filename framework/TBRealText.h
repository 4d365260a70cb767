// TBRealText: a real number's "%.15g" text, exactly what std::to_chars
// writes with the general format and precision 15, made from whole-number
// arithmetic for magnitudes from 1e-13 to 1e15 instead of to_chars'
// fixed-precision path, which costs a table of reals more than the rest of
// its row together. Other values, and the rare value that lies exactly
// halfway between two fifteen-digit texts, still go to std::to_chars.
// TBCellText::Real writes every table's reals through it.
#pragma once

#include <string>

namespace TBRealText {

// out becomes the text of d.
void Real(std::string& out, double d);

}  // namespace TBRealText
