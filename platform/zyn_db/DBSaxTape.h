// A value of the model file kept as the parser met it, for a reader that
// can check it only once the whole file is read: a case's "steps", "curve"
// and "hinges" need the case's type and key, which the case may give after
// them, and the post tables, which may come after the case. One flat list
// of tokens grown by the parser's events: a scalar is one token; a
// container is its token (its element count and the index past its last
// token) followed by its elements, each of an object's after a key token.
// Nothing is allocated per value, and the list grows by blocks, so no
// token is ever moved; DBSaxNode walks the list.
#pragma once

#include <climits>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DBTypes.h"

// A parser value as the results reader takes it.
struct DBSaxValue {
  enum Type { NUL, BOOL, INT, UINT, FLOAT, STR } t = NUL;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0.0;
  const std::string* s = nullptr;   // a string's text, while its event lasts
};

class DBSaxNode;

class DBSaxTape {
 public:
  enum Type : unsigned char { NUL, BOOL, INT, UINT, FLOAT, STR, ARRAY, OBJECT, KEY };
  struct Token {
    union {
      long long i;
      unsigned long long u;
      double d;
      size_t n;   // a container: its elements; a key: where its name starts
    };
    uint64_t end : 56;   // a container: the index past its last token; a key: its name's length
    uint64_t type : 8;
  };
  // The parser's events. Start gives the container's index; End is true
  // when the outermost open container closes.
  size_t Start(bool bArray);
  void Key(std::string_view name);
  void Value(const DBSaxValue& v);
  bool End();
  bool Open() const { return !m_open.empty(); }
  DBSaxNode Node(size_t i) const;
  const Token& At(size_t i) const { return m_blocks[i >> kBlockBits][i & (kBlock - 1)]; }
  std::string_view Name(const Token& key) const { return {m_names.data() + key.n, (size_t)key.end}; }
  void clear();

 private:
  // A new token; a value in an open array counts as its element (an
  // object's members are counted by their keys).
  Token& Add(unsigned char type) {
    if (!m_open.empty() && At(m_open.back()).type == ARRAY) ++At(m_open.back()).n;
    if ((m_nTokens >> kBlockBits) == m_blocks.size()) m_blocks.push_back(std::make_unique_for_overwrite<Token[]>(kBlock));
    Token& t = At(m_nTokens++);
    t.u = 0;
    t.end = 0;
    t.type = type;
    return t;
  }
  Token& At(size_t i) { return m_blocks[i >> kBlockBits][i & (kBlock - 1)]; }
  static constexpr int kBlockBits = 16;   // 64 Ki tokens, 1 MB a block
  static constexpr size_t kBlock = size_t(1) << kBlockBits;
  std::vector<std::unique_ptr<Token[]>> m_blocks;
  size_t m_nTokens = 0;
  std::string m_names;
  std::vector<size_t> m_open;
};

// One value on a tape, with the questions a reader asks of it.
class DBSaxNode {
 public:
  DBSaxNode() = default;
  DBSaxNode(const DBSaxTape* tape, size_t i) : m_tape(tape), m_i(i) {}
  bool valid() const { return m_tape != nullptr; }
  bool is_null() const { return Type() == DBSaxTape::NUL; }
  bool is_array() const { return Type() == DBSaxTape::ARRAY; }
  bool is_object() const { return Type() == DBSaxTape::OBJECT; }
  bool is_number() const { return Type() == DBSaxTape::INT || Type() == DBSaxTape::UINT || Type() == DBSaxTape::FLOAT; }
  bool is_number_integer() const { return Type() == DBSaxTape::INT || Type() == DBSaxTape::UINT; }
  bool is_number_unsigned() const { return Type() == DBSaxTape::UINT; }
  // A container's elements (an object's members).
  size_t size() const { return is_array() || is_object() ? Tok().n : 0; }
  // A number's value, converted as a static cast converts it.
  double Double() const {
    const DBSaxTape::Token& t = Tok();
    return t.type == DBSaxTape::FLOAT ? t.d : t.type == DBSaxTape::UINT ? (double)t.u : (double)t.i;
  }
  int Int() const {
    const DBSaxTape::Token& t = Tok();
    return t.type == DBSaxTape::UINT ? (int)t.u : t.type == DBSaxTape::FLOAT ? (int)t.d : (int)t.i;
  }
  // An integer's value (0 for any other value), an unsigned one past the
  // range as the largest: never wrapped to a small or negative number as
  // Int() would.
  long long Long() const {
    const DBSaxTape::Token& t = Tok();
    if (t.type == DBSaxTape::UINT) return t.u > (unsigned long long)LLONG_MAX ? LLONG_MAX : (long long)t.u;
    return t.type == DBSaxTape::INT ? (long long)t.i : 0;
  }
  unsigned long long Unsigned() const {
    const DBSaxTape::Token& t = Tok();
    return t.type == DBSaxTape::UINT ? t.u : t.type == DBSaxTape::FLOAT ? (unsigned long long)t.d
                                                                        : (unsigned long long)t.i;
  }
  // An array's first element; the value after this one (past its elements)
  // in the container holding it.
  DBSaxNode First() const { return {m_tape, m_i + 1}; }
  DBSaxNode Next() const {
    const DBSaxTape::Token& t = Tok();
    return {m_tape, t.type == DBSaxTape::ARRAY || t.type == DBSaxTape::OBJECT ? (size_t)t.end : m_i + 1};
  }
  // An array's element i (walks the elements before it).
  DBSaxNode operator[](size_t i) const {
    DBSaxNode e = First();
    while (i--) e = e.Next();
    return e;
  }
  // An object's members: the first and next member's key; a member's name
  // and value.
  DBSaxNode FirstKey() const { return First(); }
  DBSaxNode NextKey() const { return Value().Next(); }
  std::string_view Name() const { return m_tape->Name(Tok()); }
  DBSaxNode Value() const { return {m_tape, m_i + 1}; }
  // An object's member of that name, the last when given twice (as a
  // document keeps it); invalid when none.
  DBSaxNode Find(std::string_view name) const {
    DBSaxNode found;
    DBSaxNode k = FirstKey();
    for (size_t i = 0; i < size(); ++i, k = k.NextKey())
      if (k.Name() == name) found = k.Value();
    return found;
  }
  bool contains(std::string_view name) const { return Find(name).valid(); }

 private:
  const DBSaxTape::Token& Tok() const { return m_tape->At(m_i); }
  unsigned Type() const { return Tok().type; }
  const DBSaxTape* m_tape = nullptr;
  size_t m_i = 0;
};

inline DBSaxNode DBSaxTape::Node(size_t i) const { return {this, i}; }

inline size_t DBSaxTape::Start(bool bArray) {
  Add(bArray ? ARRAY : OBJECT);
  m_open.push_back(m_nTokens - 1);
  return m_nTokens - 1;
}

inline void DBSaxTape::Key(std::string_view name) {
  ++At(m_open.back()).n;
  Token& t = Add(KEY);
  t.n = m_names.size();
  t.end = name.size();
  m_names.append(name);
}

inline void DBSaxTape::Value(const DBSaxValue& v) {
  Token& t = Add(v.t == DBSaxValue::BOOL    ? BOOL
                 : v.t == DBSaxValue::INT   ? INT
                 : v.t == DBSaxValue::UINT  ? UINT
                 : v.t == DBSaxValue::FLOAT ? FLOAT
                 : v.t == DBSaxValue::STR   ? STR
                                            : NUL);
  if (v.t == DBSaxValue::FLOAT) t.d = v.d;
  else if (v.t == DBSaxValue::UINT) t.u = v.u;
  else t.i = v.i;
}

inline bool DBSaxTape::End() {
  At(m_open.back()).end = m_nTokens;
  m_open.pop_back();
  return m_open.empty();
}

inline void DBSaxTape::clear() {
  m_blocks.clear();
  m_nTokens = 0;
  m_names.clear();
  m_open.clear();
}
