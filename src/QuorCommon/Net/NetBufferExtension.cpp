/*
 * Reads and writes numbers and runs of bytes at a moving offset. Each method goes through `Take`,
 * which checks the range, advances the offset and returns exactly the bytes asked for. The
 * conversions therefore need no bounds checks of their own.
 */
#include "QuorCommon/Net/NetBufferExtension.h"

#include <algorithm>
#include <limits>

#include <boost/endian/conversion.hpp>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

/// The `length` bytes at `offset`, which moves past them.
template <class Byte>
std::span<Byte> Take(std::span<Byte> buffer, std::int32_t& offset, std::int32_t length) {
    // The limit is capped so that the advanced offset still fits 32 bits. Comparing with `limit -
    // offset` in 64 bits avoids the overflow that `offset + length` could have. In a buffer of 10,
    // 4 bytes at offset 8 fail since 4 > 2, while 0 bytes at offset 10 pass and give an empty
    // span.
    const auto limit = std::min<std::int64_t>(std::ssize(buffer), std::numeric_limits<std::int32_t>::max());
    if (offset < 0 || length < 0 || length > limit - offset) {
        throw Host::RangeError(
            Host::Format("{0} bytes at offset {1} are outside a buffer of {2}", length, offset, buffer.size()));
    }
    // Moves only after the check, so a failed call leaves the offset alone. The span below
    // subtracts the length again to get back to the start.
    offset += length;
    return buffer.subspan(offset - length, length);
}

}  // namespace

void NetBufferExtension::WriteByte(Buffer buffer, std::int32_t& offset, std::uint8_t value) {
    Take(buffer, offset, sizeof(value)).front() = value;
}

void NetBufferExtension::WriteInt16(Buffer buffer, std::int32_t& offset, std::int16_t value) {
    boost::endian::store_big_s16(Take(buffer, offset, sizeof(value)).data(), value);
}

void NetBufferExtension::WriteInt32(Buffer buffer, std::int32_t& offset, std::int32_t value) {
    boost::endian::store_big_s32(Take(buffer, offset, sizeof(value)).data(), value);
}

void NetBufferExtension::WriteBytes(Buffer buffer, std::int32_t& offset, Host::ByteView data, std::int32_t length) {
    // The copy lets `data` overlap the target. Reading first also means that a `data` that is too
    // short raises its error before the target's offset has moved.
    std::int32_t start = 0;
    const Host::Bytes copy = ReadBytes(data, start, length);
    std::ranges::copy(copy, Take(buffer, offset, length).begin());
}

std::uint8_t NetBufferExtension::ReadByte(Host::ByteView buffer, std::int32_t& offset) {
    return Take(buffer, offset, 1).front();
}

Host::Bytes NetBufferExtension::ReadBytes(Host::ByteView buffer, std::int32_t& offset, std::int32_t length) {
    const Host::ByteView bytes = Take(buffer, offset, length);
    return {bytes.begin(), bytes.end()};
}

std::int16_t NetBufferExtension::ReadInt16(Host::ByteView buffer, std::int32_t& offset) {
    return boost::endian::load_big_s16(Take(buffer, offset, sizeof(std::int16_t)).data());
}

std::int32_t NetBufferExtension::ReadInt32(Host::ByteView buffer, std::int32_t& offset) {
    return boost::endian::load_big_s32(Take(buffer, offset, sizeof(std::int32_t)).data());
}

std::string NetBufferExtension::ReadString(Host::ByteView buffer, std::int32_t& offset, std::int32_t length) {
    std::string pairs;
    for (const std::uint8_t byte : Take(buffer, offset, length)) {
        // The dash goes before every pair but the first, so the bytes 0x41 0x42 give "41-42" and
        // no bytes give an empty string.
        pairs += fmt::format("{}{:02X}", pairs.empty() ? "" : "-", byte);
    }
    return pairs;
}

}  // namespace QuorCommon
