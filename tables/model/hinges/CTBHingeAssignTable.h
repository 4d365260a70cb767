// CTBHingeAssignTable<TAssign, TRecord, TProp>: the hinge assignments of
// one analysis (pushover: CTBPhge, time history: CTBIehe). One row per
// assignment: the physical member of its first part, that member's story
// and hinge element type, and the name of the hinge type.
//
// Rows are only added: the append row names a physical member by number
// (its Story and Member-type cells follow as it is typed) and a hinge type
// from the names of the member's element type; the save is one
// TR_Add_Replace, and the row appears when the database's update arrives.
// Existing rows are neither edited, deleted nor pasted over. A change of
// hinge types rebuilds the name lists and refills every row.
#pragma once

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "CClassHinges.h"
#include "CClassPMemb.h"
#include "CClassPrel.h"
#include "CMDBCtrl.h"
#include "framework/CTBRecordTable.h"
#include "tables/model/hinges/TBHingeElemType.h"

template <class TAssign, class TRecord, class TProp>
class CTBHingeAssignTable : public CTBRecordTable<TAssign, TRecord> {
 public:
  using TableBase = CTBRecordTable<TAssign, TRecord>;
  using Self = CTBHingeAssignTable<TAssign, TRecord, TProp>;
  enum { ID_MEMBER = 0, ID_STORY, ID_ELEM_TYPE, ID_HINGE_TYPE, ID_COUNT };

  explicit CTBHingeAssignTable(const typename TableBase::Setup& setup) : TableBase(setup) {}

  // ---- The database ---------------------------------------------------------------
  static CClassPMemb* PMemb() {
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    CDataBase* pPost = pDoc ? pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
    return pPost ? pPost->Get<CClassPMemb>() : nullptr;
  }
  static TProp* Props() {
    CDataBase* pDB = CTBCommonWnd::GetDB();
    return pDB ? pDB->Get<TProp>() : nullptr;
  }
  // The physical member of an assignment: its first part's (a part the
  // update in hand deleted: the one it had); 0 for none, an assignment
  // without parts too.
  UINT PMembOfRecord(const TRecord& rec) const {
    if (rec.aPrelK.GetSize() == 0) return 0;
    CDataBase* pDB = CTBCommonWnd::GetDB();
    const CClassPrel* pPrel = pDB ? pDB->Get<CClassPrel>() : nullptr;
    if (const T_PREL_D* p = pPrel ? pPrel->Find(rec.aPrelK[0]) : nullptr) return p->nPMembK;
    const auto it = m_goneParts.find(rec.aPrelK[0]);
    return it != m_goneParts.end() ? it->second : 0;
  }
  static UINT PMembOf(TableBase& t, const TRecord& rec) { return static_cast<Self&>(t).PMembOfRecord(rec); }
  // The element type of a physical member (TBHingeElemType::kNone for a
  // member the results do not hold).
  static int ElemTypeOfPMemb(UINT nPMembK, T_PMEMB_D* pOut = nullptr) {
    CClassPMemb* pPMemb = PMemb();
    T_PMEMB_D m;
    if (!nPMembK || !pPMemb || !pPMemb->Get(nPMembK, m)) return TBHingeElemType::kNone;
    if (pOut) *pOut = m;
    return TBHingeElemType::Of(m.nType, m.bBending);
  }

  // ---- Writers of the column table ---------------------------------------------------
  static void WriteMember(TableBase& t, UINT, const TRecord& rec, std::string& out) {
    const UINT k = PMembOf(t, rec);
    if (k) TBCellText::Int32(out, (int)k);
  }
  static void WriteStory(TableBase& t, UINT, const TRecord& rec, std::string& out) {
    T_PMEMB_D m;
    CClassPMemb* pPMemb = PMemb();
    const UINT k = PMembOf(t, rec);
    if (k && pPMemb && pPMemb->Get(k, m)) out = static_cast<Self&>(t).GetStorName(m.nStorK).str();
  }
  static void WriteElemType(TableBase& t, UINT, const TRecord& rec, std::string& out) {
    out = TBHingeElemType::Text(ElemTypeOfPMemb(PMembOf(t, rec))).str();
  }
  static void WriteHingeType(TableBase&, UINT, const TRecord& rec, std::string& out) {
    TProp* pProp = Props();
    if (const auto* p = pProp ? pProp->Find(rec.nHingeTypeK) : nullptr) out = p->strName.str();
  }
  static CString ElemTypeItems() {
    CString s;
    for (int i = 0; i < 3; ++i) s += TBHingeElemType::Text(i) + "\n";
    return s;
  }
  static CString AllNames() {
    CString s;
    if (TProp* pProp = Props())
      for (const auto& kv : pProp->GetRecords()) s += kv.second.strName + "\n";
    return s;
  }

  // ---- Name lists ---------------------------------------------------------------------
  // The names of the hinge types of each element type (0 beam-column, 1
  // wall, 2 truss), each followed by "\n", and of all of them.
  void BuildNameLists() {
    CString lists[3], all;
    if (TProp* pProp = Props())
      for (const auto& kv : pProp->GetRecords()) {
        all += kv.second.strName + "\n";
        if (kv.second.nElemType >= 0 && kv.second.nElemType < 3) lists[kv.second.nElemType] += kv.second.strName + "\n";
      }
    for (int i = 0; i < 3; ++i) m_pNames[i] = std::make_shared<const CString>(lists[i]);
    m_pAllNames = std::make_shared<const CString>(all);
  }
  const CString& NameList(int nElemType) const {
    static const CString empty;
    return nElemType >= 0 && nElemType < 3 && m_pNames[nElemType] ? *m_pNames[nElemType] : empty;
  }
  const CString& AllNameList() const {
    static const CString empty;
    return m_pAllNames ? *m_pAllNames : empty;
  }
  // The choice list a row's hinge-type cell offers: the names of the
  // element type its Member-type cell shows, none for another text.
  CString RowChoices(ROWCOL nRow) {
    bool bMatched = false;
    const int n = TBHingeElemType::OfText(this->ControlText(nRow, ID_ELEM_TYPE), &bMatched);
    return bMatched ? NameList(n) : CString();
  }

  // ---- Record operations: only the append row saves ------------------------------------
  // The save of a new row: one TR_Add_Replace with the physical member the
  // Member cell names, the element type its Member-type cell shows and the
  // hinge type its last cell names. A number naming no physical member, and
  // an empty or unknown hinge-type name, are refused with one message and
  // nothing is sent.
  BOOL AddRecord(ROWCOL nRow) override {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    CString texts[ID_COUNT];
    for (int id = 0; id < ID_COUNT; ++id) {
      ROWCOL col;
      if (this->GetColumnNoFor(id, col)) texts[id] = this->GetValueRowCol(nRow, col);
      this->ConvertFormulaToValue(texts[id]);
    }
    const UINT nPMemb = (UINT)std::atol(texts[ID_MEMBER]);
    CString msg;
    if (!PMembExists(nPMemb)) {
      msg.Format(CMsgDll::LoadStr("IDS_TB_PMEMB_UNKNOWN"), (int)std::atol(texts[ID_MEMBER]));
      this->SetWarningText(msg);
      return FALSE;
    }
    TProp* pProp = Props();
    const UINT nType = pProp && !texts[ID_HINGE_TYPE].IsEmpty() ? pProp->GetKey(texts[ID_HINGE_TYPE]) : 0;
    if (!nType) {
      msg.Format(CMsgDll::LoadStr("IDS_TB_CHOICE_UNKNOWN"), this->GetColTitle(ID_HINGE_TYPE).GetString(),
                 texts[ID_HINGE_TYPE].GetString());
      this->SetWarningText(msg);
      return FALSE;
    }
    CArray<UINT> members;
    members.Add(nPMemb);
    return this->Class()->TR_Add_Replace(TBHingeElemType::OfText(texts[ID_ELEM_TYPE]), nType, members);
  }
  BOOL ModifyRecord(ROWCOL) override { return FALSE; }
  BOOL DeleteRecordOfRow(ROWCOL) override { return FALSE; }
  BOOL DeleteRecords(CRowColArray&) override { return FALSE; }
  BOOL AddRecords(CPtrArray&, CPtrArray&) override { return FALSE; }
  BOOL ModifyRecords(CStringArray&, CPtrArray&, CPtrArray&) override { return FALSE; }
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    return TRUE;
  }
  CString GetNewKeyText() override { return CString(); }
  BOOL ParseRowTexts(CStringArray&, CArray<int>&, UINT&, TRecord&) override { return TRUE; }

  // ---- Cells ----------------------------------------------------------------------------
  // Typing a member number fills the row's Story and Member-type cells
  // (both empty for 0, a text or a number naming no physical member).
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override {
    TableBase::OnModifyCell(nRow, nCol);
    ROWCOL memberCol;
    if (nRow == 0 || !this->GetColumnNoFor(ID_MEMBER, memberCol) || nCol != memberCol) return;
    CString text;
    CGXControl* pCtl = this->GetCurrentCellControl();
    ROWCOL r = 0, c = 0;
    if (!(pCtl && this->GetCurrentCell(r, c) && r == nRow && c == nCol && pCtl->GetCurrentText(text)))
      text = this->GetValueRowCol(nRow, nCol);
    const UINT nKey = (UINT)std::atoi(text);
    T_PMEMB_D m;
    CString story, type;
    CClassPMemb* pPMemb = PMemb();
    if (nKey && pPMemb && pPMemb->Get(nKey, m)) {
      story = this->GetStorName(m.nStorK);
      type = TBHingeElemType::Text(TBHingeElemType::Of(m.nType, m.bBending));
    }
    ROWCOL col;
    if (this->GetColumnNoFor(ID_STORY, col)) this->StoreValueRowCol(nRow, col, std::string_view(story.str()), GX_VT_STRING);
    if (this->GetColumnNoFor(ID_ELEM_TYPE, col))
      this->StoreValueRowCol(nRow, col, std::string_view(type.str()), GX_VT_STRING);
  }
  // The hinge-type cell of a row offers its element type's names.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override {
    BOOL bFound = TableBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
    int nColID;
    if (nType != 0 || nRow == 0 || nCol == 0 || nRow > this->GetRowCount() || !this->GetColumnIDFor(nCol, nColID) ||
        nColID != ID_HINGE_TYPE)
      return bFound;
    bool bMatched = false;
    const int n = TBHingeElemType::OfText(this->ControlText(nRow, ID_ELEM_TYPE), &bMatched);
    static const auto empty = std::make_shared<const CString>();
    style.SetChoiceList(bMatched && n < 3 && m_pNames[n] ? m_pNames[n] : empty);
    return TRUE;
  }
  BOOL HasCellTextStyles(ROWCOL nCol) override {
    int nColID;
    return this->GetColumnIDFor(nCol, nColID) && nColID == ID_HINGE_TYPE;
  }

 protected:
  void OnInitColumns() override {
    BuildNameLists();
    ROWCOL col;
    if (this->GetColumnNoFor(ID_STORY, col)) {
      this->SetStorColumn(col);
      this->SetStyleRange(CGXRange().SetCols(col), CGXStyle().SetReadOnly(TRUE));
    }
  }
  // A change of hinge types rebuilds the lists and refills every row.
  // The parts the update deleted keep naming their physical members while
  // it is walked, so the rows of their assignments are found.
  void OnBufferArrived(CViewBuff* pBuff) override {
    m_bTypesChanged = CViewBuffDecoder::HasClass(pBuff, TProp::m_nClassID);
    m_goneParts.clear();
    CViewBuffDecoder::ForEach<T_PREL_D>(pBuff, CClassPrel::m_nClassID, [&](const TViewBuffEvent<T_PREL_D>& ev) {
      if (ev.pOld) m_goneParts[ev.nOldKey] = ev.pOld->nPMembK;
    });
  }
  void OnBufferWalked(CViewBuff*) override {
    m_goneParts.clear();
    if (!m_bTypesChanged) return;
    m_bTypesChanged = FALSE;
    BuildNameLists();
    ROWCOL col;
    if (this->GetColumnNoFor(ID_HINGE_TYPE, col))
      CTBColumnServices::ApplyList(*this, 0, col, AllNameList(), "0", "0", "1", nullptr, TRUE);
    this->MakeItemEx(nullptr, -2, 1);
  }

 private:
  static BOOL PMembExists(UINT nKey) {
    CClassPMemb* p = PMemb();
    return nKey && p && p->Exist(nKey);
  }
  std::shared_ptr<const CString> m_pNames[3];
  std::shared_ptr<const CString> m_pAllNames;
  BOOL m_bTypesChanged = FALSE;
  std::unordered_map<UINT, UINT> m_goneParts;
};
