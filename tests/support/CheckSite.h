// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace tarn::test {

// Whether `line` of `file` (a path below `sourceDir`) lies within a TARN_REPORT check whose
// statement names `function`: what a report's file, function and line must agree on. Compilers
// differ in which line of a check that spans several lines __LINE__ gives, so any of them counts.
inline bool isLineOfCheck(std::string_view sourceDir, std::string_view file,
                          std::string_view function, int line)
{
    std::ifstream source(std::string(sourceDir) + "/" + std::string(file));
    const std::string quoted = "\"" + std::string(function) + "\"";
    std::string text;
    int number = 0;
    int first = 0;
    std::string statement;
    while (std::getline(source, text)) {
        ++number;
        if (first == 0 && text.find("TARN_REPORT") != std::string::npos) {
            first = number;
            statement.clear();
        }
        if (first == 0) {
            continue;
        }
        statement += text;
        if (text.find(";") == std::string::npos) {
            continue;
        }
        if (statement.find(quoted) != std::string::npos && first <= line && line <= number) {
            return true;
        }
        first = 0;
    }
    return false;
}

} // namespace tarn::test
