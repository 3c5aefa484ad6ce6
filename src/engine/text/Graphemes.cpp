/*
 * Finds cluster boundaries by walking forward from a known one and asking utf8proc about each
 * neighbouring pair of characters. The functions differ in where the walk starts and when it
 * stops, and a new walk begins with each call. Positions count characters of the decoded text, not
 * bytes.
 */
#include "engine/text/Graphemes.h"

#include <utf8proc.h>

namespace moonharbor::engine::graphemes {
namespace {

/// Walks the clusters from the start of a text, carrying utf8proc's state across the breaks.
class Walker {
public:
    explicit Walker(std::u32string_view text) : text_(text) {}

    bool done() const { return at_ >= text_.size(); }
    std::size_t at() const { return at_; }

    /// Moves past the cluster that begins here.
    void step() {
        // Taken without a check, so the walk must not be done yet.
        ++at_;
        while (at_ < text_.size() &&
               !utf8proc_grapheme_break_stateful(codepoint(at_ - 1), codepoint(at_), &state_))
            ++at_;
    }

private:
    utf8proc_int32_t codepoint(std::size_t index) const {
        return static_cast<utf8proc_int32_t>(text_[index]);
    }

    std::u32string_view text_;
    std::size_t at_ = 0;
    utf8proc_int32_t state_ = 0;
};

}  // namespace

std::size_t next(std::u32string_view text, std::size_t start) {
    // The walk knows nothing of what precedes `start`, which should therefore be a boundary
    // itself.
    Walker walker(text.substr(start));
    walker.step();
    return start + walker.at();
}

std::size_t previous(std::u32string_view text, std::size_t end) {
    std::size_t last = 0;
    for (Walker walker(text); !walker.done() && walker.at() < end; walker.step())
        last = walker.at();
    return last;
}

std::size_t startOf(std::u32string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    // One past `index`, so that a cluster beginning right there counts. In two flags of two
    // indicators each, index 3 gives 2, and so does index 2.
    return previous(text, index + 1);
}

std::size_t count(std::u32string_view text) {
    std::size_t clusters = 0;
    for (Walker walker(text); !walker.done(); walker.step())
        ++clusters;
    return clusters;
}

std::size_t prefix(std::u32string_view text, std::size_t clusters) {
    Walker walker(text);
    for (; !walker.done() && clusters > 0; --clusters)
        walker.step();
    return walker.at();
}

}  // namespace moonharbor::engine::graphemes
