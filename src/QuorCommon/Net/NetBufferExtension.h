#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Host/System/Bytes.h"

namespace QuorCommon {

/// Big-endian numbers in a byte buffer. An `offset` that is taken by reference moves past what was read or written.
///
/// Reaching outside the buffer raises a `RangeError` and changes neither the buffer nor the offset.
class NetBufferExtension {
public:
    using Buffer = std::span<std::uint8_t>;

    static void WriteByte(Buffer buffer, std::int32_t& offset, std::uint8_t value);
    static void WriteInt16(Buffer buffer, std::int32_t& offset, std::int16_t value);
    static void WriteInt32(Buffer buffer, std::int32_t& offset, std::int32_t value);

    /// Copies the first `length` bytes of `data`, which may lie in the buffer itself.
    static void WriteBytes(Buffer buffer, std::int32_t& offset, Host::ByteView data, std::int32_t length);

    static std::uint8_t ReadByte(Host::ByteView buffer, std::int32_t& offset);
    static Host::Bytes ReadBytes(Host::ByteView buffer, std::int32_t& offset, std::int32_t length);
    static std::int16_t ReadInt16(Host::ByteView buffer, std::int32_t& offset);
    static std::int32_t ReadInt32(Host::ByteView buffer, std::int32_t& offset);

    /// The same without moving an offset.
    static std::int16_t ReadInt16At(Host::ByteView buffer, std::int32_t offset = 0) {
        return ReadInt16(buffer, offset);
    }
    static std::int32_t ReadInt32At(Host::ByteView buffer, std::int32_t offset = 0) {
        return ReadInt32(buffer, offset);
    }

    /// The bytes as hexadecimal pairs, such as "41-42-4F". They are not decoded as characters.
    static std::string ReadString(Host::ByteView buffer, std::int32_t& offset, std::int32_t length);
};

}  // namespace QuorCommon
