// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Benchmarks.h"
#include "CollectionNames.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <limits>

int main(int argc, char** argv)
{
    // Freed memory stays in the process, and large blocks come from the heap as they do once
    // glibc has raised its mmap threshold: otherwise an iteration pays the kernel for pages that
    // the previous one returned, or not, depending on what ran before it.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);

    tarn::bench::Workload workload{tarn::bench::collectionNames(), {}};
    if (workload.names.empty()) {
        std::fprintf(stderr, "The icon collection is not in the resource system.\n");
        return 1;
    }
    benchmark::AddCustomContext("icons", std::to_string(workload.names.size()));
    benchmark::AddCustomContext("qt", qVersion());
    tarn::bench::registerCacheBenchmarks(workload);
    tarn::bench::registerLoadBenchmarks(workload);
    tarn::bench::registerExportBenchmarks(workload);
    tarn::bench::registerNameMapBenchmarks();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Pixmaps must go before the application object.
    tarn::platform::qt::IconResources::resetInstance();
    return 0;
}
