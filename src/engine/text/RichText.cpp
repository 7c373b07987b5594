/*
 * Splits text with colour tags into characters that carry their colour. ParseRichText eats the
 * text from the front, taking an opening tag, a closing tag or a character at each step. A stack
 * of open colours gives the outer colour back when a nested tag closes.
 */
#include "engine/text/RichText.h"

#include <boost/locale/utf.hpp>

namespace Orvo {

namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

char32_t TakeCharacter(std::string_view& text)
{
    namespace utf = boost::locale::utf;
    auto next = text.begin();
    const utf::code_point character = utf::utf_traits<char>::decode(next, text.end());
    const bool valid = character != utf::illegal && character != utf::incomplete;
    // An invalid sequence costs one byte and yields one replacement character, so decoding resumes
    // at the next byte. The text must not be empty.
    text.remove_prefix(valid ? next - text.begin() : 1);
    return valid ? character : ReplacementCharacter;
}

std::optional<Color> TakeOpenTag(std::string_view& text)
{
    const size_t end = text.starts_with(OpenTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // When this fails the text is left as it was, and the tag is then read as plain characters.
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
    characters.reserve(text.size());
    std::vector<Color> open;
    while (!text.empty()) {
        if (const std::optional<Color> tag = TakeOpenTag(text)) {
            open.push_back(*tag);
        } else if (!open.empty() && text.starts_with(CloseTag)) {
            // With no tag open, a closing tag doesn't get here and stays as text.
            open.pop_back();
            text.remove_prefix(CloseTag.size());
        } else {
            characters.push_back({TakeCharacter(text), open.empty() ? color : open.back()});
        }
    }
    return characters;
}

}
