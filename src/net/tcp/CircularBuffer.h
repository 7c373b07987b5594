#pragma once

#include "net/message/Packet.h"

#include <array>
#include <deque>
#include <memory>
#include <streambuf>

namespace Orvo {

// A queue of bytes in chunks that stay where they are, so that a socket can fill the last one, or send
// from the first, while the queue is in use. Emptied chunks are kept for reuse. As a stream buffer it
// can be read and written but not sought. Not thread-safe.
class CircularBuffer final : public std::streambuf {
public:
    static constexpr size_t ChunkSize = 8192;

    CircularBuffer() { AddLast(); }

    [[nodiscard]] size_t Length() const
    {
        return (bufferQueue_.size() - 1) * ChunkSize + lastIndex_ - firstIndex_;
    }

    // Where reading goes on in the first chunk, and writing in the last.
    [[nodiscard]] size_t FirstIndex() const { return firstIndex_; }
    [[nodiscard]] size_t LastIndex() const { return lastIndex_; }

    // The bytes at the front that lie in one chunk, and how many of them have been dealt with.
    [[nodiscard]] std::span<const uint8_t> First() const;
    void Consume(size_t count);

    // The room in the last chunk, which is never empty, and how much of it has been filled. Nothing
    // may be taken out between the two calls.
    [[nodiscard]] std::span<uint8_t> Last() { return std::span{*bufferQueue_.back()}.subspan(lastIndex_); }
    void Commit(size_t count);

    // Moves exactly `count` bytes to the end of the stream, or throws.
    void Read(MemoryStream& stream, size_t count);

    // Moves up to `count` bytes and tells how many. Throws when the array is too short for `count`.
    size_t Read(std::span<uint8_t> buffer, size_t offset, size_t count);

    void Write(std::span<const uint8_t> bytes);
    void Write(std::span<const uint8_t> buffer, int offset, int count);

private:
    using Chunk = std::array<uint8_t, ChunkSize>;

    void AddLast();
    void RemoveFirst();

    int_type underflow() override;
    int_type uflow() override;
    int_type overflow(int_type character) override;

    // Never empty: a chunk that fills is followed by a new one at once.
    std::deque<std::unique_ptr<Chunk>> bufferQueue_;
    std::vector<std::unique_ptr<Chunk>> bufferCache_;
    size_t firstIndex_ = 0;
    size_t lastIndex_ = 0;
};

}
