/*
 * Answers lookups of glyphs and kerning from two maps that are filled on first request, so that a
 * repeated lookup doesn't measure again.
 */
#include "engine/text/Font.h"

#include "core/text/Utf8.h"

namespace Orvo {

Font::Font(std::string bytes) : face_(Typeface::Open(std::move(bytes))), capHeight_(face_->CapHeight()) {}

Font::Glyph Font::Find(char32_t character)
{
    const auto [place, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        if (character < U' ') {
            character = U' ';
        } else if (!face_->Has(character)) {
            character = face_->Has(Utf8::Replacement) ? Utf8::Replacement : U'?';
        }
        place->second = {character, face_->Advance(character)};
    }
    return place->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    // The left character fills the upper 32 bits, so that AV and VA are separate pairs.
    const auto [place, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        place->second = face_->Kerning(left, right);
    }
    return place->second;
}

}
