// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Resource/Image/Image.h"

#include <cstddef>
#include <memory>

namespace tarn {

// The built-in implementation object: an ARGB32 bitmap in one block of memory.
//
// The block starts on a 64-byte boundary. Copies between two such blocks then never have the
// destination a few bytes past the source modulo 4 KiB, the case in which memcpy stalls on
// false store-to-load forwarding; two plain heap blocks of one size land exactly there.
class PixelBuffer final : public ImageInterface {
public:
    // Refuses sizes below 1 and bitmaps of more than INT32_MAX bytes.
    bool boCreateBitmap(int width, int height) override;
    int iWidth() const override { return m_width; }
    int iHeight() const override { return m_height; }
    bool boPixelRawDataSet(std::vector<std::uint8_t>& pixels) override;
    std::unique_ptr<ImageInterface> pCopy(int left, int top, int width, int height,
                                          bool shareData) const override;
    bool boPixelRawDataGet(std::vector<std::uint8_t>& pixels) const override;

private:
    struct AlignedDelete {
        void operator()(std::uint8_t* block) const;
    };
    static constexpr std::size_t alignment = 64;

    std::size_t byteCount() const;

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<std::uint8_t[], AlignedDelete> m_pixels;
    // A new bitmap reads as transparent without being cleared first: nearly every bitmap is
    // filled at once, and clearing it would write all its bytes one more time.
    bool m_pixelsSet = false;
};

} // namespace tarn
