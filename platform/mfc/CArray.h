// CArray and the typed arrays, over std::vector. Unlike the desktop class the
// arrays copy deeply, so records holding arrays copy by value.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "CString.h"

// A vector behind the int-based MFC interface. Element access goes through at(), so a bad index
// throws std::out_of_range; a negative one turns into a huge size_t and throws as well.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;
  ~CArray() = default;
  CArray(const CArray&) = default;
  CArray(CArray&&) noexcept = default;
  CArray& operator=(const CArray&) = default;
  CArray& operator=(CArray&&) noexcept = default;

  int GetSize() const { return (int)m_data.size(); }
  int GetCount() const { return (int)m_data.size(); }
  // Is -1 for an empty array, so a loop up to and including it does not run.
  int GetUpperBound() const { return (int)m_data.size() - 1; }
  BOOL IsEmpty() const { return m_data.empty(); }

  // New elements are value-initialised; surplus elements are dropped.
  void SetSize(int nNewSize, int nGrowBy = -1) {
    (void)nGrowBy;
    if (nNewSize < 0) nNewSize = 0;
    m_data.resize((size_t)nNewSize);
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(int i) const { return m_data.at((size_t)i); }
  TYPE& GetAt(int i) { return m_data.at((size_t)i); }
  void SetAt(int i, ARG_TYPE v) { m_data.at((size_t)i) = v; }
  TYPE& ElementAt(int i) { return m_data.at((size_t)i); }
  const TYPE& ElementAt(int i) const { return m_data.at((size_t)i); }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }
  // Fills the gap with value-initialised elements: on an array of 2, index 5 makes the size 6,
  // with 2 to 4 left at their defaults.
  void SetAtGrow(int i, ARG_TYPE v) {
    if (i < 0) throw std::out_of_range("CArray::SetAtGrow");
    if ((size_t)i >= m_data.size()) m_data.resize((size_t)i + 1);
    m_data[(size_t)i] = v;
  }
  int Add(ARG_TYPE v) { m_data.push_back(v); return (int)m_data.size() - 1; }
  // Returns the index of the first element appended, which is the old size.
  int Append(const CArray& src) {
    int old = GetSize();
    if (&src == this) {
      // A vector may not insert a range of its own elements, so appending an array to itself goes
      // through a copy.
      std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return old;
  }
  void Copy(const CArray& src) { if (&src != this) m_data = src.m_data; }
  void InsertAt(int i, ARG_TYPE v, int nCount = 1) {
    if (i < 0) throw std::out_of_range("CArray::InsertAt");
    // An index past the end first pads the array: InsertAt(4, v, 2) on 2 elements pads to 4 and
    // ends with 6. A negative count inserts nothing but still pads.
    if ((size_t)i > m_data.size()) m_data.resize((size_t)i);
    m_data.insert(m_data.begin() + i, (size_t)(nCount < 0 ? 0 : nCount), v);
  }
  void InsertAt(int i, const CArray* pNew) {
    if (!pNew) return;
    // Copied first, so that pNew may be this very array.
    std::vector<TYPE> copy(pNew->m_data);
    if ((size_t)i > m_data.size()) m_data.resize((size_t)i);
    m_data.insert(m_data.begin() + i, copy.begin(), copy.end());
  }
  void RemoveAt(int i, int nCount = 1) {
    // The whole range must exist; it is not cut to fit, and nothing is removed when this throws.
    if (i < 0 || nCount < 0 || (size_t)(i + nCount) > m_data.size())
      throw std::out_of_range("CArray::RemoveAt");
    m_data.erase(m_data.begin() + i, m_data.begin() + i + nCount);
  }

  TYPE& operator[](int i) { return m_data.at((size_t)i); }
  const TYPE& operator[](int i) const { return m_data.at((size_t)i); }

  // Standard iteration for the layers' own code.
  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }
  // Gives direct access to the vector, whose own operator[] does not check the index.
  std::vector<TYPE>& vec() { return m_data; }
  const std::vector<TYPE>& vec() const { return m_data; }

 protected:
  std::vector<TYPE> m_data;
};

class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray<CString, const CString&>::Add;
  // Declaring this overload would hide the inherited Add, hence the using line above.
  int Add(const char* s) { return CArray<CString, const CString&>::Add(CString(s)); }
};

class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};
class CObject;
// Holds plain pointers, as CPtrArray does: removing elements or destroying the array does not
// delete the objects.
class CObArray : public CArray<CObject*, CObject*> {};
