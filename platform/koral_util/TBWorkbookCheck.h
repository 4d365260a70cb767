// Whether a workbook file the workbook library wrote holds everything it
// was given. The library assembles each part of the workbook in temporary
// files whose writes it does not check: when the disk fills while it
// writes, and space is freed again before it packs the parts, it reports
// success for a workbook whose parts are cut. The check reads the file
// back: every member of the zip container inflates to the size and check
// sum its directory records, and every XML part is one element whose tags
// all close.
#pragma once

#include <string>

// Empty when the workbook at the path is whole; else what is wrong with
// it, for a message.
std::string TBCheckWrittenWorkbook(const std::string& strPath);
