// The reader of the stored player record: any text is refused or gives a record that can be stored again.

#include "app/record/UserInfoJson.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Orvo::UserInfo record;
    try {
        record = Orvo::ParseUserInfo({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    if (Orvo::ParseUserInfo(Orvo::ToJson(record)) != record) {
        std::abort();
    }
    return 0;
}
