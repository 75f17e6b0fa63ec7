// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::gallery {

// Finds the keys that a JSON text's top-level object gives more than once, and the line of
// each. The JSON reader keeps the last value of such a key and tells nothing; its callback and
// SAX interfaces give keys, but no lines.
class DuplicateKeyScanner {
public:
    struct Member {
        int line;          // from 1
        std::string value; // decoded, UTF-8
    };
    struct Duplicate {
        std::string key;             // decoded, UTF-8
        std::vector<Member> members; // in the order of the text
    };

    // Meant for a text that the JSON reader has taken as an object of strings. At anything
    // else it stops and gives what it found before; it never throws on the text. Duplicates
    // come in the order of their first member.
    static std::vector<Duplicate> scan(std::string_view text);

private:
    explicit DuplicateKeyScanner(std::string_view text);

    std::vector<Duplicate> duplicates();
    void skipWhitespace();
    bool take(char expected);
    // The string token at the position with its quotes; nothing if there is none.
    std::optional<std::string_view> readToken();
    // A token's text; nothing for an escape that the JSON reader refuses.
    static std::optional<std::string> decode(std::string_view token);
    // A value the reader has taken: its text, or the token as it stands.
    static std::string decodedValue(std::string_view token);

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 1;
};

} // namespace tarn::gallery
