// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DuplicateKeyScanner.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tarn::gallery {

DuplicateKeyScanner::DuplicateKeyScanner(std::string_view text)
    : m_text(text)
{
}

std::vector<DuplicateKeyScanner::Duplicate> DuplicateKeyScanner::scan(std::string_view text)
{
    return DuplicateKeyScanner(text).duplicates();
}

std::vector<DuplicateKeyScanner::Duplicate> DuplicateKeyScanner::duplicates()
{
    // The reader skips a UTF-8 byte-order mark, and so must the scan.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (m_text.starts_with(byteOrderMark)) {
        m_position = byteOrderMark.size();
    }

    // Every key with all its members, in the order of first appearance.
    std::vector<Duplicate> keys;
    skipWhitespace();
    if (!take('{')) {
        return {};
    }
    skipWhitespace();
    if (!take('}')) {
        for (;;) {
            skipWhitespace();
            const int line = m_line;
            std::optional<std::string> key = readString();
            skipWhitespace();
            if (!key || !take(':')) {
                break;
            }
            skipWhitespace();
            std::optional<std::string> value = readString();
            if (!value) {
                break;
            }
            const auto known = std::find_if(keys.begin(), keys.end(), [&](const Duplicate& entry) {
                return entry.key == *key;
            });
            if (known != keys.end()) {
                known->members.push_back({line, std::move(*value)});
            } else {
                keys.push_back({std::move(*key), {{line, std::move(*value)}}});
            }
            skipWhitespace();
            if (!take(',')) {
                break;
            }
        }
    }
    std::erase_if(keys, [](const Duplicate& entry) { return entry.members.size() < 2; });
    return keys;
}

void DuplicateKeyScanner::skipWhitespace()
{
    while (m_position < m_text.size()) {
        const char c = m_text[m_position];
        if (c == '\n') {
            ++m_line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return;
        }
        ++m_position;
    }
}

bool DuplicateKeyScanner::take(char expected)
{
    if (m_position < m_text.size() && m_text[m_position] == expected) {
        ++m_position;
        return true;
    }
    return false;
}

std::optional<std::string> DuplicateKeyScanner::readString()
{
    const std::size_t start = m_position;
    if (!take('"')) {
        return std::nullopt;
    }
    while (m_position < m_text.size() && m_text[m_position] != '"') {
        // An escape is two characters at least; \uXXXX is left to the decoding below.
        m_position += m_text[m_position] == '\\' ? 2 : 1;
    }
    if (!take('"')) {
        return std::nullopt;
    }
    // The reader's own decoding, so that "\u0041" and "A" are the same key here too.
    const nlohmann::json token =
        nlohmann::json::parse(m_text.substr(start, m_position - start), nullptr, false);
    if (!token.is_string()) {
        return std::nullopt;
    }
    return token.get<std::string>();
}

} // namespace tarn::gallery
