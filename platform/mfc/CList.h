// CList and the typed lists, with POSITION iteration. A POSITION is a node;
// it stays valid until its own node is removed, and is null past the ends.
#pragma once

#include <cstddef>

#include "CString.h"

// Stores values in a doubly linked list of separately allocated nodes and hands out node addresses
// as cursors. Additions at either end go through InsertBefore or InsertAfter and removals through
// RemoveAt, so these three, with RemoveAll, keep the links, both end pointers and the count in
// step. The typed lists at the end fix the element type; the pointer lists free their nodes but
// not what the pointers refer to.
class CObject;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
 public:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

  CList() = default;
  explicit CList(int nBlockSize) { (void)nBlockSize; }
  virtual ~CList() { RemoveAll(); }
  CList(const CList& o) { for (CNode* n = o.m_pHead; n; n = n->pNext) AddTail(n->data); }
  CList& operator=(const CList& o) {
    // Without this test, self-assignment would empty the source before it is copied.
    if (this != &o) {
      RemoveAll();
      for (CNode* n = o.m_pHead; n; n = n->pNext) AddTail(n->data);
    }
    return *this;
  }

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // The list must not be empty: the end pointer is read without a null test, here and in GetTail,
  // RemoveHead and RemoveTail.
  TYPE& GetHead() { return m_pHead->data; }
  const TYPE& GetHead() const { return m_pHead->data; }
  TYPE& GetTail() { return m_pTail->data; }
  const TYPE& GetTail() const { return m_pTail->data; }

  POSITION AddHead(ARG_TYPE v) { return InsertBefore(Pos(m_pHead), v); }
  POSITION AddTail(ARG_TYPE v) { return InsertAfter(Pos(m_pTail), v); }
  void AddTail(const CList* pNewList) {
    if (pNewList)
      for (CNode* n = pNewList->m_pHead; n; n = n->pNext) AddTail(n->data);
  }
  // Walks the other list backwards so its order survives: putting 1, 2 before 3 adds 2, then 1,
  // giving 1, 2, 3.
  void AddHead(const CList* pNewList) {
    if (pNewList)
      for (CNode* n = pNewList->m_pTail; n; n = n->pPrev) AddHead(n->data);
  }
  TYPE RemoveHead() {
    TYPE v = m_pHead->data;
    RemoveAt(Pos(m_pHead));
    return v;
  }
  TYPE RemoveTail() {
    TYPE v = m_pTail->data;
    RemoveAt(Pos(m_pTail));
    return v;
  }
  void RemoveAll() {
    while (m_pHead) {
      CNode* n = m_pHead->pNext;
      delete m_pHead;
      m_pHead = n;
    }
    m_pTail = nullptr;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return Pos(m_pHead); }
  POSITION GetTailPosition() const { return Pos(m_pTail); }
  // Moves rPos on before returning, so a caller that kept the old position can remove that node
  // and go on. The reference returned belongs to the old node and dies with it. rPos must not be
  // null.
  TYPE& GetNext(POSITION& rPos) {
    CNode* n = Node(rPos);
    rPos = Pos(n->pNext);
    return n->data;
  }
  const TYPE& GetNext(POSITION& rPos) const {
    CNode* n = Node(rPos);
    rPos = Pos(n->pNext);
    return n->data;
  }
  TYPE& GetPrev(POSITION& rPos) {
    CNode* n = Node(rPos);
    rPos = Pos(n->pPrev);
    return n->data;
  }
  const TYPE& GetPrev(POSITION& rPos) const {
    CNode* n = Node(rPos);
    rPos = Pos(n->pPrev);
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return Node(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return Node(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE v) { Node(pos)->data = v; }

  void RemoveAt(POSITION pos) {
    CNode* n = Node(pos);
    if (n->pPrev) n->pPrev->pNext = n->pNext;
    else m_pHead = n->pNext;
    if (n->pNext) n->pNext->pPrev = n->pPrev;
    else m_pTail = n->pPrev;
    delete n;
    --m_nCount;
  }

  // A null pos means the head; on an empty list the new node becomes both head and tail. Inserting
  // X before B in A, B makes a node with next B and previous A, then points A's next and B's
  // previous at it.
  POSITION InsertBefore(POSITION pos, ARG_TYPE v) {
    CNode* at = Node(pos);
    if (!at) at = m_pHead;
    CNode* n = new CNode{at, at ? at->pPrev : nullptr, v};
    if (n->pPrev) n->pPrev->pNext = n;
    else m_pHead = n;
    if (at) at->pPrev = n;
    else m_pTail = n;
    ++m_nCount;
    return Pos(n);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE v) {
    CNode* at = Node(pos);
    if (!at) at = m_pTail;
    CNode* n = new CNode{at ? at->pNext : nullptr, at, v};
    if (n->pNext) n->pNext->pPrev = n;
    else m_pTail = n;
    if (at) at->pNext = n;
    else m_pHead = n;
    ++m_nCount;
    return Pos(n);
  }

  // The search begins after startAfter, so passing each result back in steps through duplicates.
  POSITION Find(ARG_TYPE v, POSITION startAfter = nullptr) const {
    CNode* n = startAfter ? Node(startAfter)->pNext : m_pHead;
    for (; n; n = n->pNext)
      if (n->data == v) return Pos(n);
    return nullptr;
  }
  POSITION FindIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    CNode* n = m_pHead;
    while (nIndex-- > 0) n = n->pNext;
    return Pos(n);
  }

 private:
  static POSITION Pos(CNode* n) { return reinterpret_cast<POSITION>(n); }
  static CNode* Node(POSITION p) { return reinterpret_cast<CNode*>(p); }
  CNode* m_pHead = nullptr;
  CNode* m_pTail = nullptr;
  int m_nCount = 0;
};

class CPtrList : public CList<void*, void*> {
 public:
  using CList<void*, void*>::CList;
};
class CObList : public CList<CObject*, CObject*> {
 public:
  using CList<CObject*, CObject*>::CList;
};
class CStringList : public CList<CString, const CString&> {
 public:
  using CList<CString, const CString&>::CList;
  using CList<CString, const CString&>::AddTail;
  using CList<CString, const CString&>::AddHead;
  // Declaring AddTail here hides the base overloads; the using lines bring them back, so a whole
  // list can still be appended.
  POSITION AddTail(const char* s) { return CList<CString, const CString&>::AddTail(CString(s)); }
  POSITION AddHead(const char* s) { return CList<CString, const CString&>::AddHead(CString(s)); }
};
