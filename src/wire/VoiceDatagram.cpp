/*
 * Turns a voice datagram into bytes and back, with one list of fields per kind serving both
 * directions. encodeVoice and decodeVoice hand a Writer or a Reader to transfer, which passes it
 * the body's fields in wire order. The index of the variant travels as the kind byte, so the order
 * of the alternatives is part of the format. A Reader that runs short does not stop the decoding
 * at once: it remembers the overrun and yields zeros and empty fields until decodeVoice judges the
 * whole.
 */
#include "wire/VoiceDatagram.h"

#include <array>
#include <concepts>
#include <stdexcept>

namespace moonharbor::wire {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Shifts bind tighter than the or, which gives 0x4D56; the Writer puts the high byte first, so "M"
// leads on the wire.
constexpr std::uint16_t kMagic = 'M' << 8 | 'V';

// Built at compile time, one entry per byte value, lowest bit first. Entry 128 shifts down to 1 in
// seven steps and the eighth turns it into 0xEDB88320.
constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
        }
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t crc32(Bytes bytes) {
    // Starting from all ones makes leading zero bytes count; from 0 they would leave the sum at 0.
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc = (crc >> 8) ^ kCrcTable[(crc ^ byte) & 0xFF];
    }
    return ~crc;
}

/// A text or a run of bytes.
template <class T>
concept Sized = requires(T field) { field.size(); };

struct Writer {
    std::vector<std::uint8_t> bytes;

    // The comma fold runs from left to right, so the order of the arguments is the order on the
    // wire.
    void operator()(const auto&... fields) { (write(fields), ...); }

    void write(std::unsigned_integral auto number) {
        // The counter is signed so that it can pass below 0 and end the loop. A 16-bit 0x0102
        // takes shifts 8 and 0 and becomes 01 02.
        for (int shift = 8 * (sizeof number - 1); shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(number >> shift));
        }
    }

    void write(const Sized auto& field) {
        // Checked before the length is narrowed to one byte, where 256 would turn into 0.
        if (field.size() > kMaxVoiceField) throw std::length_error("a field of a voice datagram is too long");
        write(static_cast<std::uint8_t>(field.size()));
        bytes.insert(bytes.end(), field.begin(), field.end());
    }
};

struct Reader {
    Bytes rest;
    bool overrun = false;

    void operator()(auto&... fields) { (read(fields), ...); }

    Bytes take(std::size_t count) {
        // An overrun sticks: after a failed take of 4 from 3 remaining bytes, a take of 1 fails
        // too, and rest stays where it was.
        overrun = overrun || count > rest.size();
        if (overrun) return {};
        const Bytes taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <std::unsigned_integral Number>
    void read(Number& number) {
        // After an overrun the loop has nothing to read, so the number stays 0.
        number = 0;
        for (const std::uint8_t byte : take(sizeof number)) {
            number = static_cast<Number>(number << 8 | byte);
        }
    }

    void read(Sized auto& field) {
        std::uint8_t size = 0;
        read(size);
        const Bytes content = take(size);
        field.assign(content.begin(), content.end());
    }
};

/// Hands the fields of `body` to a Reader or a Writer, in wire order.
template <class Body>
void transfer(Body& body, auto& archive) {
    using Kind = std::remove_const_t<Body>;
    // Body is const when writing, hence the comparison without const. Refusals and leaves match no
    // line and add no bytes, so they take 2 + 1 + 8 + 4 = 15 in all.
    if constexpr (std::same_as<Kind, VoiceJoin>) archive(body.appId, body.appKey, body.openId, body.room);
    if constexpr (std::same_as<Kind, VoiceWelcome>) archive(body.member);
    if constexpr (std::same_as<Kind, VoiceFrame>) archive(body.member, body.sequence, body.opus);
}

/// Makes `body` an empty one of the given kind; false when there is no such kind.
template <std::size_t Kind = 0>
bool selectKind(VoiceDatagram::Body& body, std::size_t kind) {
    // emplace needs an index known at compile time, so the recursion climbs until it equals the
    // one read. With five alternatives, a kind of 5 or more ends in false.
    if constexpr (Kind < std::variant_size_v<VoiceDatagram::Body>) {
        if (kind != Kind) return selectKind<Kind + 1>(body, kind);
        body.emplace<Kind>();
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::uint8_t> encodeVoice(const VoiceDatagram& datagram) {
    Writer writer;
    writer(kMagic, static_cast<std::uint8_t>(datagram.body.index()), datagram.token);
    std::visit([&](const auto& body) { transfer(body, writer); }, datagram.body);
    // The sum is computed before the call appends it, so it covers all earlier bytes but not
    // itself.
    writer(crc32(writer.bytes));
    return std::move(writer.bytes);
}

std::optional<VoiceDatagram> decodeVoice(Bytes bytes) {
    Reader reader{bytes};
    VoiceDatagram datagram;
    std::uint16_t magic = 0;
    std::uint8_t kind = 0;
    reader(magic, kind, datagram.token);
    // The kind must be selected before the visit, as it decides which fields are read next.
    if (magic != kMagic || !selectKind(datagram.body, kind)) return std::nullopt;
    std::visit([&](auto& body) { transfer(body, reader); }, datagram.body);

    // Taken before the sum is read, while the consumed part still ends just in front of it.
    const Bytes covered = bytes.first(bytes.size() - reader.rest.size());
    std::uint32_t crc = 0;
    reader(crc);
    // Rejects input that is too short, has bytes left over or fails its sum.
    if (reader.overrun || !reader.rest.empty() || crc != crc32(covered)) return std::nullopt;
    return datagram;
}

}  // namespace moonharbor::wire
