#pragma once

#include <concepts>

// Operations on values of any type.
namespace Orvo::ObjectHelper {

template <class T>
void Swap(T& t1, T& t2)
{
    std::ranges::swap(t1, t2);
}

}
