/*
 * Builds a trie of code points from the word list once, then walks texts through it with
 * `advance`. Nodes refer to each other by index, since the vector that holds them moves them as it
 * grows. The node that ends a word keeps its own copy of it, so the list need not outlive the
 * constructor.
 */
#include "modules/master/SensitiveFilter.h"

#include <ctime>

#include "config/SensitiveWord.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace moonharbor {

namespace {

constexpr std::string_view kMask = "**";

// The word must not be empty, or the text would grow without end; `isSensitive` keeps such words
// out. The search resumes behind the mask, so a word made of asterisks does not match its own
// replacement.
void maskAll(std::string& text, std::string_view word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + kMask.size())) {
        text.replace(at, word.size(), kMask);
    }
}

}  // namespace

SensitiveFilter::SensitiveFilter() : SensitiveFilter(SensitiveWord::Config) {}

SensitiveFilter::SensitiveFilter(std::span<const std::string_view> words) {
    const std::clock_t start = std::clock();
    buildSensitiveTree(words);
    trace("buildSensitiveTree use time ======================== {:f}",
          static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

void SensitiveFilter::buildSensitiveTree(std::span<const std::string_view> words) {
    for (const std::string_view word : words) {
        std::size_t node = 0;
        for (const char32_t character : utf8::decode(word)) {
            const auto [child, isNew] = nodes_[node].children.try_emplace(character, nodes_.size());
            // Read before the vector grows. With "ab" and "ac", a is node 1, b node 2 and c node
            // 3, and both words share node 1.
            node = child->second;
            if (isNew) nodes_.emplace_back();
        }
        nodes_[node].sensitiveWord = word;
    }
}

// A character that does not continue the current word may still start another: with the word
// "abc", the text "aabc" goes back to node a on its second character and then matches.
const SensitiveFilter::Node& SensitiveFilter::advance(const Node& from, char32_t character) const {
    const Node& root = nodes_.front();
    for (const Node* node : {&from, &root}) {
        const auto child = node->children.find(character);
        if (child != node->children.end()) return nodes_[child->second];
    }
    return root;
}

bool SensitiveFilter::hasSensitiveWord(std::string_view text) const {
    const Node* node = &nodes_.front();
    for (const char32_t character : utf8::decode(text)) {
        node = &advance(*node, character);
        if (node->isSensitive()) return true;
    }
    return false;
}

// Walks the original text and masks a copy, so replacements do not disturb the walk. If "ab" and
// "abc" are both listed, "abc" becomes "**c", as the shorter word is masked first.
std::string SensitiveFilter::filterSensitiveWord(std::string_view text) const {
    std::string result(text);
    const Node* node = &nodes_.front();
    for (const char32_t character : utf8::decode(text)) {
        node = &advance(*node, character);
        if (node->isSensitive()) maskAll(result, node->sensitiveWord);
    }
    return result;
}

}  // namespace moonharbor
