#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QString>
#include <QStyle>

namespace tarn::platform::qt {
namespace {

QString resourcePath(std::string_view name)
{
    return QLatin1Char(':') + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

std::unique_ptr<IconResources>& IconResources::instanceStorage()
{
    static std::unique_ptr<IconResources> storage;
    return storage;
}

IconResources& IconResources::instance()
{
    auto& storage = instanceStorage();
    if (!storage) {
        storage.reset(new IconResources);
    }
    return *storage;
}

void IconResources::resetInstance()
{
    instanceStorage().reset();
}

IconResources::~IconResources() = default;

bool IconResources::existsIcon(std::string_view name)
{
    return QFileInfo(resourcePath(name)).exists();
}

QIcon IconResources::getBlankQIcon()
{
    if (!blankPixmap) {
        blankPixmap = std::make_unique<QPixmap>(QSize(iconSize, iconSize));
        blankPixmap->fill(QColor(0, 0, 0, 0));
    }
    return QIcon(*blankPixmap);
}

QIcon IconResources::getCriticalQIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, nullptr);
}

} // namespace tarn::platform::qt
