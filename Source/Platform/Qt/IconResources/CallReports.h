// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <string_view>

namespace tarn::platform::qt {

// What the service says about the calls it refuses, without flooding a host's log: a call from
// a wrong thread is reported (TarnAssert and a warning) once per function and thread, and the
// repeats are counted and said in one warning when the service is destroyed; a call refused for
// want of an application object is said once at info level. Any thread may call these.
class TARN_ICONRESOURCES_NO_EXPORT CallReports {
public:
    CallReports() = delete;

    // `function` is a qualified name with static storage; `consequence` ends the report.
    static void outsideGuiThread(std::string_view function, std::string_view consequence);
    // `gone`: the application object was destroyed, rather than not made yet.
    static void withoutApplication(bool gone);
    // Says the repeats counted since the last time and starts afresh, for the next service.
    static void sayRepeatsAndForget();
};

} // namespace tarn::platform::qt
