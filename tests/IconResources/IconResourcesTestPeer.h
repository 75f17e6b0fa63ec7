// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResources.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tarn::platform::qt {

// The tests' window into the service's private state.
class IconResourcesTestPeer {
public:
    using ImageKey = std::tuple<std::string, int, int>;

    explicit IconResourcesTestPeer(IconResources& service)
        : m_service(service)
    {
    }

    const QPixmap* blankPixmap() const { return m_service.blankPixmap.get(); }
    std::size_t iconCacheSize() const { return m_service.iconCache.size(); }
    std::size_t imageCacheSize() const { return m_service.imageCache.size(); }
    std::size_t idToNameSize() const { return m_service.idToName.size(); }
    std::size_t nameToIdSize() const { return m_service.nameToId.size(); }

    IconWithId loadIcon(std::string_view name) { return m_service.loadIcon(name); }
    Guid addToCache(std::string_view name, const QIcon& icon)
    {
        return m_service.addToCache(name, icon);
    }
    std::optional<IconWithId> getFromCache(std::string_view name)
    {
        return m_service.getFromCache(name);
    }
    std::unique_ptr<Image> addToImageCache(std::string_view name, std::unique_ptr<Image> image)
    {
        return m_service.addToImageCache(name, std::move(image));
    }

    // Writable, so that a test can break the maps' agreement on purpose.
    auto& iconCache() { return m_service.iconCache; }
    const auto& idToName() const { return m_service.idToName; }
    const auto& nameToId() const { return m_service.nameToId; }

    // The export cache's keys in the map's order.
    std::vector<ImageKey> imageCacheKeys() const
    {
        std::vector<ImageKey> keys;
        for (const auto& [key, image] : m_service.imageCache) {
            keys.emplace_back(key.name, key.width, key.height);
        }
        return keys;
    }
    // The stored image itself, not a copy; null when the key is absent.
    Image* cachedImage(std::string_view name, int width, int height) const
    {
        const auto entry =
            m_service.imageCache.find(IconResources::ImageCacheKeyView{name, width, height});
        return entry == m_service.imageCache.end() ? nullptr : entry->second.get();
    }

private:
    IconResources& m_service;
};

} // namespace tarn::platform::qt
