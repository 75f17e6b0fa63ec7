// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <QLoggingCategory>

#include <cstddef>
#include <string>
#include <string_view>

namespace tarn::platform::qt {

// The library's logging category, "tarn.iconresources". Warnings (a host's mistakes) print by
// default; the info messages that explain a silent fallback print only when a host turns them
// on, e.g. QT_LOGGING_RULES="tarn.iconresources.info=true". Hosts select it by that name, so
// the function stays out of the library's ABI.
TARN_ICONRESOURCES_NO_EXPORT const QLoggingCategory& iconResourcesLog();

// A name or path from outside the library as it may appear in a log line or a report: valid
// UTF-8 outside the control characters as it is; control characters, '\' and '"' escaped
// (\n, \x1b, \\, \"); the bytes of invalid UTF-8 as \xNN; beyond `shownBytes` cut, with the
// whole length said. So a name can neither forge a line nor drive the terminal. File paths
// are shown up to the system's longest path, so that the file can still be found.
constexpr std::size_t namesShownBytes = 200;
constexpr std::size_t pathsShownBytes = 4096;
TARN_ICONRESOURCES_NO_EXPORT std::string escapedForLog(std::string_view text,
                                                       std::size_t shownBytes = namesShownBytes);

} // namespace tarn::platform::qt
