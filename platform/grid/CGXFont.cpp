/*
 * Merges and compares fonts part by part, guided by mask bits, so a part that is unset neither
 * overrides anything nor makes two fonts differ.
 */
#include "CGXFont.h"

void CGXFont::ChangeFont(const CGXFont& f, GXModifyType mt) {
  if (mt == gxCopy) {
    *this = f;
    return;
  }
  auto apply = [&](unsigned bit, auto assign) {
    if (!(f.m_mask & bit)) return;
    if (mt == gxExclude) {
      // Exclude only clears the bit; the old value stays in its member, where merging and
      // comparison ignore it.
      m_mask &= ~bit;
    } else if (mt == gxOverride || !(m_mask & bit)) {
      assign();
      m_mask |= bit;
    }
  };
  apply(fSize, [&] { m_dSize = f.m_dSize; });
  apply(fWeight, [&] { m_nWeight = f.m_nWeight; });
  apply(fFace, [&] { m_strFace = f.m_strFace; });
  apply(fItalic, [&] { m_bItalic = f.m_bItalic; });
}

bool CGXFont::operator==(const CGXFont& o) const {
  if (m_mask != o.m_mask) return false;
  if ((m_mask & fSize) && m_dSize != o.m_dSize) return false;
  if ((m_mask & fWeight) && m_nWeight != o.m_nWeight) return false;
  if ((m_mask & fFace) && m_strFace != o.m_strFace) return false;
  if ((m_mask & fItalic) && m_bItalic != o.m_bItalic) return false;
  return true;
}
