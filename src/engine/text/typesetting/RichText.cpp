/*
 * Turns marked-up text into a list of code points with their colours. ParseRichText consumes the
 * view from its front and keeps a stack of the colours whose tags are still open; the top of it,
 * or else the base colour, goes to the next character.
 */
#include "engine/text/typesetting/RichText.h"

#include "core/text/Utf8.h"

namespace Orvo {

namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

std::optional<Color> TakeOpenTag(std::string_view& text)
{
    const size_t end = text.starts_with(OpenTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // A colour that doesn't parse leaves the view untouched, so the tag shows up as text.
    const std::optional<Color> color = Color::Parse(text.substr(OpenTag.size(), end - OpenTag.size()));
    if (color) {
        text.remove_prefix(end + 1);
    }
    return color;
}

}

std::vector<RichCharacter> ParseRichText(std::string_view text, Color color)
{
    std::vector<RichCharacter> characters;
    // The byte count is an upper limit, as a character takes at least one byte.
    characters.reserve(text.size());
    std::vector<Color> open;
    while (!text.empty()) {
        if (const std::optional<Color> tag = TakeOpenTag(text)) {
            open.push_back(*tag);
        } else if (!open.empty() && text.starts_with(CloseTag)) {
            open.pop_back();
            text.remove_prefix(CloseTag.size());
        } else {
            const Utf8::Decoded next = Utf8::DecodeFirst(text);
            characters.push_back({next.codePoint, open.empty() ? color : open.back()});
            // The loop relies on this length being at least 1 to come to an end.
            text.remove_prefix(next.length);
        }
    }
    return characters;
}

}
