// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconInkRecolourer.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace tarn::platform::qt {
namespace {

// Swaps the colours in SVG text for those of a variant by scanning for '#', without parsing the
// XML. forEachInk walks the text, colourAt decides whether a '#' starts a colour, and inkOf looks
// that colour up in the sorted table. isRecolourable and recoloured share this walk, so they agree
// on which drawings are known.
struct Ink {
    std::uint32_t asDrawn;
    std::uint32_t light;
    std::uint32_t dark;
    std::uint32_t selected;
};

constexpr Ink inks[] = {
#include "Platform/Qt/IconResources/IconInkTable.inc"
};
// inkOf searches by halves and would miss inks in an unsorted table.
static_assert(std::ranges::is_sorted(inks, {}, &Ink::asDrawn), "the table's writer sorts it");

// Relative luminance below which white reads better than black: (1 + 0.05) / (L + 0.05) equals
// (L + 0.05) / 0.05 there.
constexpr double darkWindowLuminance = 0.179;

double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A character that carries on a name after the digits rules a colour out: "#add-icon" starts with
// three hex digits, but the '-' shows that it is an id.
bool continuesName(char c)
{
    return hexDigit(c) >= 0 || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_'
           || c == '-';
}

bool endsWith(QByteArrayView text, qsizetype end, QByteArrayView suffix)
{
    return end >= suffix.size() && text.sliced(end - suffix.size(), suffix.size()) == suffix;
}

struct Colour {
    qsizetype length; // with the '#'
    std::uint32_t rgb;
};

// The colour that the '#' at `at` starts, if it is one.
std::optional<Colour> colourAt(QByteArrayView svg, qsizetype at)
{
    // An id can look like a colour, as in url(#add), so what stands before the '#' decides first.
    if (endsWith(svg, at, "(") || endsWith(svg, at, "href=\"") || endsWith(svg, at, "href='")) {
        return std::nullopt;
    }
    qsizetype digits = 0;
    std::uint32_t value = 0;
    // Takes up to seven digits, one more than a colour has, so that "#1234567" is counted as seven
    // and refused rather than cut to six.
    while (at + 1 + digits < svg.size() && digits <= 6) {
        const int digit = hexDigit(svg[at + 1 + digits]);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
        ++digits;
    }
    const qsizetype end = at + 1 + digits;
    if ((digits != 3 && digits != 6) || (end < svg.size() && continuesName(svg[end]))) {
        return std::nullopt;
    }
    // Each digit is doubled, as 0xA * 0x11 = 0xAA: "#1AF" becomes 0x11AAFF, the same key as its
    // long form.
    if (digits == 3) {
        const std::uint32_t red = (value >> 8) & 0xF;
        const std::uint32_t green = (value >> 4) & 0xF;
        const std::uint32_t blue = value & 0xF;
        value = (red * 0x11) << 16 | (green * 0x11) << 8 | (blue * 0x11);
    }
    return Colour{digits + 1, value};
}

const Ink* inkOf(std::uint32_t rgb)
{
    // lower_bound gives the first ink not below rgb, which may be the end or a greater colour,
    // hence both tests.
    const auto* found = std::ranges::lower_bound(inks, rgb, {}, &Ink::asDrawn);
    return found != std::end(inks) && found->asDrawn == rgb ? found : nullptr;
}

std::uint32_t shown(const Ink& ink, IconInkRecolourer::Variant variant)
{
    switch (variant) {
    case IconInkRecolourer::Variant::light:
        return ink.light;
    case IconInkRecolourer::Variant::dark:
        return ink.dark;
    case IconInkRecolourer::Variant::selected:
        return ink.selected;
    }
    return ink.asDrawn;
}

// As the collection writes colours: "#RRGGBB", upper case.
void appendColour(QByteArray& text, std::uint32_t rgb)
{
    constexpr char digits[] = "0123456789ABCDEF";
    text.append('#');
    // Starts at the top four of 24 bits, so leading zeros are written too: 0x00000F gives
    // "#00000F".
    for (int shift = 20; shift >= 0; shift -= 4) {
        text.append(digits[(rgb >> shift) & 0xF]);
    }
}

// Calls visit(at, colour, ink) for each colour in order; stops with false at the first colour
// outside the table.
template <class Visit>
bool forEachInk(QByteArrayView svg, Visit&& visit)
{
    for (qsizetype at = svg.indexOf('#'); at >= 0; at = svg.indexOf('#', at + 1)) {
        const auto colour = colourAt(svg, at);
        if (!colour) {
            continue;
        }
        const Ink* ink = inkOf(colour->rgb);
        if (ink == nullptr) {
            return false;
        }
        visit(at, *colour, *ink);
        // Moves to the colour's last digit; the loop then searches from the byte after it. With
        // '#' at 10 and length 7, that is 16, then 17.
        at += colour->length - 1;
    }
    return true;
}

} // namespace

IconInkRecolourer::Variant IconInkRecolourer::variantFor(const QPalette& palette, QIcon::Mode mode)
{
    if (mode == QIcon::Selected) {
        return Variant::selected;
    }
    return luminance(palette.color(QPalette::Window)) < darkWindowLuminance ? Variant::dark
                                                                            : Variant::light;
}

bool IconInkRecolourer::isRecolourable(QByteArrayView svg)
{
    return forEachInk(svg, [](qsizetype, const Colour&, const Ink&) {});
}

QByteArray IconInkRecolourer::recoloured(QByteArrayView svg, Variant variant)
{
    QByteArray result;
    result.reserve(svg.size());
    qsizetype copied = 0;
    // `copied` is the end of the input already dealt with. Each ink first appends the untouched
    // bytes since then, then its new colour, which may be longer than the old one where that was
    // "#RGB".
    const bool known = forEachInk(svg, [&](qsizetype at, const Colour& colour, const Ink& ink) {
        result.append(svg.sliced(copied, at - copied));
        appendColour(result, shown(ink, variant));
        copied = at + colour.length;
    });
    // The walk may have swapped some colours before it met the unknown one, so the partial result
    // is dropped.
    if (!known) {
        return svg.toByteArray();
    }
    result.append(svg.sliced(copied));
    return result;
}

} // namespace tarn::platform::qt
