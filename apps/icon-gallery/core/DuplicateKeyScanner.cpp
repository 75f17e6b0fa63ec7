// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DuplicateKeyScanner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <utility>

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

    // A map has many keys and few duplicates. Members are kept as views into the text, and
    // the hashes of their keys are sorted: that reads memory in order, where a table of keys
    // would miss the cache at every key. Only members whose hashes meet are compared, and
    // only a duplicate's members are decoded and copied.
    struct Member {
        int line;
        std::string_view key;   // decoded
        std::string_view value; // the token, quoted
    };
    std::vector<Member> members;
    // A member takes some 40 bytes of text at least.
    members.reserve(m_text.size() / 40);
    std::deque<std::string> decodedKeys; // where a key had escapes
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
            members.push_back({line, key, *value});
            skipWhitespace();
            if (!take(',')) {
                break;
            }
        }
    }

    // By hash, and within one hash in the order of the text.
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    byHash.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        byHash.emplace_back(std::hash<std::string_view>{}(members[i].key), i);
    }
    std::sort(byHash.begin(), byHash.end());
    std::vector<std::pair<std::size_t, Duplicate>> found; // by the index of the first member
    std::vector<bool> taken(members.size());
    for (auto run = byHash.begin(); run != byHash.end();) {
        const auto runEnd = std::find_if(
            run, byHash.end(), [&](const auto& entry) { return entry.first != run->first; });
        for (auto first = run; first != runEnd; ++first) {
            const Member& member = members[first->second];
            if (taken[first->second]) {
                continue;
            }
            Duplicate duplicate{std::string(member.key), {}};
            for (auto other = std::next(first); other != runEnd; ++other) {
                const Member& candidate = members[other->second];
                if (!taken[other->second] && candidate.key == member.key) {
                    taken[other->second] = true;
                    duplicate.members.push_back({candidate.line, decodedValue(candidate.value)});
                }
            }
            if (!duplicate.members.empty()) {
                duplicate.members.insert(duplicate.members.begin(),
                                         {member.line, decodedValue(member.value)});
                found.emplace_back(first->second, std::move(duplicate));
            }
        }
        run = runEnd;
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
    // The closing quote is the first one after an even number of backslashes.
    for (;;) {
        m_position = m_text.find('"', m_position);
        if (m_position == std::string_view::npos) {
            m_position = m_text.size();
            return std::nullopt;
        }
        std::size_t backslashes = 0;
        while (m_text[m_position - backslashes - 1] == '\\') {
            ++backslashes; // stops at the opening quote
        }
        if (backslashes % 2 == 0) {
            break;
        }
        ++m_position;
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
