// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tarn::test {

// A fresh directory for name-map files, removed with everything in it at the end.
class MapFiles {
public:
    MapFiles()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tst_IconNameMapper-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        m_directory = pattern;
    }
    ~MapFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }
    MapFiles(const MapFiles&) = delete;
    MapFiles& operator=(const MapFiles&) = delete;

    const std::filesystem::path& directory() const { return m_directory; }

    // Writes `content` byte for byte to `relativePath`, making the folders on the way.
    std::filesystem::path write(const std::filesystem::path& relativePath,
                                std::string_view content) const
    {
        const std::filesystem::path path = m_directory / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + path.string());
        }
        return path;
    }

private:
    std::filesystem::path m_directory;
};

} // namespace tarn::test
