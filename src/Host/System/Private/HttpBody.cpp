#include "Host/System/Private/HttpBody.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "Host/System/Errors.h"

namespace Host::Detail {
namespace {

constexpr std::size_t BlockSize = 1 << 20;

/// Added to zlib's window size, it asks for the gzip format.
constexpr int GzipFormat = 16;

std::uint8_t* MapBlock() {
    void* block = mmap(nullptr, BlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return static_cast<std::uint8_t*>(block);
}

}  // namespace

void BodyBuffer::Unmap::operator()(std::uint8_t* block) const {
    munmap(block, BlockSize);
}

void BodyBuffer::Append(ByteView piece) {
    if (Size() + piece.size() <= std::max(_head.capacity(), BlockSize)) {
        _head.insert(_head.end(), piece.begin(), piece.end());
        return;
    }
    while (!piece.empty()) {
        const std::size_t used = _tailSize % BlockSize;
        if (used == 0) {
            _tail.emplace_back().reset(MapBlock());
        }
        const ByteView part = piece.first(std::min(piece.size(), BlockSize - used));
        std::ranges::copy(part, _tail.back().get() + used);
        _tailSize += part.size();
        piece = piece.subspan(part.size());
    }
}

Bytes BodyBuffer::Take() && {
    // What is reserved takes no memory until it is written, and each block goes as soon as it has been copied.
    const std::size_t size = Size();
    _head.reserve(size);
    for (auto& block : _tail) {
        _head.insert(_head.end(), block.get(), block.get() + std::min(size - _head.size(), BlockSize));
        block.reset();
    }
    return std::move(_head);
}

GzipDecoder::GzipDecoder() : _stream(std::make_unique<z_stream>()) {
    if (inflateInit2(_stream.get(), MAX_WBITS + GzipFormat) != Z_OK) {
        throw std::bad_alloc();
    }
}

GzipDecoder::~GzipDecoder() {
    inflateEnd(_stream.get());
}

void GzipDecoder::Decode(ByteView piece, BodyBuffer& output) {
    std::array<std::uint8_t, 32 * 1024> buffer;
    _stream->next_in = piece.data();
    _stream->avail_in = static_cast<uInt>(piece.size());
    // Output that is still held back comes with the next piece: the checksum at the end is read only after all of it.
    while (_stream->avail_in > 0) {
        if (_isWhole) {
            inflateReset(_stream.get());  // The format lets one compressed stream follow another.
        }
        _stream->next_out = buffer.data();
        _stream->avail_out = static_cast<uInt>(buffer.size());
        const int result = inflate(_stream.get(), Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            throw FormatError("The compressed body is damaged");
        }
        _isWhole = result == Z_STREAM_END;
        output.Append(ByteView(buffer).first(buffer.size() - _stream->avail_out));
    }
}

}  // namespace Host::Detail
