// CDBQuery: finds the nodes and the elements of the result database that
// have an attribute value (a member type, a material, a section, a
// thickness, a module, a story, a support, an end release).
#pragma once

#include "CArray.h"
#include "CString.h"

class CDataBase;
class CDBDoc;

// What to look for: an attribute code, a flag word (1), the values as
// decimal texts, the story flag of the story attribute, and which keys the
// element list holds.
struct CQueryCondition {
  // Attribute codes.
  enum {
    ATTR_MATERIAL = 2,
    ATTR_SECTION = 3,
    ATTR_THICKNESS = 4,
    ATTR_MEMB_TYPE = 11,
    ATTR_STORY = 21,
    ATTR_MODULE = 24,
    ATTR_SUPPORT = 42,
    ATTR_END_RELEASE = 44,
  };
  int nAttr = 0;
  int nFlag = 1;
  CStringArray aValues;
  // Story attribute: 1 takes the nodes by their own story, 0 the end nodes
  // of the story's members.
  int bStory = 0;
  // 3: the element list holds result members; 2: analysis elements.
  int nElemKind = 3;
};

class CDBQuery {
 public:
  // Materials, sections and thicknesses are the model's: they are read from
  // the document's active database (the one the model view shows). Without
  // a document those attributes match nothing.
  explicit CDBQuery(CDBDoc* pDoc = nullptr) : m_pDoc(pDoc) {}

  // Fills the nodes and the elements of pPostDB that match, ascending and
  // without repeats. A result member key is the model's member number. The
  // nodes of a member-based attribute are the end nodes of the matching
  // members (and the nodes of matching elements); the module attribute and
  // the story attribute with its story flag take the nodes of the stories;
  // supports are the nodes with a reaction row in some stored case (value 1)
  // or without one (value 0) and name no element. The model holds no end
  // releases, so value 1 of that attribute matches nothing and value 0
  // every element. Returns the number of nodes plus elements; 0 with empty
  // lists for an unknown attribute or a missing database.
  int GetKeyListByAttr(CDataBase* pPostDB, const CQueryCondition& cond, CArray<UINT>& nodes,
                       CArray<UINT>& elems) const;

 private:
  CDBDoc* m_pDoc;
};
