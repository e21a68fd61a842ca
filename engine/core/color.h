#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// The opaque colour that is written 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// The value `factor` of the way from `from` to `to`, and never beyond either.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0F, 1.0F);
}

constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

}  // namespace engine
