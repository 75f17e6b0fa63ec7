// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconResourcesLogging.h"

namespace tarn::platform::qt {

Q_LOGGING_CATEGORY(iconResourcesLog, "tarn.iconresources", QtWarningMsg)

} // namespace tarn::platform::qt
