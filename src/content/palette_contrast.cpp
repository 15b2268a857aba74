/*
 * Parses hex colour strings and measures how far apart two colours look. ColorDifference takes
 * both through linear light into Lab and applies CIEDE2000; SimulateDeuteranopia also works in
 * linear light but returns sRGB, so its output can go into the same function. MeasureBoardContrast
 * joins them over a fixed table of label pairs, giving one figure for normal sight and one
 * simulated. The minimum of a pair is not applied here; the caller compares.
 */
#include "content/palette_contrast.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tandem {
namespace {

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The clamp comes first because the simulation can leave 0..1: pure blue gives a linear red of
// -0.228, and a negative base with a fractional power would be NaN.
double ToGamma(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

struct Lab {
    double l, a, b;
};

// Dividing x and z by the D65 white point makes white come out as 1, 1, 1, so l is 100 and a and b
// are about 0. The white's y is already 1.
Lab ToLab(SrgbColor c) {
    double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Near black a straight line replaces the cube root; both give 6/29 at t = 216/24389, so there
    // is no jump.
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    double fx = f(x), fy = f(y), fz = f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Degrees(double radians) {
    double d = radians * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The length test leaves whole pairs after the '#', so text[i + 1] stays in range. "#FF8000" gives
// 1, 128 / 255 = 0.502 and 0.
std::optional<SrgbColor> ParseHexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::array<double, 4> channels{};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = (hi * 16 + lo) / 255.0;
    }
    return SrgbColor{channels[0], channels[1], channels[2]};
}

// Each row sums to 1 within rounding, so greys stay grey.
SrgbColor SimulateDeuteranopia(SrgbColor c) {
    double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    return {ToGamma(0.367322 * r + 0.860646 * g - 0.227968 * b),
            ToGamma(0.280085 * r + 0.672501 * g + 0.047413 * b),
            ToGamma(-0.011820 * r + 0.042940 * g + 0.968881 * b)};
}

double ColorDifference(SrgbColor first, SrgbColor second) {
    Lab p = ToLab(first), q = ToLab(second);
    double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Near grey g approaches 0.5 and stretches a by up to half; for strong colours it falls
    // towards 0.
    double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    double h1 = c1p == 0 ? 0 : Degrees(std::atan2(p.b, a1));
    double h2 = c2p == 0 ? 0 : Degrees(std::atan2(q.b, a2));

    double dL = q.l - p.l, dC = c2p - c1p, dh = 0;
    // A grey has no hue, so the hue difference stays 0 if either colour is grey. Otherwise it
    // takes the short way round: 350 to 10 gives -340, then 20.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    double lMean = (p.l + q.l) / 2, cMeanP = (c1p + c2p) / 2, hMean = h1 + h2;
    if (c1p * c2p != 0) {
        // Hues over 180 apart are averaged across 0: 350 and 10 give (360 - 360) / 2 = 0, not 180.
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
               0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    double cMeanP7 = std::pow(cMeanP, 7);
    double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    double sc = 1 + 0.045 * cMeanP;
    double sh = 1 + 0.015 * cMeanP * t;
    double rt = -std::sin(Radians(2 * dTheta)) * rc;
    double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

const std::vector<ContrastPair>& BoardContrastPairs() {
    static const std::vector<ContrastPair> pairs = {
        {"red_pawn", "blue_pawn", 25},
        {"red_pawn", "ground", 25},
        {"blue_pawn", "ground", 25},
        {"red_goal", "blue_goal", 15},
        {"red_goal", "ground", 15},
        {"blue_goal", "ground", 15},
        // The worlds' own ground: grass, ice and stone. A goal there is told by its frame and
        // mark, drawn in its pawn's colour, so it is the pawns' colours that must stand out.
        {"red_pawn", "grass", 25},
        {"blue_pawn", "grass", 25},
        {"red_pawn", "ice", 25},
        {"blue_pawn", "ice", 25},
        {"red_pawn", "stone", 25},
        {"blue_pawn", "stone", 25},
    };
    return pairs;
}

std::vector<PairContrast> MeasureBoardContrast(
    const std::vector<std::pair<std::string, SrgbColor>>& colors) {
    auto find = [&](const char* label) -> const SrgbColor* {
        for (const auto& [name, color] : colors)
            if (name == label) return &color;
        return nullptr;
    };
    std::vector<PairContrast> result;
    for (const ContrastPair& pair : BoardContrastPairs()) {
        const SrgbColor* a = find(pair.first);
        const SrgbColor* b = find(pair.second);
        if (!a || !b) continue;
        // The pointer refers to the static table, so it stays valid after the call.
        result.push_back({&pair, ColorDifference(*a, *b),
                          ColorDifference(SimulateDeuteranopia(*a), SimulateDeuteranopia(*b))});
    }
    return result;
}

}  // namespace tandem
