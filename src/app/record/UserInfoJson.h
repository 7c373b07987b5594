#pragma once

#include "app/record/UserInfo.h"

#include <string>
#include <string_view>

namespace Orvo {

// The stored form of the player record. Every build must read what earlier builds wrote.

[[nodiscard]] std::string ToJson(const UserInfo& info);

// Missing members keep their defaults and unknown ones are ignored. Throws when the text is not a JSON
// object, or when a member is of the wrong kind.
[[nodiscard]] UserInfo ParseUserInfo(std::string_view text);

}
