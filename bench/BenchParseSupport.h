// The floor of a model-file load: nlohmann's SAX parse with a handler that
// only counts the events.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace zyn_bench {

struct CountingSax {
  size_t n = 0;
  bool null() { return ++n; }
  bool boolean(bool) { return ++n; }
  bool number_integer(nlohmann::json::number_integer_t) { return ++n; }
  bool number_unsigned(nlohmann::json::number_unsigned_t) { return ++n; }
  bool number_float(nlohmann::json::number_float_t, const std::string&) { return ++n; }
  bool string(std::string&) { return ++n; }
  bool binary(nlohmann::json::binary_t&) { return ++n; }
  bool start_object(std::size_t) { return ++n; }
  bool key(std::string&) { return ++n; }
  bool end_object() { return ++n; }
  bool start_array(std::size_t) { return ++n; }
  bool end_array() { return ++n; }
  template <class E>
  bool parse_error(std::size_t, const std::string&, const E&) {
    return false;
  }
};

}  // namespace zyn_bench
