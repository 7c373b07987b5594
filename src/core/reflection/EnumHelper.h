#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// Names and positions of the members of an enumeration that BOOST_DESCRIBE_ENUM has described.
namespace Orvo::EnumHelper {

// Calls `visit(name, value)` for each member, in the order of the description.
template <class T, class Visit>
void ForEach(Visit visit)
{
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { visit(std::string_view{member.name}, T{member.value}); });
}

// The position of `value` among the members in ascending order, or -1.
template <class T>
[[nodiscard]] int EnumIndex(int value)
{
    int smaller = 0;
    bool isMember = false;
    ForEach<T>([&](std::string_view, T member) {
        smaller += static_cast<int64_t>(member) < value ? 1 : 0;
        isMember = isMember || static_cast<int64_t>(member) == value;
    });
    return isMember ? smaller : -1;
}

// The member with exactly that name, or T's zero.
template <class T>
[[nodiscard]] T FromString(std::string_view str)
{
    T found{};
    ForEach<T>([&](std::string_view name, T member) {
        if (name == str) {
            found = member;
        }
    });
    return found;
}

// The member's name, or the number of a value that is no member.
template <class T>
[[nodiscard]] std::string ToString(T value)
{
    std::string_view found;
    ForEach<T>([&](std::string_view name, T member) {
        if (found.empty() && member == value) {
            found = name;
        }
    });
    return found.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string{found};
}

}
