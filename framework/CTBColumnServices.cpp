#include "framework/CTBColumnServices.h"

#include <strings.h>

#include "CCompFunc.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "zyn_db.h"

namespace {

template <class C>
C* ClassOf(CDataBase* pDB) {
  return pDB ? pDB->Get<C>() : nullptr;
}

// Key of the first record (database order) whose name equals the text.
template <class C>
UINT KeyByName(CDataBase* pDB, LPCSTR pszText) {
  C* pClass = ClassOf<C>(pDB);
  if (!pClass) return 0;
  for (const auto& kv : pClass->GetRecords())
    if (CCompFunc::CompString(kv.second.strName, pszText)) return kv.first;
  return 0;
}

template <class C>
CString NameByKey(CDataBase* pDB, UINT nKey) {
  if (nKey == 0) return CTBColumnServices::NoneText();
  C* pClass = ClassOf<C>(pDB);
  const auto* p = pClass ? pClass->Find(nKey) : nullptr;
  return p ? CString(p->strName) : CString();
}

template <class C>
BOOL KeyNameList(CDataBase* pDB, CString& strList) {
  strList.Empty();
  C* pClass = ClassOf<C>(pDB);
  if (!pClass) return FALSE;
  CArray<UINT> keys;
  pClass->GetKeyList(keys);
  for (UINT k : keys)
    if (const auto* p = pClass->Find(k)) strList.AppendFormat("%u\t%s\n", k, (LPCSTR)p->strName);
  return TRUE;
}

}  // namespace

CString CTBColumnServices::NoneText() { return CMsgDll::LoadStr("IDS_TB_NAME_NONE"); }

BOOL CTBColumnServices::IsNoneText(LPCSTR pszText) {
  if (!pszText || !*pszText) return TRUE;
  return strcasecmp(pszText, NoneText()) == 0;
}

// ---- List texts ----------------------------------------------------------------

CString CTBColumnServices::StoryListText(CDataBase* pDB) {
  CString list;
  CClassMdul* pMdul = ClassOf<CClassMdul>(pDB);
  CClassStor* pStor = ClassOf<CClassStor>(pDB);
  if (!pMdul || !pStor) return list;
  CArray<UINT> mduls;
  pMdul->GetKeyList(mduls);
  const BOOL bPrefix = mduls.GetSize() > 1;
  for (UINT m : mduls) {
    const T_MDUL_D* pm = pMdul->Find(m);
    if (!pm) continue;
    CArray<UINT> stors;
    pStor->GetKeyListReverse(stors, m);
    for (UINT s : stors) {
      const T_STOR_D* ps = pStor->Find(s);
      if (!ps) continue;
      if (bPrefix) list.AppendFormat("%s : ", (LPCSTR)pm->strName);
      list += ps->strName;
      list += "\n";
    }
  }
  return list;
}

CString CTBColumnServices::MembNameListText(CDataBase* pDB, int nNameType) {
  CString list = NoneText() + "\n";
  if (CClassName* pName = ClassOf<CClassName>(pDB))
    for (const auto& kv : pName->GetRecords())
      if (kv.second.nType == nNameType) list.AppendFormat("%s\n", (LPCSTR)kv.second.strName);
  return list;
}

CString CTBColumnServices::PontNameListText(CDataBase* pDB) { return MembNameListText(pDB, kPontNameType); }

BOOL CTBColumnServices::StldListText(CDataBase* pDB, CString& strList) {
  strList.Empty();
  CClassStld* pStld = ClassOf<CClassStld>(pDB);
  if (!pStld || pStld->GetCount() == 0) return FALSE;
  const auto& recs = pStld->GetRecords();
  for (auto it = recs.rbegin(); it != recs.rend(); ++it) strList.AppendFormat("%s\n", (LPCSTR)it->second.strName);
  return TRUE;
}

BOOL CTBColumnServices::PartialStldListText(CDataBase* pDB, int nMask, CString& strList) {
  strList.Empty();
  CClassStld* pStld = ClassOf<CClassStld>(pDB);
  if (!pStld || pStld->GetCount() == 0) return FALSE;
  const char* const* codes = CClassStld::TypeCodes();
  CArray<UINT> keys;
  pStld->GetKeyList(keys, 1);
  for (UINT k : keys) {
    const T_STLD_D* p = pStld->Find(k);
    if (!p) continue;
    for (int i = 0; codes[i]; ++i)
      if ((nMask >> i) & 1 && p->strType == codes[i]) {
        strList.AppendFormat("%s\n", (LPCSTR)p->strName);
        break;
      }
  }
  return TRUE;
}

BOOL CTBColumnServices::KeyNameListText(CDataBase* pDB, int nClassID, CString& strList) {
  switch (nClassID) {
    case CClassMatl::m_nClassID: return KeyNameList<CClassMatl>(pDB, strList);
    case CClassSect::m_nClassID: return KeyNameList<CClassSect>(pDB, strList);
    case CClassThik::m_nClassID: return KeyNameList<CClassThik>(pDB, strList);
    default: strList.Empty(); return FALSE;
  }
}

// ---- Drop-down columns ---------------------------------------------------------

void CTBColumnServices::ListAttributes(CGXStyle& st, std::shared_ptr<const CString> pList, LPCSTR pszValueCol,
                                       LPCSTR pszShowCol, LPCSTR pszAttr3, LPCSTR pszKeyList) {
  st.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST)
      .SetChoiceList(std::move(pList))
      .SetUserAttribute(ATTR_VALUE_COL, pszValueCol)
      .SetUserAttribute(ATTR_SHOW_COL, pszShowCol)
      .SetUserAttribute(ATTR_LIST_3, pszAttr3);
  if (pszKeyList) st.SetUserAttribute(ATTR_KEY_LIST, pszKeyList);
}

void CTBColumnServices::ApplyList(CGXGridCore& grid, ROWCOL nRow, ROWCOL nCol, const CString& strList,
                                  LPCSTR pszValueCol, LPCSTR pszShowCol, LPCSTR pszAttr3, LPCSTR pszKeyList,
                                  BOOL bRefresh) {
  if (nCol == 0) return;
  CGXStyle st;
  ListAttributes(st, std::make_shared<const CString>(strList), pszValueCol, pszShowCol, pszAttr3, pszKeyList);
  CGXRange range = nRow == 0 ? CGXRange().SetCols(nCol) : CGXRange(nRow, nCol);
  BOOL bOldRO = grid.GetParam()->SetLockReadOnly(FALSE);
  grid.SetStyleRange(range, st, gxOverride, 0, GX_NOREDRAW);
  grid.GetParam()->SetLockReadOnly(bOldRO);
  ROWCOL r = 0, c = 0;
  // An open cell of the column picks up the new list.
  if (bRefresh && grid.GetCurrentCell(r, c) && c == nCol) grid.SetCurrentCell(r, c, GX_NOREDRAW);
}

void CTBColumnServices::SetYesNoColumn(CGXGridCore& grid, ROWCOL nCol) {
  ApplyList(grid, 0, nCol, CMsgDll::LoadStr("IDS_TB_COMMONWND_YESNO"), "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetStorColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  ApplyList(grid, 0, nCol, StoryListText(pDB), "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetPontNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  ApplyList(grid, 0, nCol, PontNameListText(pDB), "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetMembNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nRow, ROWCOL nCol,
                                          int nNameType) {
  ApplyList(grid, nRow, nCol, MembNameListText(pDB, nNameType), "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetStldNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  CString list;
  if (StldListText(pDB, list)) ApplyList(grid, 0, nCol, list, "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetPartialStldNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol, int nMask) {
  CString list;
  if (PartialStldListText(pDB, nMask, list)) ApplyList(grid, 0, nCol, list, "0", "0", "1", nullptr, TRUE);
}

void CTBColumnServices::SetMatlColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  CString list;
  if (KeyNameListText(pDB, CClassMatl::m_nClassID, list)) ApplyList(grid, 0, nCol, list, "0", "1", "1", "0", FALSE);
}

void CTBColumnServices::SetSectColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  CString list;
  if (KeyNameListText(pDB, CClassSect::m_nClassID, list)) ApplyList(grid, 0, nCol, list, "0", "1", "1", "0", FALSE);
}

void CTBColumnServices::SetThikColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol) {
  CString list;
  if (KeyNameListText(pDB, CClassThik::m_nClassID, list)) ApplyList(grid, 0, nCol, list, "0", "1", "0", "0", FALSE);
}

// ---- Lookups ---------------------------------------------------------------------

BOOL CTBColumnServices::GetYesNo(LPCSTR pszText) { return pszText && strcasecmp(pszText, "Yes") == 0; }

CString CTBColumnServices::GetYesNoName(BOOL bFlag) { return bFlag ? "Yes" : "No"; }

UINT CTBColumnServices::GetStorKey(CDataBase* pDB, LPCSTR pszText) {
  CClassMdul* pMdul = ClassOf<CClassMdul>(pDB);
  CClassStor* pStor = ClassOf<CClassStor>(pDB);
  if (!pMdul || !pStor || pMdul->GetCount() == 0) return 0;
  const char* text = pszText ? pszText : "";
  if (pMdul->GetCount() == 1) return pStor->GetKey(text, pMdul->GetRecords().begin()->first);
  const char* sep = std::strstr(text, " : ");
  if (!sep) return 0;
  UINT nMdul = pMdul->GetKey(std::string(text, (size_t)(sep - text)).c_str());
  if (nMdul == 0) return 0;
  return pStor->GetKey(sep + 3, nMdul);
}

CString CTBColumnServices::GetStorName(CDataBase* pDB, UINT nStorKey) {
  CClassStor* pStor = ClassOf<CClassStor>(pDB);
  return pStor ? pStor->GetNameWithModule(nStorKey, ClassOf<CClassMdul>(pDB)) : CString();
}

UINT CTBColumnServices::GetNameKey(CDataBase* pDB, LPCSTR pszText, int nNameType) {
  if (IsNoneText(pszText)) return 0;
  CClassName* pName = ClassOf<CClassName>(pDB);
  return pName ? pName->GetKey(pszText, nNameType) : 0;
}

CString CTBColumnServices::GetNameName(CDataBase* pDB, UINT nNameKey) { return NameByKey<CClassName>(pDB, nNameKey); }

UINT CTBColumnServices::GetStldKey(CDataBase* pDB, LPCSTR pszText) {
  if (IsNoneText(pszText)) return 0;
  CClassStld* pStld = ClassOf<CClassStld>(pDB);
  return pStld ? pStld->GetKey(pszText) : 0;
}

CString CTBColumnServices::GetStldName(CDataBase* pDB, UINT nKey) { return NameByKey<CClassStld>(pDB, nKey); }

UINT CTBColumnServices::GetMatlKey(CDataBase* pDB, LPCSTR pszText) { return KeyByName<CClassMatl>(pDB, pszText); }
UINT CTBColumnServices::GetSectKey(CDataBase* pDB, LPCSTR pszText) { return KeyByName<CClassSect>(pDB, pszText); }
UINT CTBColumnServices::GetThikKey(CDataBase* pDB, LPCSTR pszText) { return KeyByName<CClassThik>(pDB, pszText); }
CString CTBColumnServices::GetMatlName(CDataBase* pDB, UINT nKey) { return NameByKey<CClassMatl>(pDB, nKey); }
CString CTBColumnServices::GetSectName(CDataBase* pDB, UINT nKey) { return NameByKey<CClassSect>(pDB, nKey); }
CString CTBColumnServices::GetThikName(CDataBase* pDB, UINT nKey) { return NameByKey<CClassThik>(pDB, nKey); }
