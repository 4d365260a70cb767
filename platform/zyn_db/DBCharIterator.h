// The parser's input iterator over the characters of a reader. Where the
// read position lives is the reader's choice (Cursor): in the iterator,
// so that a character costs a pointer compare and an increment, or in the
// reader, so that it is known where the parser stopped. Cursor gives
// Char(), Next() and AtEnd(), which may fetch the next block; a
// default-made cursor is at its end.
#pragma once

#include <cstddef>
#include <iterator>

template <class Cursor>
class DBCharIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;
  DBCharIterator() = default;
  explicit DBCharIterator(const Cursor& c) : m_c(c) {}
  reference operator*() const { return m_c.Char(); }
  DBCharIterator& operator++() {
    m_c.Next();
    return *this;
  }
  DBCharIterator operator++(int) {
    DBCharIterator t = *this;
    m_c.Next();
    return t;
  }
  // Only a reader at its end equals the end iterator.
  bool operator==(const DBCharIterator& o) const { return m_c.AtEnd() == o.m_c.AtEnd(); }
  bool operator!=(const DBCharIterator& o) const { return !(*this == o); }

 private:
  mutable Cursor m_c;   // AtEnd may move it on to the next block
};
