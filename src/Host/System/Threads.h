#pragma once

#include <cstdint>

namespace Host {

/// A small number for the calling thread, from 1 on, that no other thread of the process ever has.
std::int32_t ManagedThreadId();

/// The operating system's number for the calling thread.
std::int64_t NativeThreadId();

}  // namespace Host
