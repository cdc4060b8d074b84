#pragma once

#include <cstdint>
#include <string>

namespace Host {

/// A small number for the calling thread, from 1 on, that no other thread of the process ever has.
std::int32_t ManagedThreadId();

/// The operating system's number for the calling thread, or `ManagedThreadId` where it tells none.
std::int64_t NativeThreadId();

/// The calling thread's call stack, one frame a line. A function without an exported name shows as its address.
std::string CurrentCallStack();

}  // namespace Host
