#include "core/toolbox/files/MD5Helper.h"

#include "core/Exception.h"
#include "core/text/ByteHelper.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <fstream>

namespace Orvo {

namespace {

constexpr size_t ChunkSize = 16'384;

void Check(bool succeeded)
{
    if (!succeeded) {
        throw Exception("the MD5 digest is not available");
    }
}

}

std::string MD5Helper::FileMD5(const std::filesystem::path& filePath)
{
    std::ifstream file{filePath, std::ios::binary};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Check(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);

    std::array<char, ChunkSize> chunk{};
    while (file) {
        file.read(chunk.data(), chunk.size());
        Check(EVP_DigestUpdate(context.get(), chunk.data(), file.gcount()) == 1);
    }
    if (!file.eof()) {
        throw std::filesystem::filesystem_error("cannot read", filePath, {errno, std::generic_category()});
    }

    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) == 1);
    return ByteHelper::ToHex(digest, "x2");
}

}
