/*
 * Turns a parsed JSON array into typed rows, and a row into log text. Both directions walk the
 * members that Boost.Describe lists for the row type, so no row needs a parser of its own. The
 * constructor fills the list and the id map together, and look-ups then go through the map.
 */
#include "app/config/ConfigTable.h"

#include "app/Saturate.h"
#include "app/config/ConfigRows.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Orvo {

// These lists decide what is read and printed, and the member names double as the JSON keys. A
// member left out here would silently keep its default value.
BOOST_DESCRIBE_ENUM(EHand, NONE, LEFT, RIGHT)
BOOST_DESCRIBE_STRUCT(GuideConfig, (), (id, tips, tip_y, hand, hand_top))
BOOST_DESCRIBE_STRUCT(MapNode, (),
                      (id, map_item, map_width, map_bg, offset_x, map_flag, map_icon, map_event, item_id,
                       item_value))
BOOST_DESCRIBE_STRUCT(PuzzleConfig, (), (id, name, full_image, cut_silhouette, thumbnail))
BOOST_DESCRIBE_STRUCT(ShopConfig, (),
                      (id, product_type, product_num, product_dice, price_type, price_num, productId,
                       google_productId))

namespace {

// Calls visit with the name and a reference to each described member, in the order listed above.
// Describe needs the plain type, so const is stripped from Row first; the references stay const
// for a const row.
template <typename Row, typename Visit>
void ForEachField(Row& row, Visit visit)
{
    using Fields = boost::describe::describe_members<std::remove_const_t<Row>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, row.*field.pointer); });
}

// Throws if a described key is absent or has the wrong kind of value; keys that no member is named
// after are ignored. The number is the row's position counted from 1, for the messages.
template <typename Row>
Row ReadRow(const nlohmann::json& object, size_t number)
{
    if (!object.is_object()) {
        throw SerializationException(fmt::format("row {} is not an object", number));
    }

    Row row;
    ForEachField(row, [&]<typename Field>(const char* key, Field& field) {
        constexpr bool isText = std::is_same_v<Field, std::string>;
        const auto value = object.find(key);
        // JSON booleans and null do not count as numbers, so true in an int field is rejected, not
        // read as 1.
        if (value == object.end() || !(isText ? value->is_string() : value->is_number())) {
            throw SerializationException(
                fmt::format("row {}: \"{}\" must be a {}", number, key, isText ? "string" : "number"));
        }

        if constexpr (isText) {
            field = value->get<std::string>();
        } else if constexpr (std::is_same_v<Field, float>) {
            // Converting a double beyond float's range is undefined behaviour, hence the clamp
            // before the cast.
            constexpr double largest = std::numeric_limits<float>::max();
            field = static_cast<float>(std::clamp(value->get<double>(), -largest, largest));
        } else {
            // Serves int and enum members. Fractions are cut off and large values stop at the
            // limit: 3.9 becomes 3, and 3e9 becomes 2147483647. An enum number without a name is
            // kept as it is.
            field = static_cast<Field>(Saturate(value->get<double>()));
        }
    });
    return row;
}

template <typename Field>
std::string FieldText(const Field& field)
{
    return fmt::to_string(field);
}

// Chosen over the template for EHand. A named value gives its name, such as LEFT for 1, and an
// unnamed one its number, such as 7.
std::string FieldText(EHand hand)
{
    const std::string number = fmt::to_string(static_cast<int>(hand));
    return boost::describe::enum_to_string(hand, number.c_str());
}

}

template <typename Row, int32_t TypeId>
std::string ToString(const ConfigRow<Row, TypeId>& row)
{
    std::string text = "{ ";
    // The cast down is valid because a row type derives from the ConfigRow that carries its own
    // type.
    ForEachField(static_cast<const Row&>(row), [&](const char* key, const auto& field) {
        text += fmt::format("{}:{},", key, FieldText(field));
    });
    return text + "}";
}

template <typename Row>
ConfigTable<Row>::ConfigTable(const nlohmann::json& document)
{
    if (!document.is_array()) {
        throw SerializationException("the file is not an array of rows");
    }

    // The map points into the list, which therefore must not move.
    _dataList.reserve(document.size());
    for (const nlohmann::json& object : document) {
        // The size is read before the row is added, so the first row is number 1.
        const Row& row = _dataList.emplace_back(ReadRow<Row>(object, _dataList.size() + 1));
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        if (!_dataMap.emplace(row.id, &row).second) {
            throw DuplicateKeyException(fmt::format("two rows have the id {}", row.id));
        }
    }
}

template <typename Row>
const Row& ConfigTable<Row>::Get(int key) const
{
    const Row* row = GetOrDefault(key);
    if (row == nullptr) {
        throw KeyNotFoundException(fmt::format("the configuration table has no row {}", key));
    }
    return *row;
}

// Returns null for an unknown id, where Get throws.
template <typename Row>
const Row* ConfigTable<Row>::GetOrDefault(int key) const
{
    const auto found = _dataMap.find(key);
    return found == _dataMap.end() ? nullptr : found->second;
}

template <typename Row>
void ConfigTable<Row>::ResolveRef(const Tables& tables) const
{
    for (const Row& row : _dataList) {
        row.ResolveRef(tables);
    }
}

// The member functions are defined in this source file, so a new row type needs its own line here,
// and one below for ToString, or its users will not link.
template class ConfigTable<GuideConfig>;
template class ConfigTable<MapNode>;
template class ConfigTable<PuzzleConfig>;
template class ConfigTable<ShopConfig>;
// GuideConfig::ConfigRow names the base class with its arguments filled in, which saves repeating
// the type id.
template std::string ToString(const GuideConfig::ConfigRow&);
template std::string ToString(const MapNode::ConfigRow&);
template std::string ToString(const PuzzleConfig::ConfigRow&);
template std::string ToString(const ShopConfig::ConfigRow&);

}
