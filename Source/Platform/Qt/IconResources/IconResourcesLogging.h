// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QLoggingCategory>

namespace tarn::platform::qt {

// The library's logging category, "tarn.iconresources". Warnings (a host's mistakes) print by
// default; the info messages that explain a silent fallback print only when a host turns them
// on, e.g. QT_LOGGING_RULES="tarn.iconresources.info=true".
Q_DECLARE_LOGGING_CATEGORY(iconResourcesLog)

} // namespace tarn::platform::qt
