// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// The host that tools/check-package.sh builds against an installed package, shared and static,
// with exactly the CMake lines of the README's "Using it": those lines and the installed
// headers must be all that a host needs. Each check is a promise the README makes.
#include "Base/Assert/Assert.h"
#include "Base/Id/Guid.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"
#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using tarn::platform::qt::IconNameMapper;

// A name map that is JSON but not an object: the JSON library's type error leaves init, and a
// host without the JSON headers catches it as std::exception.
bool jsonErrorReachesTheHost()
{
    const auto path = std::filesystem::temp_directory_path() / "package-consumer-array.json";
    std::ofstream(path) << R"(["not", "an", "object"])";
    std::string what;
    try {
        IconNameMapper::init(path);
    } catch (const std::exception& error) {
        what = error.what();
    }
    std::filesystem::remove(path);
    return what.find("type must be object") != std::string::npos;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto& icons = tarn::platform::qt::IconResources::instance();

    // No Q_INIT_RESOURCE here: the collection registers itself, from a static library too.
    const char* name = "/misc/Lock_16x16.svg";
    const tarn::Guid id = icons.getImageId(name);
    const std::unique_ptr<tarn::Image> image = icons.getTarnImageFromId(id, 32, 16, true);
    const bool jsonError = jsonErrorReachesTheHost();

    const bool ok = icons.existsIcon(name) && !id.isNull() && image && image->iWidth() == 32
                    && image->iHeight() == 16 && !icons.getCriticalQIcon().isNull()
                    && tarn::assert::Assert::isEnabled()
                    && jsonError&& IconNameMapper::get().nameMap().empty();
    std::printf("package consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
