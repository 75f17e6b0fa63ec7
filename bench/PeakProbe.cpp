// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Peak resident memory of one large export against the bytes of its pixels, in a fresh process:
// `tarn-bench-peak [edge]` calls getTarnImage(name, edge, edge, false) once (edge 8192 unless
// given) and prints one JSON object. The buffers an export passes its pixels through show here
// as multiples of the result.

#include "Benchmarks.h"
#include "ResidentMemory.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int edge = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8192;
    using tarn::platform::qt::IconResources;
    IconResources& service = IconResources::instance();

    // Loading the icon and a first small export set up the renderer, the painter and the
    // conversion once; the measured call does the export alone.
    if (!service.getTarnImage(tarn::bench::sampleName, 32, 32, false)) {
        std::fprintf(stderr, "%s does not export.\n", tarn::bench::sampleName);
        return 1;
    }
    // Where the reset is refused, the peak of the start-up counts instead if it was higher, but
    // it is far below that of a large export.
    tarn::bench::resetPeakResidentBytes();
    const long long before = tarn::bench::residentBytes();
    const auto image = service.getTarnImage(tarn::bench::sampleName, edge, edge, false);
    const long long peak = tarn::bench::peakResidentBytes();
    if (!image || image->iWidth() != edge || image->iHeight() != edge) {
        std::fprintf(stderr, "The %d x %d export failed.\n", edge, edge);
        return 1;
    }
    std::printf("{\"edge\": %d, \"pixel_bytes\": %lld, \"peak_bytes\": %lld}\n", edge,
                4LL * edge * edge, peak - before);
    // Pixmaps must go before the application object.
    IconResources::resetInstance();
    return 0;
}
