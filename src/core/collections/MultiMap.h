#pragma once

#include "core/collections/BasicMultiMap.h"

#include <map>
#include <unordered_set>

namespace Orvo {

// Keys ascending; the values of a key in the order of adding, duplicates kept.
template <class T, class K>
using MultiMap = BasicMultiMap<std::map<T, std::vector<K>>>;

// Keys ascending; the values of a key distinct and in no order.
template <class T, class K>
using MultiMapSet = BasicMultiMap<std::map<T, std::unordered_set<K>>>;

}
