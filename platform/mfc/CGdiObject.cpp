/*
 * Gives fonts, bitmaps, pens and brushes invented handle values and counts them, without calling
 * the system's drawing functions. The create methods store their attributes and then call
 * AttachNew; the counters are shared by all these classes.
 */
#include "CGdiObject.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

namespace {
struct GdiCounts {
  int live = 0;
  int created = 0;
  uintptr_t next = 0x40000;
};
GdiCounts& G() {
  static GdiCounts g;
  return g;
}
}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

void CGdiObject::AttachNew() {
  // Releases the old handle first, so creating twice on one object leaves 1 live and 2 created.
  DeleteObject();
  m_hObject = reinterpret_cast<HANDLE>(G().next);
  G().next += 0x10;
  ++G().live;
  ++G().created;
}

BOOL CGdiObject::DeleteObject() {
  // A repeated delete changes no counter, so the destructor may follow an explicit DeleteObject.
  if (!m_hObject) return FALSE;
  m_hObject = nullptr;
  --G().live;
  return TRUE;
}

int CGdiObject::LiveCount() { return G().live; }
int CGdiObject::CreatedCount() { return G().created; }

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return FALSE;
  m_lf = *lf;
  // Ends a face name that fills the whole array, at the cost of its last character.
  m_lf.lfFaceName[LF_FACESIZE - 1] = 0;
  AttachNew();
  return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR face, CDC*) {
  LOGFONT lf{};
  lf.lfHeight = nPointSize;
  lf.lfWeight = FW_NORMAL;
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* p) const {
  if (!p || !m_hObject) return 0;
  *p = m_lf;
  return (int)sizeof(LOGFONT);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  // Pictures are drawing only: any id loads, with the usual button size.
  m_nID = nIDResource;
  m_size = CSize(19, 19);
  AttachNew();
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int w, int h) {
  // Clears the id left by an earlier LoadBitmap.
  m_nID = 0;
  m_size = CSize(w, h);
  AttachNew();
  return TRUE;
}

BOOL CPen::CreatePen(int s, int w, COLORREF c) {
  m_nStyle = s;
  m_nWidth = w;
  m_color = c;
  AttachNew();
  return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF c) {
  m_color = c;
  AttachNew();
  return TRUE;
}
