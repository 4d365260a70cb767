// DBCompactArray<E>: a list field that is empty in nearly every record. It
// costs one pointer while empty (a CArray costs three), and holds its
// elements on the heap once it has any. Copies are deep, as a CArray's are.
#pragma once

#include <memory>
#include <vector>

#include "afx.h"

template <class E>
class DBCompactArray {
 public:
  DBCompactArray() = default;
  DBCompactArray(const DBCompactArray& o) : m_p(o.m_p && !o.m_p->empty() ? new std::vector<E>(*o.m_p) : nullptr) {}
  DBCompactArray(DBCompactArray&&) noexcept = default;
  DBCompactArray& operator=(const DBCompactArray& o) {
    if (this != &o) m_p.reset(o.m_p && !o.m_p->empty() ? new std::vector<E>(*o.m_p) : nullptr);
    return *this;
  }
  DBCompactArray& operator=(DBCompactArray&&) noexcept = default;

  int GetSize() const { return m_p ? (int)m_p->size() : 0; }
  BOOL IsEmpty() const { return GetSize() == 0; }
  void RemoveAll() { m_p.reset(); }
  int Add(const E& e) {
    vec().push_back(e);
    return GetSize() - 1;
  }
  const E& operator[](int i) const { return (*m_p)[(size_t)i]; }
  E& operator[](int i) { return (*m_p)[(size_t)i]; }
  // The elements as a vector, made on first use.
  std::vector<E>& vec() {
    if (!m_p) m_p = std::make_unique<std::vector<E>>();
    return *m_p;
  }

  E* begin() { return m_p ? m_p->data() : nullptr; }
  E* end() { return m_p ? m_p->data() + m_p->size() : nullptr; }
  const E* begin() const { return m_p ? m_p->data() : nullptr; }
  const E* end() const { return m_p ? m_p->data() + m_p->size() : nullptr; }

 private:
  std::unique_ptr<std::vector<E>> m_p;
};
