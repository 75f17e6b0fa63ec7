// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Time from dlopen of the icon library to the first path of its collection that Qt's resource
// system finds, `tarn-bench-dlopen [loads]`. The program links the Qt and sibling libraries that
// the icon library needs, as any host does, but not the icon library itself, so each load costs
// what the library adds: mapping, relocation and registering the collection. Each load is
// undone with dlclose, which must take the collection away again. Prints one JSON object.

#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const int loads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString path = QStringLiteral(":/misc/Lock_16x16.svg");
    const auto exists = [&path] { return QFileInfo(path).exists(); };
    if (exists()) {
        std::fprintf(stderr, "%s exists before the library is loaded.\n", qPrintable(path));
        return 1;
    }

    std::vector<double> micros;
    long maxPolls = 0;
    bool unloads = true;
    while (unloads && static_cast<int>(micros.size()) < loads) {
        const auto start = std::chrono::steady_clock::now();
        void* library = dlopen(TARN_ICON_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
            return 1;
        }
        long polls = 1;
        for (; !exists(); ++polls) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
                std::fprintf(stderr, "%s did not appear after dlopen.\n", qPrintable(path));
                return 1;
            }
        }
        const std::chrono::duration<double, std::micro> elapsed =
            std::chrono::steady_clock::now() - start;
        micros.push_back(elapsed.count());
        maxPolls = std::max(maxPolls, polls);
        dlclose(library);
        unloads = !exists();
    }

    const double first = micros.front();
    std::sort(micros.begin(), micros.end());
    std::printf("{\"loads\": %zu, \"first_us\": %.1f, \"median_us\": %.1f, \"max_polls\": %ld, "
                "\"unloads\": %s}\n",
                micros.size(), first, micros[micros.size() / 2], maxPolls,
                unloads ? "true" : "false");
    return 0;
}
