// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace tarn::test {

// Whether `file`, a report's __FILE__, names `relative`, a path below the source root. What the
// compiler leaves in front depends on the build's flags: nothing, "./" (a distribution's
// -ffile-prefix-map=<src>=.), the absolute source path or any mapped one. Only whole path
// components count, so "MySource/a.cpp" does not name "Source/a.cpp".
inline bool namesSourceFile(std::string_view file, std::string_view relative)
{
    if (relative.empty() || !file.ends_with(relative)) {
        return false;
    }
    const std::string_view prefix = file.substr(0, file.size() - relative.size());
    return prefix.empty() || prefix.ends_with('/');
}

MATCHER_P(NamesSourceFile, relative,
          std::string(negation ? "does not name " : "names ") + std::string(relative)
              + " below the source root")
{
    return namesSourceFile(arg, relative);
}

} // namespace tarn::test
