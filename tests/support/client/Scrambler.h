// Makes well-formed server packets whose values are plausible more often than not, and otherwise hostile.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "config/FaceConfig.h"
#include "config/Phase.h"
#include "devserver/game/Dice.h"
#include "modules/face/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "modules/room/Protocol.h"

namespace moonharbor::test {

class Scrambler {
public:
    explicit Scrambler(std::uint64_t seed) : dice_(seed) {}
    Scrambler(const Scrambler&) = delete;

    /// The texts that mean something to the client just now, such as the ids of its room's players.
    std::vector<std::string> plausibleTexts{""};

    /// Adds the module's server messages, each `weight` times.
    template <class... Messages>
    void add(wire::Module<Messages...>, int weight = 1) {
        while (weight-- > 0)
            (addMessage<Messages>(), ...);
    }

    /// Of any message that has been added.
    wire::Packet next() { return dice_.pick(makers_)(); }

    /// One packet for each addition, in any order.
    std::vector<wire::Packet> all() {
        std::vector<wire::Packet> packets;
        for (const auto& make : makers_)
            packets.push_back(make());
        dice_.shuffle(packets);
        return packets;
    }

    std::string hostileText() {
        return dice_.pick(std::array<std::string, 14>{
            "", "%s%n%d{}{0", "\xff\xe6\x9c", std::string("a\0b", 3), "../../../etc/passwd", "\r\n\n\t ",
            "<font color='#'><img src=..>", "🐺\u202e月", "nan", "1e39", "-2147483649", "0.001", "60",
            std::string(3000, 'W')});
    }

private:
    template <class M>
    void addMessage() {
        if constexpr (wire::ServerMessage<M>) {
            makers_.push_back([this] {
                M message;
                fill(message);
                return wire::toPacket(message);
            });
        }
    }

    bool oneIn(std::size_t count) { return dice_.below(count) == 0; }

    template <std::signed_integral T>
    void fill(T& number) {
        using Limits = std::numeric_limits<T>;
        constexpr std::array<T, 8> kOdd{-1, 13, 25, 26, 100, 101, Limits::min(), Limits::max()};
        number = oneIn(4) ? dice_.pick(kOdd) : static_cast<T>(dice_.below(oneIn(3) ? 13 : 3));
    }

    void fill(std::string& text) { text = oneIn(4) ? hostileText() : dice_.pick(plausibleTexts); }

    template <class T>
    void fill(wire::Secret<T> secret) {
        fill(secret.field);
    }

    template <class T>
    void fill(wire::Id<T> id) {
        fill(id.field);
    }

    template <class T>
    void fill(std::optional<T>& field) {
        if (!oneIn(6)) fill(field.emplace());
    }

    template <class T>
    void fill(std::vector<T>& list) {
        list.resize(dice_.below(oneIn(20) ? 60 : 15));
        for (T& item : list)
            fill(item);
    }

    template <class T>
        requires std::is_enum_v<T>
    void fill(T& field) {
        int number = 0;
        fill(number);
        field = static_cast<T>(number);
    }

    template <class Record>
        requires std::is_class_v<Record>
    void fill(Record& record) {
        record.visitFields([this](auto&&... fields) { (fill(fields), ...); });
        refine(record);
    }

    // Some fields need more than chance to get past the client's first check.
    void refine(auto&) {}

    void refine(GCRoomGameState& state) {
        state.id = static_cast<int>(dice_.below(kPhaseCount + 3)) - 1;
        state.key = phaseKey(static_cast<Phase>(dice_.below(kPhaseCount + 1)));
    }

    void refine(FaceMyInfoData& slot) {
        if (oneIn(4)) slot.n = dice_.pick(FaceConfig::items()).pic;
    }

    void refine(DataItem& product) {
        if (!oneIn(3)) product.price = std::to_string(dice_.below(100));
    }

    // The payment stand-ins call these addresses, and a test stays on this machine.
    void refine(GCFaceGetWeixinPayInfo& order) { order.nonceStr = nowhere(); }
    void refine(GCRechargeGetWeixinPayInfo& order) { order.nonceStr = nowhere(); }
    void refine(GCRechargeGetIapInfo& order) { order.storeUrl = nowhere(); }
    std::string nowhere() { return (oneIn(2) ? "http://127.0.0.1:1/" : "file:///") + hostileText(); }

    devserver::Dice dice_;
    std::vector<std::function<wire::Packet()>> makers_;
};

}  // namespace moonharbor::test
