#include "Base/Assert/Assert.h"
#include "Base/Id/Guid.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"
#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto& icons = tarn::platform::qt::IconResources::instance();

    const char* name = "/misc/Lock_16x16.svg";
    const tarn::Guid id = icons.getImageId(name);
    const std::unique_ptr<tarn::Image> image = icons.getTarnImageFromId(id, 32, 16, true);
    tarn::platform::qt::IconNameMapper::init("no-such-name-map.json");

    const bool ok = icons.existsIcon(name) && !id.isNull() && image && image->iWidth() == 32
                    && image->iHeight() == 16 && tarn::assert::Assert::isEnabled()
                    && tarn::platform::qt::IconNameMapper::get().nameMap().empty();
    std::printf("package consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
