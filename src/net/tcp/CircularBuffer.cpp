/*
 * Moves bytes through a queue of 8192-byte chunks. Writers fill Last() and then call Commit,
 * readers take from First() and then call Consume, and the copying and stream-buffer methods are
 * built on those two pairs. Commit adds a chunk as soon as the last one is full, and Consume
 * retires the first one as soon as it is used up.
 */
#include "net/tcp/CircularBuffer.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvo {

std::span<const uint8_t> CircularBuffer::First() const
{
    // Only the last chunk can be partly filled; those before it are full.
    const size_t end = bufferQueue_.size() == 1 ? lastIndex_ : ChunkSize;
    return std::span{*bufferQueue_.front()}.subspan(firstIndex_, end - firstIndex_);
}

void CircularBuffer::Consume(size_t count)
{
    firstIndex_ += count;
    if (firstIndex_ == ChunkSize) {
        // Commit has already added a chunk behind a full one, so the queue does not become empty
        // here.
        RemoveFirst();
    } else if (firstIndex_ == lastIndex_ && bufferQueue_.size() == 1) {
        // Starting over keeps the next bytes in one chunk, and so in one system call.
        firstIndex_ = lastIndex_ = 0;
    }
}

void CircularBuffer::Commit(size_t count)
{
    lastIndex_ += count;
    if (lastIndex_ == ChunkSize) {
        AddLast();
    }
}

void CircularBuffer::Read(MemoryStream& stream, size_t count)
{
    if (Length() < count) {
        throw Exception(fmt::format("bufferList length < count, {} {}", Length(), count));
    }
    while (count > 0) {
        const std::span<const uint8_t> first = First();
        const size_t step = std::min(count, first.size());
        stream.insert(stream.end(), first.data(), first.data() + step);
        Consume(step);
        count -= step;
    }
}

size_t CircularBuffer::Read(std::span<uint8_t> buffer, size_t offset, size_t count)
{
    // Comparing with the difference avoids offset + count, which could wrap around.
    if (offset > buffer.size() || count > buffer.size() - offset) {
        throw Exception(
            fmt::format("bufferList length < coutn, buffer length: {} {} {}", buffer.size(), offset, count));
    }
    count = std::min(count, Length());
    for (std::span<uint8_t> rest = buffer.subspan(offset, count); !rest.empty();) {
        const std::span<const uint8_t> first = First();
        const size_t step = std::min(rest.size(), first.size());
        std::copy_n(first.data(), step, rest.data());
        Consume(step);
        rest = rest.subspan(step);
    }
    return count;
}

void CircularBuffer::Write(std::span<const uint8_t> bytes)
{
    // From lastIndex_ 8190, 5 bytes go in as 2, which fill the chunk and bring a new one, and then
    // 3.
    while (!bytes.empty()) {
        const std::span<uint8_t> room = Last();
        const size_t step = std::min(bytes.size(), room.size());
        std::copy_n(bytes.data(), step, room.data());
        Commit(step);
        bytes = bytes.subspan(step);
    }
}

void CircularBuffer::Write(std::span<const uint8_t> buffer, int offset, int count)
{
    Write(ByteHelper::Slice(buffer, offset, count));
}

void CircularBuffer::AddLast()
{
    if (bufferCache_.empty()) {
        bufferQueue_.push_back(std::make_unique_for_overwrite<Chunk>());
    } else {
        bufferQueue_.push_back(std::move(bufferCache_.back()));
        bufferCache_.pop_back();
    }
    lastIndex_ = 0;
}

void CircularBuffer::RemoveFirst()
{
    bufferCache_.push_back(std::move(bufferQueue_.front()));
    bufferQueue_.pop_front();
    firstIndex_ = 0;
}

CircularBuffer::int_type CircularBuffer::underflow()
{
    // The byte is unsigned, so 0xFF comes out as 255 and is not mistaken for eof.
    return Length() == 0 ? traits_type::eof() : First().front();
}

CircularBuffer::int_type CircularBuffer::uflow()
{
    // No get area is ever set, so the base version, which advances a pointer in it, would not do.
    const int_type character = underflow();
    Consume(character == traits_type::eof() ? 0 : 1);
    return character;
}

CircularBuffer::int_type CircularBuffer::overflow(int_type character)
{
    if (character != traits_type::eof()) {
        Last().front() = static_cast<uint8_t>(character);
        Commit(1);
    }
    // An eof argument writes nothing, but returning eof would signal failure.
    return traits_type::not_eof(character);
}

}
