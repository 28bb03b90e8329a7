// What a reader gives back: a complete value, or an error text and nothing.
#pragma once

#include <string>

namespace aprox::io {

template <class T>
struct ReadResult {
  T value{};
  std::string error;  // in Czech, no full stop at its end; empty on success

  bool Ok() const { return error.empty(); }
};

}  // namespace aprox::io
