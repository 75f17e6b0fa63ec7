// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "NameMapReader.h"
#include "QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tarn::gallery::IconCollection;
using tarn::gallery::NameMapReader;

namespace {

class NameMapReaderTest : public testing::Test {
protected:
    NameMapReader::NameMap read(const QByteArray& json)
    {
        const QString path = folder.filePath("map.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        return NameMapReader(collection).read(path);
    }

    const IconCollection collection = IconCollection::fromResources();
    QTemporaryDir folder;
};

} // namespace

TEST_F(NameMapReaderTest, WarningsKeepEveryCharacterOfKeysAndValues)
{
    // Texts that QString::arg would take for its own markers, were they passed to one arg()
    // after another.
    const NameMapReader::NameMap map = read(R"({"50%2off": "%1",
"50%2off": "/misc/Lock_16x16.svg",
"%3%%": "a %L1 b",
"%3%%": "%99"})");
    EXPECT_EQ(map.warnings(),
              (QStringList{R"("50%2off" is given 2 times; the reader keeps the last: )"
                           R"(line 1 -> "%1", line 2 -> "/misc/Lock_16x16.svg")",
                           R"("%3%%" is given 2 times; the reader keeps the last: )"
                           R"(line 3 -> "a %L1 b", line 4 -> "%99")"}));
}

TEST_F(NameMapReaderTest, EntriesThatDoNotResolveCarryTheirSuggestion)
{
    const NameMapReader::NameMap map = read(R"({"Case": "/misc/lock_16x16.svg",
"Colons": "::/misc/Lock_16x16.svg", "Far": "/misc/Gone.svg", "Good": ":/misc/Lock_16x16.svg"})");
    ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    QStringList seen;
    for (const NameMapReader::Entry& entry : map.entries) {
        seen.append(entry.hostName + " " + (entry.resolves ? "resolves" : "missing") + " "
                    + entry.suggestion);
    }
    EXPECT_EQ(seen, (QStringList{"Case missing /misc/Lock_16x16.svg",
                                 "Colons missing :/misc/Lock_16x16.svg", "Far missing ",
                                 "Good resolves "}));
}
