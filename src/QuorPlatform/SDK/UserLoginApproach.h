/*
 * Each sign-in choice has an explicit number, and -1 stands for no choice. No member has the value
 * 0, so a value that is merely zero-initialised matches none of them.
 */
#pragma once

#include <cstdint>

#include "Host/System/Enum.h"

namespace QuorPlatform {

/// The ways in which a player may choose to sign in.
enum class UserLoginApproach : std::int32_t {
    None = -1,
    WeChat = 1,
    aliPay = 2,
    AppleSign = 3,
    VexaAccount = 4,
    Ysdk_QQ = 5,
    Ysdk_WX = 6,
    M4399 = 7,
    AliGame = 8,
    Xiaomi = 9,
    Facebook = 10,
    Google = 11,
    VexaGuest = 12,
    GameCenter = 13,
    Downjoy = 14,
    Huawei = 15,
    Heisha = 16,
    Oppo = 17,
    Vivo = 18,
    Mgtv = 19,
    Taptap = 20,
    Hykb = 21,
    U8 = 22,
};
// The names are listed a second time by hand, so an enumerator added above has to be added here
// too.
QUOR_ENUM(UserLoginApproach, None, WeChat, aliPay, AppleSign, VexaAccount, Ysdk_QQ, Ysdk_WX, M4399, AliGame, Xiaomi,
          Facebook, Google, VexaGuest, GameCenter, Downjoy, Huawei, Heisha, Oppo, Vivo, Mgtv, Taptap, Hykb, U8)

}  // namespace QuorPlatform
