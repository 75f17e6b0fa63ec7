// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <QLoggingCategory>

namespace tarn::platform::qt {

// The library's logging category, "tarn.iconresources". Warnings (a host's mistakes) print by
// default; the info messages that explain a silent fallback print only when a host turns them
// on, e.g. QT_LOGGING_RULES="tarn.iconresources.info=true". Hosts select it by that name, so
// the function stays out of the library's ABI.
TARN_ICONRESOURCES_NO_EXPORT const QLoggingCategory& iconResourcesLog();

} // namespace tarn::platform::qt
