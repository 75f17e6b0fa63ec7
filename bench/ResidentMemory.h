// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace tarn::bench {

// This process's resident memory now and its peak so far ("VmRSS" and "VmHWM" in
// /proc/self/status), in bytes; 0 where the kernel does not tell.
long long residentBytes();
long long peakResidentBytes();
// Lowers the peak to the resident memory now, so that the next peak is that of what follows;
// where the kernel does not allow it, the peak stays as it was.
void resetPeakResidentBytes();

} // namespace tarn::bench
