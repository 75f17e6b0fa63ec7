// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Id/IdExport.h"

#include <array>
#include <cstdint>

namespace tarn {

// A 16-byte identifier, copied by value. The all-zero value means "no identifier".
// The bytes read as one 32-bit and two 16-bit little-endian integers and eight single bytes,
// and Guids order by those fields as numbers, not by their bytes in memory.
class TARN_ID_EXPORT Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes)
        : m_bytes(bytes)
    {
    }

    constexpr const Bytes& bytes() const { return m_bytes; }
    constexpr bool isNull() const { return m_bytes == Bytes{}; }

    // A value never returned before in this process and never all-zero; safe from any thread.
    static Guid generate();

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend bool operator<(const Guid& a, const Guid& b) { return a.fields() < b.fields(); }

private:
    struct Fields {
        std::uint32_t data1;
        std::uint16_t data2;
        std::uint16_t data3;
        std::array<std::uint8_t, 8> data4;
        friend constexpr auto operator<=>(const Fields&, const Fields&) = default;
    };
    constexpr Fields fields() const
    {
        const auto le16 = [this](int i) {
            return static_cast<std::uint16_t>(m_bytes[i] | m_bytes[i + 1] << 8);
        };
        return {static_cast<std::uint32_t>(le16(0)) | static_cast<std::uint32_t>(le16(2)) << 16,
                le16(4),
                le16(6),
                {m_bytes[8], m_bytes[9], m_bytes[10], m_bytes[11], m_bytes[12], m_bytes[13],
                 m_bytes[14], m_bytes[15]}};
    }

    Bytes m_bytes{};
};

} // namespace tarn
