// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Assert/Assert.h"
#include "Resource/Image/ImageExport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarn {

// The object behind an Image: a bitmap and its pixels.
//
// Pixel bytes, wherever they cross this interface: width x height x 4 bytes, rows top to
// bottom without gaps, each pixel one 32-bit 0xAARRGGBB value in the machine's byte order,
// alpha not premultiplied (the layout of QImage::Format_ARGB32).
class TARN_IMAGE_EXPORT ImageInterface {
public:
    virtual ~ImageInterface();

    // Gives the object a fully transparent bitmap of width x height; false when it cannot.
    virtual bool boCreateBitmap(int width, int height) = 0;
    virtual int iWidth() const = 0;
    virtual int iHeight() const = 0;
    // Fills the bitmap from pixel bytes; false when their count does not match the bitmap.
    virtual bool boPixelRawDataSet(std::vector<std::uint8_t>& pixels) = 0;
    // A new object holding a copy of the region; empty when the region leaves the bitmap.
    // `shareData` lets an implementation share storage with this object; callers here pass false.
    virtual std::unique_ptr<ImageInterface> pCopy(int left, int top, int width, int height,
                                                  bool shareData) const = 0;
    // Reads the pixels back in the layout boPixelRawDataSet takes; false without a bitmap.
    virtual bool boPixelRawDataGet(std::vector<std::uint8_t>& pixels) const = 0;
};

// The host's raster image. Every operation checks for its implementation object: without
// one it reports "Image interface doesn't exist." (while checks are enabled) and returns 0,
// false or an empty pointer.
class TARN_IMAGE_EXPORT Image {
public:
    using InterfaceFactory = std::function<std::unique_ptr<ImageInterface>()>;

    // An image with the implementation object that the default factory makes.
    Image();
    // An image that owns `implementation`, which may be empty.
    explicit Image(std::unique_ptr<ImageInterface>&& implementation);
    virtual ~Image();

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool boCreateBitmap(int width, int height);
    int iWidth() const;
    int iHeight() const;
    bool boPixelRawDataSet(std::vector<std::uint8_t>& pixels);
    // An independent copy of the whole bitmap. It is a new Image even when the implementation
    // object gives no copy; empty only without an implementation object.
    std::unique_ptr<Image> pClone() const;

    // The implementation object, or null.
    ImageInterface* implementation() const { return m_implementation.get(); }

    // Decides what Image() creates and returns the previous factory; an empty factory
    // restores the built-in ARGB32 pixel buffer.
    static InterfaceFactory setDefaultInterfaceFactory(InterfaceFactory factory);

private:
    static constexpr const char* noInterface = "Image interface doesn't exist.";

    std::unique_ptr<ImageInterface> m_implementation;
};

inline bool Image::boCreateBitmap(int width, int height)
{
    TARN_REPORT_IF(!m_implementation, "tarn::Image::boCreateBitmap", noInterface);
    return m_implementation ? m_implementation->boCreateBitmap(width, height) : false;
}

inline int Image::iWidth() const
{
    TARN_REPORT_IF(!m_implementation, "tarn::Image::iWidth", noInterface);
    return m_implementation ? m_implementation->iWidth() : 0;
}

inline int Image::iHeight() const
{
    TARN_REPORT_IF(!m_implementation, "tarn::Image::iHeight", noInterface);
    return m_implementation ? m_implementation->iHeight() : 0;
}

inline bool Image::boPixelRawDataSet(std::vector<std::uint8_t>& pixels)
{
    TARN_REPORT_IF(!m_implementation, "tarn::Image::boPixelRawDataSet", noInterface);
    return m_implementation ? m_implementation->boPixelRawDataSet(pixels) : false;
}

inline std::unique_ptr<Image> Image::pClone() const
{
    const int height = iHeight();
    const int width = iWidth();
    TARN_REPORT_IF(!m_implementation, "tarn::Image::pClone", noInterface);
    if (!m_implementation) {
        return {};
    }
    return std::make_unique<Image>(m_implementation->pCopy(0, 0, width, height, false));
}

} // namespace tarn
