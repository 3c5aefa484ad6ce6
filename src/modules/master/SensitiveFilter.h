// Finds and masks the listed words in a text, in one pass over a character trie. The walk never
// backtracks, so a word that begins inside an abandoned partial match is not found.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace moonharbor {

class SensitiveFilter : public Service<SensitiveFilter> {
public:
    /// Over the list that ships with the client.
    SensitiveFilter();
    explicit SensitiveFilter(std::span<const std::string_view> words);

    bool hasSensitiveWord(std::string_view text) const;

    /// Every occurrence of each word found becomes "**".
    std::string filterSensitiveWord(std::string_view text) const;

private:
    struct Node {
        std::map<char32_t, std::size_t> children;  ///< indices into `nodes_`
        std::string sensitiveWord;                 ///< the word that ends here, if any

        bool isSensitive() const { return !sensitiveWord.empty(); }
    };

    void buildSensitiveTree(std::span<const std::string_view> words);
    const Node& advance(const Node& from, char32_t character) const;

    std::vector<Node> nodes_{1};  ///< the root first
};

}  // namespace moonharbor
