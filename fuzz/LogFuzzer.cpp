// Whatever a text holds, the log writes it on one line of bounded length, without a control, a line or
// paragraph separator, a direction mark or a byte of broken UTF-8; and however lines of any kinds come, at
// any pace, the log's rate writes a bounded number of them and counts every other one.
//
// The input is a text for the escaping; its bytes, taken two at a time, are also lines for the rate: a
// kind, and a step of the clock.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/LogRate.h"
#include "wire/LogText.h"

namespace {

using namespace moonharbor;

void check(bool holds) {
    if (!holds) std::abort();
}

/// Well-formed UTF-8 with none of what the log escapes, tabs aside.
bool isPlain(std::string_view line) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // below these, a sequence is overlong
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(line[i + at]); };
        const std::size_t length = byte(0) < 0x80   ? 1
                                   : byte(0) < 0xC0 ? 0
                                   : byte(0) < 0xE0 ? 2
                                   : byte(0) < 0xF0 ? 3
                                   : byte(0) < 0xF8 ? 4
                                                    : 0;
        if (length == 0 || i + length > line.size()) return false;
        char32_t point = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
        for (std::size_t at = 1; at < length; ++at) {
            if ((byte(at) & 0xC0) != 0x80) return false;
            point = point << 6 | (byte(at) & 0x3F);
        }
        const bool escaped = point < 0x20
                                 ? point != '\t'
                                 : (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E ||
                                       point == 0x200F || (point >= 0x2028 && point <= 0x202E) ||
                                       (point >= 0x2066 && point <= 0x2069);
        const bool unreal =
            point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF;
        if (escaped || unreal) return false;
        i += length;
    }
    return true;
}

void checkEscaping(std::string_view text) {
    constexpr std::size_t kNote = 32;  // "…(N bytes)"
    const std::string logged = wire::loggable(text);
    check(logged.size() <= wire::kLoggedBytes + kNote && isPlain(logged) && logged.find('\t') == logged.npos);
    check(wire::loggableLine(logged) == logged);

    const std::string line = wire::loggableLine(text);
    check(line.size() <= wire::kLoggedLineBytes + kNote && isPlain(line));
    if (line.size() <= wire::kLoggedLineBytes) check(wire::loggableLine(line) == line);
}

/// What the rate wrote: its counts, by the kind they name.
std::map<std::string, std::size_t> countsIn(std::string_view log) {
    constexpr std::string_view kCount = "… ", kLike = " more like this: ";
    std::map<std::string, std::size_t> counts;
    for (std::size_t start = 0, end = 0; start < log.size(); start = end + 1) {
        end = log.find('\n', start);
        const std::string_view line = log.substr(start, end - start);
        const std::size_t like = line.find(kLike);
        std::size_t count = 0;
        check(line.starts_with(kCount) && like != line.npos);
        std::from_chars(line.data() + kCount.size(), line.data() + like, count);
        counts[std::string(line.substr(like + kLike.size()))] += count;
    }
    return counts;
}

void checkRate(std::string_view input) {
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* const usual = std::exchange(stdout, open_memstream(&bytes, &size));
    double now = 0, forward = 0;
    std::map<std::string, std::size_t> admitted, offered;
    std::size_t allAdmitted = 0;
    {
        LogRate rate{[&] { return now; }};
        for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
            const auto step = static_cast<signed char>(input[i + 1]);
            now += step / 64.0;
            forward += std::max(0, static_cast<int>(step)) / 64.0;
            // More kinds than the rate keeps apart, and none numbered 0, whose count names no number.
            const int number = (static_cast<unsigned char>(input[i]) << 2 | (i / 2 & 3)) + 1;
            const std::string name = "k " + std::to_string(number);
            ++offered[name];
            if (rate.admits({"k", number})) ++admitted[name], ++allAdmitted;
        }
    }
    std::fclose(std::exchange(stdout, usual));
    const std::map<std::string, std::size_t> counts = countsIn({bytes, size});
    std::free(bytes);

    const auto most = [&](const LogRate::Limit& limit) {
        return limit.burst + limit.perSecond * forward + 1;
    };
    check(static_cast<double>(allAdmitted) <= most(LogRate::kAllKinds));
    std::size_t countedElsewhere = 0;
    for (const auto& [name, lines] : counts)
        countedElsewhere += offered.contains(name) ? 0 : lines;
    std::size_t pooled = 0;
    for (const auto& [name, lines] : offered) {
        check(static_cast<double>(admitted[name]) <= most(LogRate::kEachKind));
        const std::size_t counted = counts.contains(name) ? counts.at(name) : 0;
        check(admitted[name] + counted <= lines);
        pooled += lines - admitted[name] - counted;
    }
    // What kinds past the rate's table held back is counted together.
    check(pooled == countedElsewhere);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkEscaping(input);
    checkRate(input);
    return 0;
}
