// The post members' section shape codes, which the design of SRC columns
// reads: a filled tube has a code of its own, and an encased section with a
// round outline reads as a round section.
#include "CSectUtil.h"

CString CSectUtil::GetPostSectShape(const T_SECT_D& rec) {
  const CString& shape = rec.part1.strShape;
  if (rec.nCategory != 2) return shape;
  const int idx = GetShapeIndexFromNameSrc(shape.GetString());
  if (idx == 8) return "EBC";
  if (idx == 9) return "EPC";
  if ((idx >= 4 && idx <= 7) || idx == 11) return "SR";
  return shape;
}
