/*
 * Holds the readers for plain integers and text, on which the templates for enums, lists and
 * records rest. A refused value leaves the field as it was.
 */
#include "wire/Message.h"

#include <utility>

#include <fmt/core.h>

namespace moonharbor::wire::detail {
namespace {

template <class T>
bool readExactly(const Value& value, T& field) {
    // Nothing is converted: a nil, a Foreign or a number offered to a text field is refused.
    const T* held = std::get_if<T>(&value);
    if (held) field = *held;
    return held != nullptr;
}

}  // namespace

Value Writer::countOf(std::size_t items) {
    return fmt::format("…({} items)", items);
}

bool Reader::read(const Value& value, int& field) {
    std::int64_t wide = 0;
    // 2147483648 is refused here instead of wrapping to a negative int.
    if (!read(value, wide) || !std::in_range<int>(wide)) return false;
    field = static_cast<int>(wide);
    return true;
}

bool Reader::read(const Value& value, std::int64_t& field) {
    return readExactly(value, field);
}

bool Reader::read(const Value& value, std::string& field) {
    return readExactly(value, field);
}

}  // namespace moonharbor::wire::detail
