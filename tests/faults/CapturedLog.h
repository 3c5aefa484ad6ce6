// Keeps what this process writes to its log, for as long as it exists.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Utf8.h"

namespace moonharbor::test {

class CapturedLog {
public:
    CapturedLog() : usual_(std::exchange(stdout, open_memstream(&bytes_, &size_))) {}
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// Passes everything on, since the test's own failures were written there too.
    ~CapturedLog() {
        std::fclose(std::exchange(stdout, usual_));
        std::fwrite(bytes_, 1, size_, stdout);
        std::free(bytes_);
    }

    std::string text() const {
        std::fflush(stdout);
        return {bytes_, size_};
    }

    /// The lines that begin with `prefix`, and the lines that the log's rate held back of kinds whose names
    /// begin with `kind`. Empty for both, every line of the log.
    std::size_t linesStoodFor(std::string_view prefix, std::string_view kind) const {
        return writtenLines(prefix) + heldBackLines(kind);
    }

    std::size_t writtenLines(std::string_view prefix) const {
        std::size_t lines = 0;
        const std::string all = text();
        for (const std::string_view line : linesOf(all)) {
            if (!line.empty() && !count(line) && line.starts_with(prefix)) ++lines;
        }
        return lines;
    }

    std::size_t heldBackLines(std::string_view kind) const {
        std::size_t lines = 0;
        const std::string all = text();
        for (const std::string_view line : linesOf(all)) {
            if (const auto held = count(line); held && held->second.starts_with(kind)) lines += held->first;
        }
        return lines;
    }

    /// Whether all of it is well-formed UTF-8 without controls but line ends and tabs, and without separators
    /// or marks that move or turn the text after them.
    bool isPlain() const {
        const std::string all = text();
        const std::u32string points = utf8::decode(all);
        return utf8::encode(points) == all && std::ranges::none_of(points, [](char32_t c) {
                   return (c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0x061C ||
                          c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
                          (c >= 0x2066 && c <= 0x2069);
               });
    }

private:
    static std::vector<std::string_view> linesOf(std::string_view text) {
        std::vector<std::string_view> lines;
        for (const auto line : std::views::split(text, '\n'))
            lines.emplace_back(line.begin(), line.end());
        return lines;
    }

    /// A count that the log's rate wrote, "… N more like this: KIND", as N and KIND.
    static std::optional<std::pair<std::size_t, std::string_view>> count(std::string_view line) {
        constexpr std::string_view kCount = "… ", kLike = " more like this: ";
        const std::size_t like = line.find(kLike);
        std::size_t held = 0;
        if (!line.starts_with(kCount) || like == line.npos) return std::nullopt;
        std::from_chars(line.data() + kCount.size(), line.data() + like, held);
        return std::pair{held, line.substr(like + kLike.size())};
    }

    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* usual_;
};

}  // namespace moonharbor::test
