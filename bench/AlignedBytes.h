// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace tarn::bench {

// A fresh block of bytes on a 64-byte boundary, left uninitialised, as the library's pixel
// buffers are aligned. The floors copy into such blocks so that none of their copies lands
// 1-31 bytes past its source modulo 4 KiB, where memcpy stalls: a floor that stalled would
// make the service look better than it is.
class AlignedBytes {
public:
    explicit AlignedBytes(std::size_t size)
        : m_bytes(static_cast<std::uint8_t*>(::operator new (size, std::align_val_t{alignment})))
        , m_size(size)
    {
    }

    std::uint8_t* data() { return m_bytes.get(); }
    const std::uint8_t* data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }

private:
    static constexpr std::size_t alignment = 64;
    struct AlignedDelete {
        void operator()(std::uint8_t* block) const
        {
            ::operator delete (block, std::align_val_t{alignment});
        }
    };

    std::unique_ptr<std::uint8_t[], AlignedDelete> m_bytes;
    std::size_t m_size;
};

} // namespace tarn::bench
