// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Resource/Image/Image.h"

#include "Resource/Image/PixelBuffer.h"

#include <mutex>
#include <utility>

namespace tarn {
namespace {

// Gives Image() its implementation object from one process-wide factory, which is makePixelBuffer
// until setDefaultInterfaceFactory swaps it; the slot's mutex orders a swap against images being
// made on other threads.
std::unique_ptr<ImageInterface> makePixelBuffer()
{
    return std::make_unique<PixelBuffer>();
}

struct FactorySlot {
    std::mutex mutex;
    Image::InterfaceFactory factory = makePixelBuffer;
};

FactorySlot& factorySlot()
{
    static FactorySlot slot;
    return slot;
}

std::unique_ptr<ImageInterface> makeDefaultInterface()
{
    // The lock covers the factory call itself, so a factory must not default-construct an Image or
    // set the factory: std::mutex is not recursive.
    std::lock_guard lock(factorySlot().mutex);
    return factorySlot().factory();
}

} // namespace

ImageInterface::~ImageInterface() = default;

Image::Image()
    : m_implementation(makeDefaultInterface())
{
}

Image::Image(std::unique_ptr<ImageInterface>&& implementation)
    : m_implementation(std::move(implementation))
{
}

Image::~Image() = default;

Image::InterfaceFactory Image::setDefaultInterfaceFactory(InterfaceFactory factory)
{
    // Image() would throw std::bad_function_call on an empty one.
    if (!factory) {
        factory = makePixelBuffer;
    }
    std::lock_guard lock(factorySlot().mutex);
    return std::exchange(factorySlot().factory, std::move(factory));
}

} // namespace tarn
