/*
 * Turns the player record into JSON text and back, with one list of described members driving both
 * directions. Writer and Reader choose an overload by the member's type and recurse through
 * optionals, lists, groups and records. Each Reader carries the path of its value, so a failed
 * check names the place, as in "record.cash is not a 32-bit integer". Parsing builds the whole
 * document under a depth limit first and then fills a default record.
 */
#include "app/record/UserInfoJson.h"

#include "core/Exception.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Orvo {

// A member is stored only if it is listed here, and its C++ name becomes the JSON key. Renaming
// one therefore makes the reader pass over the value stored under the old name.
BOOST_DESCRIBE_STRUCT(AtlasInfo, (), (id, complete, collectAtlas))
BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (user_id, hall_atlas_id, first_pay, cash, dice, dice_prog, guide_id, isRate,
                       dayWinCount, resetRateTime, betChips, collectFull, collectingTask))

namespace {

using Json = nlohmann::ordered_json;
using Group = decltype(UserInfo::collectingTask);

// True for the structs described above. Being constrained, the Record overloads win over the plain
// templates for them.
template <typename T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

// An ordered object copies its members recursively as it grows, so depth must be bounded.
constexpr int MaxDepth = 64;

// The writers and the readers are members so that each may call any other.
struct Writer {
    template <typename T>
    static Json Write(const T& value)
    {
        return value;
    }

    template <typename T>
    static Json Write(const std::optional<T>& value)
    {
        return value ? Json(*value) : Json(nullptr);
    }

    // The ordered object keeps the group's order, with the picture id as key. Should an id occur
    // twice, the later entry replaces the earlier one.
    static Json Write(const Group& group)
    {
        Json object = Json::object();
        for (const auto& [id, atlas] : group) {
            object[std::to_string(id)] = Write(atlas);
        }
        return object;
    }

    template <Record T>
    static Json Write(const T& record)
    {
        Json object = Json::object();
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { object[member.name] = Write(record.*member.pointer); });
        return object;
    }
};

struct Reader {
    void Require(bool holds, std::string_view kind) const
    {
        if (!holds) {
            throw Exception(fmt::format("{} is not {}", path, kind));
        }
    }

    [[nodiscard]] Reader Member(const Json& value, std::string_view name) const
    {
        return {value, fmt::format("{}.{}", path, name)};
    }

    void Read(int& value) const
    {
        // The range is checked in the number's own 64-bit type, because get<int> would narrow
        // silently. So 3000000000 is refused instead of turning negative, and 5.0 is refused as a
        // floating-point number.
        Require(json.is_number_integer() &&
                    (json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                               : std::in_range<int>(json.get<int64_t>())),
                "a 32-bit integer");
        value = json.get<int>();
    }

    void Read(bool& value) const
    {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    void Read(std::string& value) const
    {
        Require(json.is_string(), "a string");
        value = json.get<std::string>();
    }

    // Null leaves the optional as it was, which is empty in a fresh record and matches how Writer
    // stores an empty one.
    template <typename T>
    void Read(std::optional<T>& value) const
    {
        if (!json.is_null()) {
            Read(value.emplace());
        }
    }

    void Read(std::vector<int>& list) const
    {
        Require(json.is_array() || json.is_null(), "a list");
        for (const Json& item : json) {
            // The index is taken before emplace_back grows the list, so the first item is reported
            // as 0.
            Member(item, std::to_string(list.size())).Read(list.emplace_back());
        }
    }

    void Read(Group& group) const
    {
        Require(json.is_object() || json.is_null(), "a map");
        for (const auto& [key, value] : json.items()) {
            int id = 0;
            std::from_chars(key.data(), key.data() + key.size(), id);
            const Reader entry = Member(value, key);
            // Printing the id back must give the same key. "10010x" parses as 10010 but prints
            // without the x, and "010" prints as "10", so both are refused; a key with no number
            // leaves id at 0 and fails too.
            entry.Require(std::to_string(id) == key, "named by a picture id");
            entry.Read(group.emplace_back(id, AtlasInfo{}).second);
        }
    }

    template <Record T>
    void Read(T& record) const
    {
        Require(json.is_object(), "an object");
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            if (const auto value = json.find(member.name); value != json.end()) {
                Member(*value, member.name).Read(record.*member.pointer);
            }
        });
    }

    // Only a reference, so the parsed document must outlive every Reader made from it.
    const Json& json;
    std::string path;
};

}

std::string ToJson(const UserInfo& info)
{
    return Writer::Write(info).dump();
}

UserInfo ParseUserInfo(std::string_view text)
{
    // The callback runs during parsing, so the exception stops a deep text before its nested
    // objects are built up and copied. Returning true keeps the value.
    const Json document = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            throw Exception("the record is nested too deeply");
        }
        return true;
    });

    UserInfo info;
    Reader{document, "record"}.Read(info);
    return info;
}

}
