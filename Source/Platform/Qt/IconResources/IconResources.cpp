// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconResources.h"

#include "Base/Assert/Assert.h"
#include "Platform/Qt/IconResources/IconInkRecolourer.h"
#include "Platform/Qt/IconResources/IconPaletteEngine.h"
#include "Platform/Qt/IconResources/IconRasteriser.h"
#include "Platform/Qt/IconResources/IconResourcesLogging.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QSvgRenderer>
#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarn::platform::qt {
namespace {

constexpr std::string_view getBlankQIconName = "tarn::platform::qt::IconResources::getBlankQIcon";
constexpr std::string_view getCriticalQIconName =
    "tarn::platform::qt::IconResources::getCriticalQIcon";
constexpr std::string_view getQIconName = "tarn::platform::qt::IconResources::getQIcon";
constexpr std::string_view getImageIdName = "tarn::platform::qt::IconResources::getImageId";
constexpr std::string_view getTarnImageName = "tarn::platform::qt::IconResources::getTarnImage";
constexpr std::string_view getTarnImageFromIdName =
    "tarn::platform::qt::IconResources::getTarnImageFromId";
constexpr std::string_view getAspectRatioName = "tarn::platform::qt::IconResources::getAspectRatio";
constexpr std::string_view setFollowPaletteName =
    "tarn::platform::qt::IconResources::setFollowPalette";

// QPixmap, QPainter and the SVG renderer need one: without it Qt aborts the process.
bool hasGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void reportOutsideGuiThread(std::string_view function)
{
    if (!assert::Assert::isEnabled() && !iconResourcesLog().isWarningEnabled()) {
        return;
    }
    const std::string message =
        std::string(function) + " called outside the GUI thread: nothing is handed out.";
    TARN_REPORT(function, message);
    qCWarning(iconResourcesLog, "%s", message.c_str());
}

// The application object and the id of its thread, as last seen on that thread. Every cache hit
// asks for the current thread: QThread::currentThread() and QObject::thread() cost a tenth of a
// hit, QThread::currentThreadId() costs an instruction. The application is stored last and read
// first, so that whoever sees it sees its thread's id. Qt wants the application object on the
// main thread; one made again at the old one's address on another thread would be trusted on the
// old thread until the new one's first call.
constinit std::atomic<const QCoreApplication*> knownApplication{nullptr};
constinit std::atomic<Qt::HANDLE> knownGuiThreadId{nullptr};

// The first call on a thread whose id is not the one known: learns the GUI thread, or reports
// the call. Out of line, so that the test below stays a few instructions.
[[gnu::noinline]] bool learnGuiThread(const QCoreApplication* application,
                                      std::string_view function)
{
    if (application->thread() != QThread::currentThread()) {
        reportOutsideGuiThread(function);
        return false;
    }
    knownGuiThreadId.store(QThread::currentThreadId(), std::memory_order_relaxed);
    knownApplication.store(application, std::memory_order_release);
    return true;
}

// Whether a call may use the caches and Qt's paint objects: only on the application object's
// thread, and only while there is one, since a pixmap painted without it aborts the process.
[[gnu::always_inline]] inline bool servesHere(std::string_view function)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    if (application == knownApplication.load(std::memory_order_acquire)
        && QThread::currentThreadId() == knownGuiThreadId.load(std::memory_order_relaxed)) {
        return true;
    }
    return learnGuiThread(application, function);
}

// The style is the QApplication's; a host with a QGuiApplication alone has none.
QIcon criticalIcon()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return {};
    }
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, nullptr);
}

// ":x" and "x" name one icon, so that names copied from Qt resource paths work as they are.
std::string_view withoutLeadingColon(std::string_view name)
{
    if (!name.empty() && name.front() == ':') {
        name.remove_prefix(1);
    }
    return name;
}

// ':' + name decoded once: prefixing the decoded name would allocate a second string on
// every existence test and every cache miss.
QString resourcePath(std::string_view name)
{
    QVarLengthArray<char, 256> utf8(static_cast<qsizetype>(name.size()) + 1);
    utf8[0] = ':';
    std::copy(name.begin(), name.end(), utf8.begin() + 1);
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

// Says why a name fell back to the critical icon, once per name: a toolbar repaints its icons
// often, and one line is enough to find the fault.
void sayFallback(std::set<std::string, std::less<>>& said, std::string_view name)
{
    if (!iconResourcesLog().isInfoEnabled() || said.contains(name)) {
        return;
    }
    said.emplace(name);
    const std::string_view stripped = withoutLeadingColon(name);
    const char* why = "cannot be read as an icon";
    if (stripped.empty()) {
        why = "is empty";
    } else if (!QFileInfo(resourcePath(stripped)).exists()) {
        why = "is not in the icon collection";
    } else if (!hasGuiApplication()) {
        why = "cannot be drawn without a QGuiApplication";
    }
    qCInfo(iconResourcesLog).nospace().noquote()
        << "Icon \"" << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) << "\" "
        << why << ": the critical icon stands in for it.";
}

QIcon renderDrawing(const QString& path)
{
    QSvgRenderer renderer(path);
    const QPixmap pixmap = IconRasteriser::drawing(renderer);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon scaleBitmap(const QString& path)
{
    const QPixmap pixmap = IconRasteriser::bitmap(path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

// Rasterised for the palette as it is now; the other variants wait until they are drawn.
QIcon followingDrawing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray svg = file.readAll();
    if (!IconInkRecolourer::isRecolourable(svg)) {
        QSvgRenderer renderer(svg);
        return IconPaletteEngine::fixed(IconRasteriser::drawing(renderer));
    }
    const auto variant = IconInkRecolourer::variantFor(QGuiApplication::palette(), QIcon::Normal);
    QSvgRenderer renderer(IconInkRecolourer::recoloured(svg, variant));
    return IconPaletteEngine::following(std::move(svg), variant, IconRasteriser::drawing(renderer));
}

// Sizes below 1 give no pixmap, and a bitmap beyond INT32_MAX bytes is more than an Image holds;
// refusing both here keeps the canvas from ever being allocated.
bool isExportableSize(int width, int height)
{
    return width >= 1 && height >= 1
           && std::int64_t{width} * height <= std::numeric_limits<std::int32_t>::max() / 4;
}

QPixmap padded(const QPixmap& pixmap, int width, int height)
{
    QPixmap canvas(width, height);
    canvas.fill(QColor(255, 255, 255, 0));
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
    return canvas;
}

// The icon at width x height, padded where it is smaller. The pixmap dies on return, so that the
// image owns its pixels alone and can be converted in place.
QImage rasterAt(const QIcon& icon, int width, int height)
{
    QPixmap pixmap = icon.pixmap(QSize(width, height), 1.0, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull()) {
        return {};
    }
    if (pixmap.width() != width || pixmap.height() != height) {
        pixmap = padded(pixmap, width, height);
    }
    return pixmap.toImage();
}

// Each buffer is released as soon as the next one holds the pixels, so that no more than two
// are alive at once: a large export would otherwise need four times its size.
std::unique_ptr<Image> imageFromQImage(QImage&& image)
{
    if (image.isNull()) {
        return {};
    }
    const int width = image.width();
    const int height = image.height();
    image = std::move(image).convertToFormat(QImage::Format_ARGB32, Qt::AutoColor);
    if (image.isNull()) {
        return {};
    }
    // ARGB32 rows are exactly width x 4 bytes, so all rows are one block.
    const auto byteCount = static_cast<std::size_t>(height) * static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(image.constBits(), image.constBits() + byteCount);
    image = QImage();
    auto result = std::make_unique<Image>();
    if (!result->boCreateBitmap(width, height)) {
        return {};
    }
    result->boPixelRawDataSet(pixels);
    return result;
}

// A clone whose implementation object gave no copy is an image without pixels: no copy at all.
std::unique_ptr<Image> copyOf(const Image& image)
{
    auto copy = image.pClone();
    if (!copy || !copy->implementation()) {
        return {};
    }
    return copy;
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
    if (!servesHere(getBlankQIconName) || !hasGuiApplication()) {
        return {};
    }
    if (!blankPixmap) {
        blankPixmap = std::make_unique<QPixmap>(QSize(iconSize, iconSize));
        blankPixmap->fill(QColor(0, 0, 0, 0));
    }
    return QIcon(*blankPixmap);
}

QIcon IconResources::getCriticalQIcon()
{
    if (!servesHere(getCriticalQIconName)) {
        return {};
    }
    return criticalIcon();
}

QIcon IconResources::getQIcon(std::string_view name)
{
    if (!servesHere(getQIconName)) {
        return {};
    }
    QIcon icon = loadIcon(name).icon;
    if (icon.isNull()) {
        sayFallback(fallbacksSaid, name);
        return criticalIcon();
    }
    return icon;
}

Guid IconResources::getImageId(std::string_view name)
{
    if (!servesHere(getImageIdName)) {
        return {};
    }
    return loadIcon(name).id;
}

IconWithId IconResources::loadIcon(std::string_view name)
{
    if (name.empty()) {
        return {};
    }
    name = withoutLeadingColon(name);
    if (auto cached = getFromCache(name)) {
        return *std::move(cached);
    }
    const QString path = resourcePath(name);
    const QFileInfo file(path);
    if (!file.exists() || !hasGuiApplication()) {
        return {};
    }
    const bool isDrawing =
        file.suffix().toLower().compare(QLatin1String("svg"), Qt::CaseSensitive) == 0;
    QIcon icon;
    if (followPalette) {
        icon = isDrawing ? followingDrawing(path)
                         : IconPaletteEngine::fixed(IconRasteriser::bitmap(path));
    } else {
        icon = isDrawing ? renderDrawing(path) : scaleBitmap(path);
    }
    if (icon.isNull()) {
        return {};
    }
    const Guid id = addToModeCache(name, icon);
    return {std::move(icon), id};
}

// A name keeps the Guid it was first given, in whichever mode that was, so that a host's
// identifiers survive switching the mode.
Guid IconResources::addToModeCache(std::string_view name, const QIcon& icon)
{
    const auto known = nameToId.find(name);
    if (!followPalette && known == nameToId.end()) {
        return addToCache(name, icon);
    }
    (followPalette ? paletteIconCache : iconCache).try_emplace(std::string(name), icon);
    if (known != nameToId.end()) {
        return known->second;
    }
    const Guid id = Guid::generate();
    idToName.try_emplace(id, name);
    nameToId.try_emplace(std::string(name), id);
    return id;
}

Guid IconResources::addToCache(std::string_view name, const QIcon& icon)
{
    TARN_REPORT_IF(iconCache.contains(name), "tarn::platform::qt::IconResources::addToCache",
                   "Image has already been added to cache.");
    iconCache.try_emplace(std::string(name), icon);
    const Guid id = Guid::generate();
    idToName.try_emplace(id, name);
    nameToId.try_emplace(std::string(name), id);
    return id;
}

std::optional<IconWithId> IconResources::getFromCache(std::string_view name)
{
    const auto& icons = followPalette ? paletteIconCache : iconCache;
    const auto icon = icons.find(name);
    if (icon == icons.end()) {
        return std::nullopt;
    }
    const auto id = nameToId.find(name);
    const bool idMissing = id == nameToId.end();
    TARN_REPORT_IF(idMissing, "tarn::platform::qt::IconResources::getFromCache",
                   "Image name -> Guid map out of sync: Guid not found.");
    return IconWithId{icon->second, idMissing ? Guid() : id->second};
}

std::unique_ptr<Image> IconResources::getTarnImage(std::string_view name, int width, int height,
                                                   bool useCache)
{
    if (!servesHere(getTarnImageName)) {
        return {};
    }
    // Qt's allocations fail with a null pixmap or image, which ends in an empty export; the
    // library's own end the same way, so that the caller sees one outcome wherever memory runs out.
    try {
        const QIcon icon = getQIcon(name);
        // An icon cached while a Gui application lived still needs one for its pixmap.
        if (icon.isNull() || !isExportableSize(width, height) || !hasGuiApplication()) {
            return {};
        }
        if (useCache) {
            if (auto cached = getFromImageCache(name, width, height)) {
                return cached;
            }
        }
        auto image = imageFromQImage(rasterAt(icon, width, height));
        if (image && useCache) {
            return addToImageCache(name, std::move(image));
        }
        return image;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::unique_ptr<Image> IconResources::getTarnImageFromId(const Guid& id, int width, int height,
                                                         bool useCache)
{
    if (!servesHere(getTarnImageFromIdName)) {
        return {};
    }
    const auto entry = idToName.find(id);
    if (entry == idToName.end()) {
        return {};
    }
    return getTarnImage(entry->second, width, height, useCache);
}

double IconResources::getAspectRatio(std::string_view name)
{
    if (!servesHere(getAspectRatioName)) {
        return 1.0;
    }
    const QIcon icon = getQIcon(name);
    if (icon.isNull()) {
        return 1.0;
    }
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty() || sizes.front().height() <= 0) {
        return 1.0;
    }
    return static_cast<double>(sizes.front().width()) / static_cast<double>(sizes.front().height());
}

// The palette is read when the export is made, so one taken under another palette is another key.
int IconResources::exportInks() const
{
    if (!followPalette) {
        return 0;
    }
    return 1
           + static_cast<int>(
               IconInkRecolourer::variantFor(QGuiApplication::palette(), QIcon::Normal));
}

void IconResources::setFollowPalette(bool on)
{
    // Before the application object exists there is no GUI thread to keep to.
    if (QCoreApplication::instance() != nullptr && !servesHere(setFollowPaletteName)) {
        return;
    }
    followPalette = on;
}

bool IconResources::followsPalette() const
{
    return followPalette;
}

std::unique_ptr<Image> IconResources::getFromImageCache(std::string_view name, int width,
                                                        int height)
{
    const auto entry = imageCache.find(ImageCacheKeyView{name, width, height, exportInks()});
    if (entry == imageCache.end()) {
        return {};
    }
    return copyOf(*entry->second);
}

std::unique_ptr<Image> IconResources::addToImageCache(std::string_view name,
                                                      std::unique_ptr<Image> image)
{
    if (!image->implementation()) {
        return {};
    }
    auto copy = copyOf(*image);
    if (!copy) {
        return {};
    }
    ImageCacheKey key{std::string(name), image->iWidth(), image->iHeight(), exportInks()};
    imageCache.try_emplace(std::move(key), std::move(image));
    return copy;
}

} // namespace tarn::platform::qt
