// Basic platform types, constants and small geometry classes used
// throughout the headless layers.
#pragma once

#include <cstdint>
#include <cstddef>
#include <climits>

// Gives the window layer its common vocabulary: integer and handle types, numeric constants for
// messages, styles and flags, and small geometry classes. Message parameters are pointer-sized
// integers, so one set of helpers packs two 16-bit halves into a parameter and another takes them
// out again, which CPoint uses to read mouse coordinates. CPoint, CSize and CRect derive from the
// plain structs and add no data, so they can be handed to code that expects a POINT, SIZE or RECT.
// CRect takes and returns the other two by value and must therefore follow them.
typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long ULONG;
// Follows the compiler's long, so it has 64 bits on LP64 targets such as 64-bit Linux, while DWORD
// is fixed at 32. This is why the geometry classes cast to int when they hand out sizes.
typedef long LONG;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef char TCHAR;
typedef const char* LPCSTR;
typedef const char* LPCTSTR;
typedef char* LPSTR;
typedef char* LPTSTR;
typedef void* LPVOID;
// WPARAM, LPARAM and LRESULT are as wide as a pointer, so a message can carry the address of a
// struct. Storing one in a DWORD would cut it off on a 64-bit target.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef DWORD COLORREF;
typedef struct __POSITION* POSITION;
// Declared but not defined here: the distinct pointer types make the compiler reject an HMENU
// where an HWND is expected. The void* handles below have no such check among themselves.
struct HWND__;
typedef HWND__* HWND;
struct HMENU__;
typedef HMENU__* HMENU;
typedef void* HANDLE;
typedef void* HINSTANCE;
typedef void* HCURSOR;
typedef void* HFONT;
typedef void* HBITMAP;

#ifndef TRUE
// BOOL is a plain int, so test it for nonzero; a result such as 4 from a flag test is true but
// does not equal TRUE.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#define _T(x) x
#define TEXT(x) x

// Red sits in the lowest byte: RGB(255, 128, 0) gives 0x000080FF. The BYTE casts keep the low 8
// bits instead of clamping, so 256 becomes 0.
constexpr inline COLORREF RGB(int r, int g, int b) {
  return (COLORREF)((BYTE)r | ((WORD)((BYTE)g) << 8) | (((DWORD)(BYTE)b) << 16));
}
constexpr inline BYTE GetRValue(COLORREF c) { return (BYTE)(c & 0xff); }
constexpr inline BYTE GetGValue(COLORREF c) { return (BYTE)((c >> 8) & 0xff); }
constexpr inline BYTE GetBValue(COLORREF c) { return (BYTE)((c >> 16) & 0xff); }

constexpr inline WORD LOWORD(uintptr_t v) { return (WORD)(v & 0xffff); }
constexpr inline WORD HIWORD(uintptr_t v) { return (WORD)((v >> 16) & 0xffff); }
// The high half is widened to DWORD before the shift; a bare WORD would be promoted to signed int,
// and values from 0x8000 up would run into the sign bit. MAKELONG(0x1234, 0x5678) gives
// 0x56781234.
constexpr inline DWORD MAKELONG(WORD lo, WORD hi) { return (DWORD)lo | ((DWORD)hi << 16); }
#define MAKEWPARAM(l, h) ((WPARAM)MAKELONG((WORD)(l), (WORD)(h)))
#define MAKELPARAM(l, h) ((LPARAM)MAKELONG((WORD)(l), (WORD)(h)))
// The cast to short restores the sign lost in packing. MAKELPARAM(-1, 5) is 0x0005FFFF; its low
// word 0xFFFF reads back as -1, where LOWORD alone would give 65535. Coordinates outside -32768 to
// 32767 do not survive the trip.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// Dialog results and message-box flags.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
// The icon is a number in the second hex digit, not a set of bits: 0x30 contains both 0x10 and
// 0x20. Compare the whole digit, since a test with & MB_ICONSTOP also matches a warning.
#define MB_ICONSTOP 0x0010
#define MB_ICONERROR 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONWARNING 0x0030
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONINFORMATION 0x0040

// Window messages (values as on the desktop platform, tests compare them).
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_CONTEXTMENU 0x007B
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
// Equal to WM_MOUSEMOVE, so the two cannot both be case labels in one switch.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_USER 0x0400

#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_DELETE 0x2E
#define VK_INSERT 0x2D

// Control notifications and messages.
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_EDITCHANGE 5
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2
#define TTM_RELAYEVENT (WM_USER + 7)
#define TCM_FIRST 0x1300
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)

// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Equals WS_BORDER | WS_DLGFRAME, so a plain & test is also true for a window with just a border.
// Compare the masked value with WS_CAPTION itself.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_TABSTOP 0x00010000L
#define WS_OVERLAPPEDWINDOW 0x00CF0000L

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNA 8

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080

#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400

#define MF_STRING 0x0000
// Shares the value 0 with the other default flags, so it cannot be detected with &; an item counts
// as enabled when the grayed and disabled bits are clear.
#define MF_ENABLED 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_UNCHECKED 0x0000
#define MF_POPUP 0x0010
#define MF_SEPARATOR 0x0800
#define MF_BYPOSITION 0x0400
#define TPM_LEFTALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_RETURNCMD 0x0100

#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXHSCROLL 21
#define SM_CXFRAME 32
#define SM_CYFRAME 33

#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

#define ID_EDIT_COPY 0xE122
#define ID_EDIT_FIND 0xE124
#define ID_EDIT_PASTE 0xE125
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109

#define FW_NORMAL 400
#define FW_BOLD 700
#define LF_FACESIZE 32


// Button, list box, combo box, edit and static styles.
#define WS_GROUP 0x00020000L
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_RADIOBUTTON 0x0004
#define BS_3STATE 0x0005
#define BS_AUTO3STATE 0x0006
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
// Button types are numbers within this mask, not separate bits. BS_AUTOCHECKBOX (3) contains the
// bit of BS_CHECKBOX (2), so mask the style first and then compare for equality.
#define BS_TYPEMASK 0x000F
#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_MULTIPLESEL 0x0008
#define LBS_OWNERDRAWFIXED 0x0010
#define LBS_HASSTRINGS 0x0040
#define LBS_EXTENDEDSEL 0x0800
#define CBS_DROPDOWN 0x0002
// Contains the CBS_DROPDOWN bit, so testing for that bit alone matches both styles.
#define CBS_DROPDOWNLIST 0x0003
#define CBS_SORT 0x0100
#define ES_LEFT 0x0000
#define ES_MULTILINE 0x0004
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800
#define SS_LEFT 0x0000
#define DS_MODALFRAME 0x80L
#define DS_SETFONT 0x40L

// Control messages.
#define BM_CLICK 0x00F5
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SETREADONLY 0x00CF
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_ITEMFROMPOINT 0x01A9
// Negative, so keep results in a signed type such as LRESULT when checking for it.
#define LB_ERR (-1)
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_ERR (-1)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_UPDATE (WM_USER + 29)
#define CLBN_CHKCHANGE 40
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define VK_TAB 0x09
#define VK_SPACE 0x20
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_CHILD 5
typedef uintptr_t DWORD_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;

// The plain structs have no initializers, so a local POINT, SIZE or RECT holds indeterminate
// values until filled; the derived classes start at zero.
struct POINT { LONG x; LONG y; };
struct SIZE { LONG cx; LONG cy; };
struct RECT { LONG left; LONG top; LONG right; LONG bottom; };
typedef const RECT* LPCRECT;
typedef RECT* LPRECT;

class CPoint : public POINT {
 public:
  CPoint() { x = 0; y = 0; }
  CPoint(int ix, int iy) { x = ix; y = iy; }
  CPoint(POINT p) { x = p.x; y = p.y; }
  // Explicit, so that an ordinary integer does not silently turn into a point.
  explicit CPoint(LPARAM lp) { x = GET_X_LPARAM(lp); y = GET_Y_LPARAM(lp); }
  void Offset(int dx, int dy) { x += dx; y += dy; }
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const CPoint& o) const { return !(*this == o); }
  CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
};

class CSize : public SIZE {
 public:
  CSize() { cx = 0; cy = 0; }
  CSize(int x, int y) { cx = x; cy = y; }
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
  bool operator!=(const CSize& o) const { return !(*this == o); }
};

class CRect : public RECT {
 public:
  CRect() { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
  // CRect(CPoint(10, 20), CSize(30, 40)) has right 40 and bottom 60, both just outside the area.
  CRect(CPoint tl, CSize sz) { left = tl.x; top = tl.y; right = tl.x + sz.cx; bottom = tl.y + sz.cy; }
  // Negative when the edges are swapped; NormalizeRect puts them in order.
  int Width() const { return (int)(right - left); }
  int Height() const { return (int)(bottom - top); }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division rounds toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // Swapped edges count as empty too. A rectangle of (5, 5, 5, 5) is empty but not null, as
  // IsRectNull wants all four edges zero.
  BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Left and top belong to the rectangle, right and bottom do not: (0, 0, 10, 10) holds (9, 9) but
  // not (10, 10). Adjacent rectangles thus share no point, and one with swapped edges contains
  // none.
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  // Moves both opposite edges, so the width grows by twice dx: (10, 10, 20, 20) inflated by 2 and
  // 3 becomes (8, 7, 22, 23).
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  // Deflating by more than half the size makes the edges cross: a width of 10 deflated by 6
  // becomes -2. Check IsRectEmpty before normalizing, which would turn that into a width of 2.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  // Orders each axis on its own, so a rectangle dragged up or leftward works with PtInRect
  // afterwards.
  void NormalizeRect() {
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
  }
  // Points at this object itself, so a function taking LPRECT writes its result straight into the
  // rectangle. A const CRect converts just to the read-only pointer.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  bool operator==(const RECT& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const RECT& o) const { return !(*this == o); }
};

// No member has a default, so set each one, including flags, before passing the struct on.
struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

// Unlike the structs above, the members default to zero and the face name to an empty string, so a
// caller need set only the fields that matter. The name array must also hold the terminating zero,
// leaving 31 characters.
struct LOGFONT {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {0};
};
typedef LOGFONT* LPLOGFONT;
