#pragma once

#include "Platform/Qt/IconResources/IconResources.h"

namespace tarn::platform::qt {

// The tests' window into the service's private state.
class IconResourcesTestPeer {
public:
    explicit IconResourcesTestPeer(IconResources& service) : m_service(service) {}

    const QPixmap* blankPixmap() const { return m_service.blankPixmap.get(); }
    std::size_t iconCacheSize() const { return m_service.iconCache.size(); }
    std::size_t imageCacheSize() const { return m_service.imageCache.size(); }
    std::size_t idToNameSize() const { return m_service.idToName.size(); }
    std::size_t nameToIdSize() const { return m_service.nameToId.size(); }

private:
    IconResources& m_service;
};

} // namespace tarn::platform::qt
