// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DuplicateKeyScanner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <unordered_map>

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

    // A map has many keys and few duplicates: a key costs a look-up in a table of views
    // into the text, and only a duplicate's members are decoded and copied.
    struct FirstMember {
        std::size_t order;
        int line;
        std::string_view value; // the token, quoted
        std::size_t duplicate;  // into `found`, or npos
    };
    std::unordered_map<std::string_view, FirstMember> firstMembers;
    // A member takes some 40 bytes of text at least.
    firstMembers.reserve(m_text.size() / 40);
    std::deque<std::string> decodedKeys; // where a key had escapes
    std::vector<std::pair<std::size_t, Duplicate>> found;
    skipWhitespace();
    if (!take('{')) {
        return {};
    }
    skipWhitespace();
    if (!take('}')) {
        for (;;) {
            skipWhitespace();
            const int line = m_line;
            const std::optional<std::string_view> keyToken = readToken();
            skipWhitespace();
            if (!keyToken || !take(':')) {
                break;
            }
            skipWhitespace();
            const std::optional<std::string_view> value = readToken();
            if (!value) {
                break;
            }
            std::string_view key = keyToken->substr(1, keyToken->size() - 2);
            if (key.find('\\') != std::string_view::npos) {
                const std::optional<std::string> decoded = decode(*keyToken);
                if (!decoded) {
                    break;
                }
                key = decodedKeys.emplace_back(*decoded);
            }
            const auto [known, added] = firstMembers.try_emplace(
                key, FirstMember{firstMembers.size(), line, *value, std::string_view::npos});
            if (!added) {
                FirstMember& first = known->second;
                if (first.duplicate == std::string_view::npos) {
                    first.duplicate = found.size();
                    found.push_back(
                        {first.order,
                         {std::string(key), {{first.line, decodedValue(first.value)}}}});
                }
                found[first.duplicate].second.members.push_back({line, decodedValue(*value)});
            }
            skipWhitespace();
            if (!take(',')) {
                break;
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Duplicate> duplicates;
    duplicates.reserve(found.size());
    for (auto& [order, duplicate] : found) {
        duplicates.push_back(std::move(duplicate));
    }
    return duplicates;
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

std::optional<std::string_view> DuplicateKeyScanner::readToken()
{
    const std::size_t start = m_position;
    if (!take('"')) {
        return std::nullopt;
    }
    while (m_position < m_text.size() && m_text[m_position] != '"') {
        // An escape is two characters at least; \uXXXX is left to the decoding.
        m_position += m_text[m_position] == '\\' ? 2 : 1;
    }
    if (!take('"')) {
        return std::nullopt;
    }
    return m_text.substr(start, m_position - start);
}

std::optional<std::string> DuplicateKeyScanner::decode(std::string_view token)
{
    const std::string_view inside = token.substr(1, token.size() - 2);
    if (inside.find('\\') == std::string_view::npos) {
        // The reader has checked the text, so a string without escapes is its own bytes.
        return std::string(inside);
    }
    // The reader's own decoding, so that "\u0041" and "A" are the same key here too.
    const nlohmann::json decoded = nlohmann::json::parse(token, nullptr, false);
    if (!decoded.is_string()) {
        return std::nullopt;
    }
    return decoded.get<std::string>();
}

std::string DuplicateKeyScanner::decodedValue(std::string_view token)
{
    return decode(token).value_or(std::string(token));
}

} // namespace tarn::gallery
