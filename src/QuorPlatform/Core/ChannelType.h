/*
 * Gives each channel a fixed number and passes the same names to the enum macro.
 */
#pragma once

#include <cstdint>

#include "Host/System/Enum.h"

namespace QuorPlatform {

/// The store and login channels. The servers know them by these names.
enum class ChannelType : std::int32_t {
    // Values are written out, so inserting or moving a line does not renumber the others.
    Vexa = 0,
    Qihoo = 1,
    Ali = 2,
    Xiaomi = 3,
    Dangle = 4,
    WeiQq = 5,
    Google = 6,
    Facebook = 7,
    Apple = 8,
    AppleSign = 9,
    M4399 = 10,
    Bilibili = 11,
    Alipay = 12,
    Wechat = 13,
    Ysdk_QQ = 14,
    Ysdk_WX = 15,
    Downjoy = 16,
    Huawei = 17,
    Heisha = 18,
    Oppo = 19,
    Vivo = 20,
    Mgtv = 21,
    Playfab = 22,
    Taptap = 23,
    Hykb = 24,
    U8 = 25,
};
// Repeats the enumerators by hand; a channel added above must be added here for the macro to see
// it.
QUOR_ENUM(ChannelType, Vexa, Qihoo, Ali, Xiaomi, Dangle, WeiQq, Google, Facebook, Apple, AppleSign, M4399, Bilibili,
          Alipay, Wechat, Ysdk_QQ, Ysdk_WX, Downjoy, Huawei, Heisha, Oppo, Vivo, Mgtv, Playfab, Taptap, Hykb, U8)

}  // namespace QuorPlatform
