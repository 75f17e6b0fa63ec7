// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Id/Guid.h"
#include "Platform/Qt/IconResources/IconResourcesExport.h"
#include "Resource/Image/Image.h"

#include <QIcon>
#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace tarn::platform::qt {

// An icon with the identifier the service gave it; empty: a null icon and the all-zero Guid.
struct IconWithId {
    QIcon icon;
    Guid id;
};

// The icon service: icons of the compiled-in collection by name ("/misc/Lock_16x16.svg"),
// each read and rasterised once to about 160 px, then served from a cache; a Guid per loaded
// icon; export to Image at any size with a cache of its own.
//
// One object per process, never used across resetInstance(). Nothing here throws on its own
// account: failures give a null icon (getQIcon substitutes the style's critical icon), an empty
// image, the all-zero Guid or 1.0.
//
// Threads: existsIcon may be called from any thread at any time; it reads only Qt's resource
// system. Everything else belongs to the GUI thread, the thread of the application object:
// called from another thread it touches no cache and no Qt paint object, gives the neutral
// result above, reports through TarnAssert and warns on the "tarn.iconresources" category.
//
// What the host's application object decides:
// - none needed: existsIcon (and IconNameMapper) work in any process;
// - QGuiApplication: loading, exporting and the blank icon; without one icons do not load
//   (a null icon, nothing cached), the blank icon is null and exports are empty;
// - QApplication: the critical icon, which is its style's; without one it is null, so getQIcon
//   of a name that does not load gives a null icon and its export is empty.
// Once the application object is destroyed nothing is handed out any more, cached icons
// included: Qt aborts the process when a pixmap is painted without one.
//
// Palette: off by default, icons are the files as drawn and Qt derives their Disabled and
// Selected pixmaps. With setFollowPalette(true) the drawings' inks follow the application
// palette (QGuiApplication::palette()) whenever an icon is painted or asked for a pixmap: the
// inks for a light or a dark window, stronger outlines, a grey Disabled that stays weaker than
// Normal, and a Selected drawn for the highlight. A palette changed at run time is followed by
// icons handed out before. Bitmaps and drawings with colours outside the palette table keep
// their colours. Guids, names and sizes are the same in both modes.
//
// Memory: the export cache keeps every (name, width, height) that a call with useCache true
// made, until the service is destroyed, about 270 KB for each 256x256 entry. A name that does
// not load is exported as the critical icon, and so cached too. Pass useCache false for
// one-off sizes and for names that come from outside the program.
class TARN_ICONRESOURCES_EXPORT IconResources {
public:
    // Edge of the blank icon and of the square into which icons are rasterised.
    static constexpr int iconSize = 160;

    ~IconResources();
    IconResources(const IconResources&) = delete;
    IconResources& operator=(const IconResources&) = delete;

    // The service, created on first use.
    static IconResources& instance();
    // Destroys the service with all its caches; the next instance() starts afresh.
    static void resetInstance();

    // Whether ":" + name exists in Qt's resource system (directories too). Loads nothing; safe
    // from any thread.
    bool existsIcon(std::string_view name);
    // A fully transparent 160x160 icon; all share one pixmap per service.
    QIcon getBlankQIcon();
    // The application style's critical-message icon, asked anew on every call.
    QIcon getCriticalQIcon();

    // The icon for a name (one leading ':' is ignored); the critical icon when it does not load.
    QIcon getQIcon(std::string_view name);
    // The identifier of the icon for a name, loading it if needed; all-zero when it does not load.
    Guid getImageId(std::string_view name);
    // Width over height of the icon's first size; 1.0 for a null icon or one without sizes.
    double getAspectRatio(std::string_view name);
    // The icon as a width x height image, top-left aligned on a transparent canvas; empty for
    // sizes below 1 or above INT32_MAX bytes, and when memory runs out (no bad_alloc escapes).
    // With useCache the image is kept and the caller gets a copy. Peaks at about twice the
    // result's pixel bytes. While the service follows the palette, the image has the inks of the
    // application palette at the time of the call (the cache keeps each palette's apart).
    std::unique_ptr<Image> getTarnImage(std::string_view name, int width, int height,
                                        bool useCache);
    // As getTarnImage for the name that `id` stands for; empty for an identifier never issued.
    std::unique_ptr<Image> getTarnImageFromId(const Guid& id, int width, int height, bool useCache);

    // Whether icons follow the application palette (see above); off until switched on. Icons
    // handed out before a switch keep the mode they were made in.
    void setFollowPalette(bool on);
    bool followsPalette() const;

private:
    friend class IconResourcesTestPeer;

    // Key of the export cache: the name as the caller gave it, then width, then height, then
    // the inks: 0 as drawn, else 1 + the palette's IconInkRecolourer::Variant.
    struct ImageCacheKey {
        std::string name;
        int width = 0;
        int height = 0;
        int inks = 0;
    };
    // The same key over a borrowed name, so that a lookup builds no string.
    struct ImageCacheKeyView {
        std::string_view name;
        int width = 0;
        int height = 0;
        int inks = 0;
    };
    struct ImageCacheKeyLess {
        using is_transparent = void;
        template <class Left, class Right>
        bool operator()(const Left& left, const Right& right) const
        {
            return std::tuple<std::string_view, int, int, int>(left.name, left.width, left.height,
                                                               left.inks)
                   < std::tuple<std::string_view, int, int, int>(right.name, right.width,
                                                                 right.height, right.inks);
        }
    };

    IconResources() = default;
    // Hidden, so that the library's ABI is its public members alone.
    TARN_ICONRESOURCES_NO_EXPORT static std::unique_ptr<IconResources>& instanceStorage();

    TARN_ICONRESOURCES_NO_EXPORT IconWithId loadIcon(std::string_view name);
    TARN_ICONRESOURCES_NO_EXPORT Guid addToCache(std::string_view name, const QIcon& icon);
    TARN_ICONRESOURCES_NO_EXPORT std::optional<IconWithId> getFromCache(std::string_view name);
    TARN_ICONRESOURCES_NO_EXPORT Guid addToModeCache(std::string_view name, const QIcon& icon);
    TARN_ICONRESOURCES_NO_EXPORT int exportInks() const;
    TARN_ICONRESOURCES_NO_EXPORT std::unique_ptr<Image> getFromImageCache(std::string_view name,
                                                                          int width, int height);
    TARN_ICONRESOURCES_NO_EXPORT std::unique_ptr<Image>
    addToImageCache(std::string_view name, std::unique_ptr<Image> image);

    std::map<std::string, QIcon, std::less<>> iconCache;
    std::map<ImageCacheKey, std::unique_ptr<Image>, ImageCacheKeyLess> imageCache;
    std::map<Guid, std::string> idToName;
    std::map<std::string, Guid, std::less<>> nameToId;
    std::unique_ptr<QPixmap> blankPixmap;
    // Names already said to fall back to the critical icon.
    std::set<std::string, std::less<>> fallbacksSaid;
    bool followPalette = false;
    // The icons made while following the palette; a name has one Guid in both caches.
    std::map<std::string, QIcon, std::less<>> paletteIconCache;
};

} // namespace tarn::platform::qt
