#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Host/System/Bytes.h"

struct z_stream_s;

/// What the HTTP client does with the bytes of an answer.
namespace Host::Detail {

/// Collects bytes whose number need not be known. A vector that grew by doubling would hold a large file twice.
class BodyBuffer {
public:
    /// Before the first byte: that many will need no copying.
    void Reserve(std::size_t size) { _head.reserve(size); }

    void Append(ByteView piece);
    std::size_t Size() const { return _head.size() + _tailSize; }

    Bytes Take() &&;

private:
    struct Unmap {
        void operator()(std::uint8_t* block) const;
    };

    Bytes _head;

    /// What did not fit, in blocks that are mapped from the system, since an allocator may keep what is freed.
    std::vector<std::unique_ptr<std::uint8_t, Unmap>> _tail;
    std::size_t _tailSize = 0;
};

/// Decodes gzip data piece by piece. libcurl's own decoding takes data that is cut short for whole.
class GzipDecoder {
public:
    GzipDecoder();
    ~GzipDecoder();

    /// Damaged data raises a `FormatError`.
    void Decode(ByteView piece, BodyBuffer& output);

    /// Whether the data so far ends where it may end.
    bool IsWhole() const { return _isWhole; }

private:
    std::unique_ptr<z_stream_s> _stream;
    bool _isWhole = false;
};

}  // namespace Host::Detail
