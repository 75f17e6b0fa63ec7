// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Resource/Image/PixelBuffer.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace tarn {

// Keeps an ARGB32 bitmap in one aligned block that boCreateBitmap allocates without clearing.
// m_pixelsSet records whether the block holds real pixels: boPixelRawDataSet sets it, a new bitmap
// resets it, and pCopy and boPixelRawDataGet consult it before they read the block. The block
// comes from the aligned operator new, so it must be released with the same alignment.
void PixelBuffer::AlignedDelete::operator()(std::uint8_t* block) const
{
    ::operator delete (block, std::align_val_t{alignment});
}

std::size_t PixelBuffer::byteCount() const
{
    return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4;
}

bool PixelBuffer::boCreateBitmap(int width, int height)
{
    // Dividing avoids a product that overflows: at height 3 the limit is 536870911 / 3 =
    // 178956970, and a width one larger is refused.
    if (width < 1 || height < 1 || width > std::numeric_limits<std::int32_t>::max() / 4 / height) {
        return false;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    auto* block = static_cast<std::uint8_t*>(
        ::operator new (bytes, std::align_val_t{alignment}, std::nothrow));
    // Nothing has changed yet, so a failed allocation leaves the old bitmap usable.
    if (!block) {
        return false;
    }
    m_pixels.reset(block);
    m_width = width;
    m_height = height;
    m_pixelsSet = false;
    return true;
}

bool PixelBuffer::boPixelRawDataSet(std::vector<std::uint8_t>& pixels)
{
    if (!m_pixels || pixels.size() != byteCount()) {
        return false;
    }
    std::memcpy(m_pixels.get(), pixels.data(), pixels.size());
    m_pixelsSet = true;
    return true;
}

std::unique_ptr<ImageInterface> PixelBuffer::pCopy(int left, int top, int width, int height,
                                                   bool /*shareData*/) const
{
    // The sums are 64-bit because left + width could overflow int.
    if (!m_pixels || left < 0 || top < 0 || width < 1 || height < 1
        || std::int64_t{left} + width > m_width || std::int64_t{top} + height > m_height) {
        return {};
    }
    auto copy = std::make_unique<PixelBuffer>();
    if (!copy->boCreateBitmap(width, height)) {
        return {};
    }
    // An unfilled source is not read; the copy stays unset too and reads as transparent.
    if (!m_pixelsSet) {
        return copy;
    }
    copy->m_pixelsSet = true;
    const std::size_t sourceStride = static_cast<std::size_t>(m_width) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::uint8_t* source = m_pixels.get() + static_cast<std::size_t>(top) * sourceStride
                                 + static_cast<std::size_t>(left) * 4;
    // Equal strides mean full width, and so left is 0: the rows lie back to back and one memcpy
    // takes them all.
    if (rowBytes == sourceStride) {
        std::memcpy(copy->m_pixels.get(), source, rowBytes * static_cast<std::size_t>(height));
        return copy;
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(copy->m_pixels.get() + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::size_t>(row) * sourceStride, rowBytes);
    }
    return copy;
}

bool PixelBuffer::boPixelRawDataGet(std::vector<std::uint8_t>& pixels) const
{
    if (!m_pixels) {
        return false;
    }
    if (m_pixelsSet) {
        pixels.assign(m_pixels.get(), m_pixels.get() + byteCount());
    } else {
        pixels.assign(byteCount(), 0);
    }
    return true;
}

} // namespace tarn
