// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

// This program does not link the library: it loads and unloads it as a host's plug-in
// loader would, to see the collection come and go with it.
namespace {

const char* const library = TARN_ICON_LIBRARY;

QSet<QString> rootEntries()
{
    const QStringList entries =
        QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return {entries.begin(), entries.end()};
}

std::set<std::string> printable(const QSet<QString>& names)
{
    std::set<std::string> out;
    for (const QString& name : names) {
        out.insert(name.toStdString());
    }
    return out;
}

} // namespace

// The Qt libraries that the library pulls in register resources of their own; loaded
// first and kept, they leave the root to show only what the collection adds.
TEST(CollectionUnload, LoadingAddsTheSevenDirectoriesAndUnloadingTakesThemAway)
{
    for (const char* dependency : {"libQt6Widgets.so.6", "libQt6Svg.so.6"}) {
        ASSERT_NE(dlopen(dependency, RTLD_NOW | RTLD_GLOBAL), nullptr) << dlerror();
    }
    const QString lock = QStringLiteral(":/misc/Lock_16x16.svg");
    ASSERT_FALSE(QFileInfo::exists(lock));
    const QSet<QString> before = rootEntries();

    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_TRUE(QFileInfo(lock).isFile());
    const QSet<QString> added = rootEntries() - before;
    EXPECT_EQ(printable(added),
              (std::set<std::string>{"IFC", "misc", "Disciplines", "TrackerDialog", "Search",
                                     "file-types", "mappedFromDrc"}));
    for (const QString& entry : added) {
        EXPECT_TRUE(QFileInfo(":/" + entry).isDir()) << entry.toStdString();
    }

    ASSERT_EQ(dlclose(handle), 0) << dlerror();
    EXPECT_EQ(dlopen(library, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stayed in memory";
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(printable(rootEntries()), printable(before));
}

// One STB_GNU_UNIQUE symbol marks the library as not unloadable, and dlclose then keeps
// the collection registered until the process ends.
TEST(CollectionUnload, LibraryHasNoUniqueSymbols)
{
    const std::string command = std::string("readelf -W --dyn-syms '") + library + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> symbols(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(symbols, nullptr);
    std::string unique;
    int lines = 0;
    for (char line[1024]; std::fgets(line, sizeof line, symbols.get());) {
        ++lines;
        if (std::string(line).find(" UNIQUE ") != std::string::npos) {
            unique += line;
        }
    }
    if (lines == 0) {
        GTEST_SKIP() << "readelf is not available";
    }
    EXPECT_TRUE(unique.empty()) << unique;
}
