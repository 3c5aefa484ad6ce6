// What Unicode says of emoji that text layout needs: which characters show as emoji by default, and which may
// be joined into one picture.
#pragma once

namespace moonharbor::engine::emoji {

/// Emoji_Presentation: drawn as an emoji even without a variation selector.
bool presentsAsEmoji(char32_t character);

/// Extended_Pictographic: may follow a zero-width joiner within one picture.
bool isPictographic(char32_t character);

}  // namespace moonharbor::engine::emoji
