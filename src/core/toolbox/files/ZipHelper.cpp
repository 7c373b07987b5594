#include "core/toolbox/files/ZipHelper.h"

#include "core/Exception.h"
#include "core/text/ByteHelper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace Orvo {

namespace {

constexpr size_t ChunkSize = 1024;

[[noreturn]] void Fail(const std::string& what, int status)
{
    throw Exception(what + ": " + zError(status));
}

}

std::vector<uint8_t> ZipHelper::Compress(std::span<const uint8_t> content)
{
    uLongf size = compressBound(content.size());
    std::vector<uint8_t> packed(size);
    if (const int status =
            compress2(packed.data(), &size, content.data(), content.size(), Z_BEST_COMPRESSION);
        status != Z_OK) {
        Fail("cannot compress", status);
    }
    packed.resize(size);
    return packed;
}

std::vector<uint8_t> ZipHelper::Decompress(std::span<const uint8_t> content)
{
    z_stream stream{};
    stream.next_in = content.data();
    stream.avail_in = static_cast<uInt>(content.size());
    int status = inflateInit(&stream);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> endStream{&stream, &inflateEnd};

    std::vector<uint8_t> unpacked;
    unpacked.reserve(content.size());
    std::array<uint8_t, ChunkSize> chunk{};
    // Input that runs out before the stream's end gives Z_BUF_ERROR, which ends the loop.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.insert(unpacked.end(), chunk.data(), stream.next_out);
    }
    if (status != Z_STREAM_END) {
        Fail("not a complete zlib stream", status);
    }
    return unpacked;
}

std::vector<uint8_t> ZipHelper::Decompress(std::span<const uint8_t> content, int offset, int count)
{
    return Decompress(ByteHelper::Slice(content, offset, count));
}

}
