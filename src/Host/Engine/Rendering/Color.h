#pragma once

#include <string>

namespace Host {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    static const Color White;
    static const Color Black;

    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    std::string ToString() const;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};

}  // namespace Host
