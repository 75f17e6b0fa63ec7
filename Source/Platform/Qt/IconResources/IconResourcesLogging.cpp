// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconResourcesLogging.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tarn::platform::qt {

// Defines the log category, with warnings and above printed by default, and turns text into a
// single printable line for it. escapedForLog first settles where to cut, then walks the kept
// bytes once: ASCII goes through appendAscii, while other bytes go to sequenceLength, which
// decides whether a whole character is copied or its bytes are written by appendHex. The helpers
// keep no state between calls.
Q_LOGGING_CATEGORY(iconResourcesLog, "tarn.iconresources", QtWarningMsg)

namespace {

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, surrogate or code
// point beyond U+10FFFF), or 0; `codePoint` is its value.
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& codePoint)
{
    // `at` must lie inside `text`. `codePoint` means something only when the result is not 0,
    // since a failed sequence can leave a partial value in it.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 could start only overlong forms and 0x80 to 0xBF only continue a character, so
    // these leads end in the 0 branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: for C2 A9, 0x02 shifted left by six, joined with
        // 0x29, gives 0xA9.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // E0 80 80 passes the byte checks but decodes to 0, below the 0x800 that three bytes must
    // reach, so it is rejected.
    return codePoint < smallest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

void appendHex(std::string& out, unsigned char byte)
{
    constexpr const char* digits = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

void appendAscii(std::string& out, char character)
{
    switch (character) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '"':
        out += "\\\"";
        return;
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7F) {
        appendHex(out, byte);
    } else {
        out += character;
    }
}

} // namespace

std::string escapedForLog(std::string_view text, std::size_t shownBytes)
{
    std::size_t end = std::min(text.size(), shownBytes);
    // Not inside a character; three steps at most, since no sequence is longer than four.
    for (int step = 0; step < 3 && end < text.size() && end > 0
                       && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u;
         ++step) {
        --end;
    }
    std::string out;
    out.reserve(end + 16);
    for (std::size_t at = 0; at < end;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            appendAscii(out, text[at]);
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        // The view stops at the cut, so no sequence is read beyond `end`.
        const std::size_t length = sequenceLength(text.substr(0, end), at, codePoint);
        // C1 control characters (U+0080 to U+009F) drive some terminals as ESC does.
        if (length == 0 || codePoint < 0xA0) {
            // A malformed sequence gives up one byte and decoding resumes at the next; a C1
            // character is escaped whole, so U+0085 becomes \xc2\x85.
            const std::size_t shown = length == 0 ? 1 : length;
            for (std::size_t index = 0; index < shown; ++index) {
                appendHex(out, static_cast<unsigned char>(text[at + index]));
            }
            at += shown;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    // The limit counts input bytes, so escapes and this note can make the result longer than
    // `shownBytes`.
    if (end < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

} // namespace tarn::platform::qt
