/*
 * Converts between packets and MessagePack bytes. For encoding, the number is put in front of the
 * fields and a Packer visits each value, appending to a string whose first bytes are kept for the
 * length. For decoding, the msgpack parser calls a Builder, which keeps a stack of open
 * containers, and the number is then taken off the front of the finished array.
 */
#include "wire/Frame.h"

#include <utility>

#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

namespace moonharbor::wire {
namespace {

class Packer {
public:
    explicit Packer(std::string& bytes) : sink_{bytes} {}

    void operator()(Nil) { packer_.pack_nil(); }
    // Foreign holds no value to write. A false is read back as Foreign by visit_boolean, so the
    // kind survives a round trip.
    void operator()(Foreign) { packer_.pack_false(); }
    void operator()(std::int64_t number) { packer_.pack_int64(number); }
    void operator()(const std::string& text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        packer_.pack_str(size).pack_str_body(text.data(), size);
    }
    void operator()(const Array& items) {
        packer_.pack_array(static_cast<std::uint32_t>(items.size()));
        for (const Value& item : items)
            std::visit(*this, item);
    }

private:
    struct Sink {
        std::string& bytes;
        void write(const char* data, std::size_t size) { bytes.append(data, size); }
    };

    // Declared before packer_, which is initialised with a reference to it.
    Sink sink_;
    msgpack::packer<Sink> packer_{sink_};
};

/// Builds values as the parser meets them, so memory follows the bytes received and never a claimed size.
class Builder : public msgpack::null_visitor {
public:
    // The first value in the outermost list. It exists only after a successful parse.
    Value& result() { return open_.front().front(); }

    bool visit_nil() { return add(Nil{}); }
    bool visit_negative_integer(std::int64_t number) { return add(number); }
    bool visit_positive_integer(std::uint64_t number) {
        // The field type is signed, so 9223372036854775808 and above become Foreign instead of
        // negative numbers.
        return std::in_range<std::int64_t>(number) ? add(static_cast<std::int64_t>(number)) : add(Foreign{});
    }
    bool visit_str(const char* text, std::uint32_t size) { return add(std::string(text, text + size)); }
    bool visit_boolean(bool) { return add(Foreign{}); }
    bool visit_float32(float) { return add(Foreign{}); }
    bool visit_float64(double) { return add(Foreign{}); }
    bool visit_bin(const char*, std::uint32_t) { return add(Foreign{}); }
    bool visit_ext(const char*, std::uint32_t) { return add(Foreign{}); }
    bool start_array(std::uint32_t) { return enter(); }
    bool end_array() { return add(leave()); }
    bool start_map(std::uint32_t) { return enter(); }
    bool end_map() {
        // Keys and values were gathered like array items. They are dropped here, and one Foreign
        // takes their place in the parent.
        leave();
        return add(Foreign{});
    }

private:
    template <class T>
    bool add(T value) {
        open_.back().emplace_back(std::move(value));
        return true;
    }

    bool enter() {
        // The stack starts with one entry, so sixteen nested containers pass and the seventeenth
        // stops the parse.
        if (open_.size() > kMaxDepth) return false;
        open_.emplace_back();
        return true;
    }

    Array leave() {
        Array items = std::move(open_.back());
        open_.pop_back();
        return items;
    }

    std::vector<Array> open_{1};  // the containers being filled; the first one receives the result
};

}  // namespace

std::string encodeFrame(const Packet& packet) {
    Array items{std::int64_t{packet.number}};
    items.insert(items.end(), packet.fields.begin(), packet.fields.end());

    std::string frame(kFrameHeaderSize, '\0');
    Packer{frame}(items);
    std::size_t size = frame.size() - kFrameHeaderSize;
    // Fills the header from its last byte to its first: a payload of 300 bytes gives 0, 0, 1, 44.
    for (std::size_t i = kFrameHeaderSize; i-- > 0; size >>= 8)
        frame[i] = static_cast<char>(size & 0xff);
    return frame;
}

std::optional<Packet> decodePayload(std::string_view payload) {
    Builder builder;
    std::size_t used = 0;
    try {
        if (!msgpack::parse(payload.data(), payload.size(), used, builder)) return {};
    } catch (const msgpack::unpack_error&) {
        return {};
    }
    // The parser stops after one complete value, so bytes left over mean that the payload held
    // more than one array.
    if (used != payload.size()) return {};

    auto* items = std::get_if<Array>(&builder.result());
    const auto* number = items && !items->empty() ? std::get_if<std::int64_t>(&items->front()) : nullptr;
    if (!number) return {};

    // A number beyond an int is as unknown as any other, and must not wrap around to a known one.
    Packet packet{std::in_range<int>(*number) ? static_cast<int>(*number) : -1, std::move(*items)};
    // The number moved along with the array; without this it would be read as the first field.
    packet.fields.erase(packet.fields.begin());
    return packet;
}

}  // namespace moonharbor::wire
