// Message templates as types. A message is declared once; its number, its bytes, its log line and the
// name of its handler all follow from that declaration:
//
//     struct GCReLogin {
//         std::string token;
//         WIRE_MESSAGE(GCReLogin, wire::Secret{token})
//     };
//
// A field is an integer, an enum, a text, a record, or a std::vector or std::optional of one of those. A
// field that is not optional keeps its default when it arrives absent. A field that holds a player's id, or
// a list of them, is marked wire::Id{field}, and one that must not be logged wire::Secret{field}.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "wire/LogText.h"
#include "wire/Packet.h"
#include "wire/PacketID.h"

/// Lists the fields of a nested record, in wire order.
#define WIRE_FIELDS(...)                   \
    void visitFields(auto&& visit) {       \
        visit(__VA_ARGS__);                \
    }                                      \
    void visitFields(auto&& visit) const { \
        visit(__VA_ARGS__);                \
    }

/// Names a message and lists its fields, in wire order.
#define WIRE_MESSAGE(Name, ...)                              \
    static constexpr std::string_view kTemplateName = #Name; \
    void deliverTo(auto& handler, auto&... context) const {  \
        handler.on##Name(context..., *this);                 \
    }                                                        \
    WIRE_FIELDS(__VA_ARGS__)

namespace moonharbor::wire {

/// A longer list is refused: one nil byte on the wire can stand for a record of kilobytes.
inline constexpr std::size_t kMaxListLength = 4096;

/// Marks a field whose value must never reach the log.
template <class T>
struct Secret {
    T& field;
};
template <class T>
Secret(T&) -> Secret<T>;

/// A player's id is a short text: a message that holds a longer one cannot be real, and is refused.
inline constexpr std::size_t kMaxPlayerIdBytes = 256;

/// Marks a field that holds a player's id, or a list or an optional one.
template <class T>
struct Id {
    T& field;
};
template <class T>
Id(T&) -> Id<T>;

/// The messages of one game module.
template <class... Messages>
struct Module {};

template <class T>
concept Message = requires { T::kTemplateName; };

template <class T>
concept ServerMessage = Message<T> && T::kTemplateName.starts_with("GC");

template <class T>
concept ClientMessage = Message<T> && T::kTemplateName.starts_with("CG");

namespace detail {

template <Message M>
constexpr int numberOf() {
    constexpr std::optional<int> number = PacketID::ofTemplate(M::kTemplateName);
    static_assert(number.has_value(), "PacketID.h numbers no packet that this message's name spells");
    return number.value_or(0);
}

}  // namespace detail

/// Does not compile for a template whose packet name has no number; the error names the template.
template <Message M>
inline constexpr int kNumberOf = detail::numberOf<M>();

namespace detail {

template <class... Messages>
constexpr std::array<int, sizeof...(Messages)> numbersOf(Module<Messages...>) {
    return {kNumberOf<Messages>...};
}

template <class List>
inline constexpr auto kNumbersOf = numbersOf(List{});

/// The first packet of PacketID.h that `Lists` hold other than they should: one of the client's table not
/// exactly once, another at all. A null name when there is none.
template <class... Lists>
constexpr PacketID::Entry firstMislisted() {
    const auto timesListed = [](int number) {
        return (static_cast<int>(std::ranges::count(kNumbersOf<Lists>, number)) + ... + 0);
    };
    const auto isClient = [](int number) {
        return std::ranges::find(PacketID::kClients, number, &PacketID::Entry::number) !=
               std::end(PacketID::kClients);
    };
    for (const PacketID::Entry& packet : PacketID::kAll) {
        if (timesListed(packet.number) != (isClient(packet.number) ? 1 : 0)) return packet;
    }
    return {};
}

/// A packet's name as a template argument, so that the compiler's message shows it.
struct PacketName {
    char text[48]{};

    constexpr explicit PacketName(std::string_view name) { name.copy(text, sizeof text - 1); }
};

template <PacketName packet, int number>
inline constexpr bool kListedAsItShouldBe = number == 0;

}  // namespace detail

/// True, or it does not compile: `Lists` are to hold each packet of PacketID.h's client table once, and no
/// other packet, since a message left out of its module's list is dropped unread. The error names the first
/// packet that is not so: "kListedAsItShouldBe<PacketName{"GC_ROOM_SPEECH"}, 10152>" evaluates to false.
template <class... Lists>
constexpr bool holdEachClientPacketOnce() {
    constexpr PacketID::Entry mislisted = detail::firstMislisted<Lists...>();
    constexpr std::string_view name = mislisted.name ? mislisted.name : "";
    static_assert(
        detail::kListedAsItShouldBe<detail::PacketName{name}, mislisted.number>,
        "this packet is the client's and in none or two of the module lists, or it is another's and in one");
    return true;
}

namespace detail {

template <class T>
concept Enum = std::is_enum_v<T>;

struct Writer {
    bool masksSecrets = false;
    std::size_t listItems = std::numeric_limits<std::size_t>::max();  // past them, a list ends in their count

    Value write(int number) const { return std::int64_t{number}; }
    Value write(std::int64_t number) const { return number; }
    Value write(const std::string& text) const { return text; }

    template <Enum E>
    Value write(const E& field) const {
        return write(static_cast<int>(field));
    }

    template <class T>
    Value write(const std::optional<T>& field) const {
        return field ? write(*field) : Value{};
    }

    template <class T>
    Value write(const std::vector<T>& list) const {
        Array items;
        for (std::size_t i = 0; i < std::min(list.size(), listItems); ++i)
            items.push_back(write(list[i]));
        if (list.size() > listItems) items.push_back(countOf(list.size()));
        return items;
    }

    /// Stands for the items of a list that are not written.
    static Value countOf(std::size_t items);

    template <class T>
    Value write(Id<T> id) const {
        return write(id.field);
    }

    template <class T>
    Value write(Secret<T> secret) const {
        Value value = write(secret.field);
        if (masksSecrets && std::holds_alternative<std::string>(value)) value = std::string("***");
        return value;
    }

    template <class Record>
    Value write(const Record& record) const {
        return writeFields(record);
    }

    template <class Record>
    Array writeFields(const Record& record) const {
        Array values;
        record.visitFields([&](const auto&... fields) { (values.push_back(write(fields)), ...); });
        return values;
    }

    template <Message M>
    Packet writeMessage(const M& message) const {
        Packet packet{kNumberOf<M>, writeFields(message)};
        while (!packet.fields.empty() && std::holds_alternative<Nil>(packet.fields.back())) {
            packet.fields.pop_back();
        }
        return packet;
    }
};

/// Every function answers false for a value of the wrong type.
struct Reader {
    static bool read(const Value& value, int& field);
    static bool read(const Value& value, std::int64_t& field);
    static bool read(const Value& value, std::string& field);

    template <Enum E>
    static bool read(const Value& value, E& field) {
        int number = 0;
        const bool fits = read(value, number);
        field = static_cast<E>(number);
        return fits;
    }

    template <class T>
    static bool read(const Value& value, std::optional<T>& field) {
        return read(value, field.emplace());
    }

    template <class T>
    static bool read(const Value& value, std::vector<T>& list) {
        const auto* items = std::get_if<Array>(&value);
        if (!items || items->size() > kMaxListLength) return false;
        for (std::size_t i = 0; i < items->size(); ++i) {
            if (!readAt(*items, i, list.emplace_back())) return false;
        }
        return true;
    }

    template <class T>
    static bool read(const Value& value, Secret<T> secret) {
        return read(value, secret.field);
    }

    template <class T>
    static bool read(const Value& value, Id<T> id) {
        return read(value, id.field) && isPlayerId(id.field);
    }

    static bool isPlayerId(const std::string& id) { return id.size() <= kMaxPlayerIdBytes; }

    template <class T>
    static bool isPlayerId(const std::optional<T>& id) {
        return !id || isPlayerId(*id);
    }

    template <class T>
    static bool isPlayerId(const std::vector<T>& ids) {
        return std::ranges::all_of(ids, [](const T& id) { return isPlayerId(id); });
    }

    template <class Record>
    static bool read(const Value& value, Record& record) {
        const auto* values = std::get_if<Array>(&value);
        return values && readFields(*values, record);
    }

    template <class T>
    static bool readAt(const Array& values, std::size_t index, T& field) {
        const bool absent = index >= values.size() || std::holds_alternative<Nil>(values[index]);
        return absent || read(values[index], field);
    }

    template <class Record>
    static bool readFields(const Array& values, Record& record) {
        bool fits = true;
        std::size_t index = 0;
        record.visitFields([&](auto&&... fields) { fits = (readAt(values, index++, fields) && ...); });
        return fits;
    }
};

}  // namespace detail

template <Message M>
Packet toPacket(const M& message) {
    return detail::Writer{}.writeMessage(message);
}

/// Nothing when the packet is another message's, or holds a field of the wrong type.
template <Message M>
std::optional<M> fromPacket(const Packet& packet) {
    M message;
    if (packet.number != kNumberOf<M> || !detail::Reader::readFields(packet.fields, message)) return {};
    return message;
}

/// The message's log line, with its secrets masked and its lists cut after `kLoggedItems`.
template <Message M>
std::string describe(const M& message) {
    return describe(detail::Writer{.masksSecrets = true, .listItems = kLoggedItems}.writeMessage(message));
}

}  // namespace moonharbor::wire
