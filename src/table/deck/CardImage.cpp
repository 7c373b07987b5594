/*
 * Turns the asset's list of sprites and suits into card faces, taking rank and value from the
 * sprite's name. An unknown suit throws.
 */
#include "table/deck/CardImage.h"

#include "core/Exception.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/Package.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/erase.hpp>
#include <boost/describe.hpp>

#include <charconv>

namespace Orvo {

// Makes the enumerators' names available to enum_from_string, so the asset must spell suits
// exactly like them.
BOOST_DESCRIBE_ENUM(CardColor, None, Clubs, Diamonds, Hearts, Spades)

CardImage::CardImage(Ref<const Sprite> sprite, std::string_view suit) : img(std::move(sprite))
{
    const std::string suitWord(suit);
    if (!boost::describe::enum_from_string(suitWord.c_str(), color)) {
        throw Exception("not a suit: " + suitWord);
    }
    name = boost::algorithm::erase_all_copy(img->name, boost::algorithm::to_lower_copy(suitWord));

    const char* end = name.data() + name.size();
    const std::from_chars_result number = std::from_chars(name.data(), end, value);
    // The whole remaining name must be a number: "10hearts" leaves "10" and is worth 10. "Ahearts"
    // leaves "A", worth 11, and "Khearts" leaves "K", worth 10.
    if (number.ec != std::errc{} || number.ptr != end) {
        isAce = name == "A";
        value = isAce ? AceValue : TenValue;
    }
}

SO_CardImage SO_CardImage::Read(const AssetSource& source)
{
    SO_CardImage list;
    for (const JsonNode& entry : source.Json()["images"].Items()) {
        list.images.emplace_back(source.Owner().Resolve<Sprite>(entry["img"]),
                                 entry["color"].As<std::string>());
    }
    return list;
}

}
