// A record described by its keyed fields (a Fields function of the record
// that names each field with its key) as a JSON object, and read back from
// one. Lists and optional fields are arrays and null the same in every
// format; the leaves (numbers, texts, whatever else a field holds) are a
// format's own: its leaf writes one as JSON, or as a discarded value where
// the format leaves the field out, and reads one from its JSON.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace aprox {

// A JSON that is not a record as written: a key missing or one more, or a
// record, a list or a leaf of another kind.
struct KeyedFault {};

inline void RequireKeyed(bool sound) {
  if (!sound) throw KeyedFault{};
}

namespace keyed {

template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kList = false;
template <class T>
inline constexpr bool kList<std::vector<T>> = true;

struct AnyField {
  template <class Value>
  void operator()(const char* /*key*/, Value& /*field*/) const {}
};

template <class T>
concept Record = requires(T& record) {
  Fields(record, AnyField{});
};

}  // namespace keyed

template <class T, class Leaf>
nlohmann::json KeyedJson(const T& value, const Leaf& leaf) {
  if constexpr (keyed::kOptional<T>) {
    return value ? KeyedJson(*value, leaf) : nlohmann::json(nullptr);
  } else if constexpr (keyed::kList<T>) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : value) list.push_back(KeyedJson(item, leaf));
    return list;
  } else if constexpr (keyed::Record<const T>) {
    nlohmann::json object = nlohmann::json::object();
    Fields(value, [&](const char* key, const auto& field) {
      nlohmann::json j = KeyedJson(field, leaf);
      if (!j.is_discarded()) object[key] = std::move(j);
    });
    return object;
  } else {
    return leaf(value);
  }
}

// Throws KeyedFault, or json's own exception for a leaf of another kind.
template <class T, class Leaf>
void ReadKeyed(const nlohmann::json& j, T& value, const Leaf& leaf) {
  if constexpr (keyed::kOptional<T>) {
    if (j.is_null()) {
      value.reset();
    } else {
      ReadKeyed(j, value.emplace(), leaf);
    }
  } else if constexpr (keyed::kList<T>) {
    RequireKeyed(j.is_array());
    value.clear();
    for (const nlohmann::json& item : j) ReadKeyed(item, value.emplace_back(), leaf);
  } else if constexpr (keyed::Record<T>) {
    RequireKeyed(j.is_object());
    std::size_t keys = 0;
    Fields(value, [&](const char* key, auto& field) {
      ReadKeyed(j.at(key), field, leaf);
      ++keys;
    });
    RequireKeyed(j.size() == keys);
  } else {
    leaf(j, value);
  }
}

}  // namespace aprox
