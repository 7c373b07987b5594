#pragma once

#include <string>

// The framework has no JSON form of its objects: the text is empty whatever it is given.
namespace Orvo::JsonHelper {

template <class T>
[[nodiscard]] std::string ToJson(const T& /*o*/)
{
    return {};
}

}
