// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Assert/AssertExport.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tarn::assert {

// One failed check. The texts are views: they live only until addAssert returns.
struct AssertInfo {
    std::int32_t kind = 0;
    std::string_view message;
    std::string_view function;
    std::string_view file;
    std::int32_t line = 0;
};

// The host's assertion facility: records failed checks and always returns to the caller,
// which then goes on with its fallback.
class TARN_ASSERT_EXPORT Assert {
public:
    using Handler = std::function<void(const AssertInfo&)>;

    // Whether checks are active now; asked afresh at every check. Enabled by default.
    static bool isEnabled();
    static void setEnabled(bool enabled);

    // Hands the record to the current handler.
    static void addAssert(const AssertInfo& info);

    // Installs the handler that receives every record and returns the previous one. An empty
    // handler restores the default, which prints "file:line: function: message" on stderr.
    static Handler setHandler(Handler handler);
};

} // namespace tarn::assert

// Reports a broken expectation at this place in the source when `broken` holds. `broken` is
// evaluated only while checks are enabled, so a check that costs work costs nothing when they
// are off.
#define TARN_REPORT_IF(broken, function, message)                                                  \
    do {                                                                                           \
        if (::tarn::assert::Assert::isEnabled() && (broken)) {                                     \
            ::tarn::assert::Assert::addAssert({0, (message), (function), __FILE__, __LINE__});     \
        }                                                                                          \
    } while (false)

// Reports a broken expectation found by other means (a caught error); the message is built only
// while checks are enabled.
#define TARN_REPORT(function, message) TARN_REPORT_IF(true, function, message)
