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

TEST_F(NameMapReaderTest, WarningsStayShortHoweverManyDuplicatesAMapHas)
{
    const auto manyTimes = [](int times) {
        QByteArray json = "{";
        for (int i = 0; i < times; ++i) {
            json += "\"Lock\": \"/misc/v" + QByteArray::number(i) + ".svg\",\n";
        }
        return json + "\"End\": \"/misc/star.png\"}";
    };
    const auto manyKeys = [](int keys) {
        QByteArray json = "{";
        for (int i = 0; i < keys; ++i) {
            const QByteArray key = "\"K" + QByteArray::number(i) + "\"";
            json += key + ": \"/misc/star.png\", " + key + ": \"/misc/Lock_16x16.svg\",\n";
        }
        return json + "\"End\": \"/misc/star.png\"}";
    };
    const struct {
        const char* name;
        QByteArray json;
        qsizetype duplicateKeys;
        QStringList firstLines;
    } rows[] = {
        {"a key given four times lists every line",
         manyTimes(4),
         1,
         {R"("Lock" is given 4 times; the reader keeps the last: line 1 -> "/misc/v0.svg", )"
          R"(line 2 -> "/misc/v1.svg", line 3 -> "/misc/v2.svg", line 4 -> "/misc/v3.svg")"}},
        {"one key given 100,000 times",
         manyTimes(100'000),
         1,
         {R"("Lock" is given 100000 times; the reader keeps the last: line 1 -> "/misc/v0.svg", )"
          R"(line 2 -> "/misc/v1.svg", line 3 -> "/misc/v2.svg", 99996 more, )"
          R"(line 100000 -> "/misc/v99999.svg")"}},
        {"200,000 keys given twice",
         manyKeys(200'000),
         200'000,
         {R"("K0" is given 2 times; the reader keeps the last: line 1 -> "/misc/star.png", )"
          R"(line 1 -> "/misc/Lock_16x16.svg")"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const NameMapReader::NameMap map = read(row.json);
        ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
        EXPECT_EQ(static_cast<qsizetype>(map.duplicateKeys.size()), row.duplicateKeys);
        const QStringList warnings = map.warnings();
        EXPECT_EQ(warnings.mid(0, row.firstLines.size()), row.firstLines);
        EXPECT_LE(warnings.size(), NameMapReader::maxWarnedKeys + 1);
        EXPECT_LT(warnings.join('\n').size(), 10'000);
        if (row.duplicateKeys > NameMapReader::maxWarnedKeys) {
            EXPECT_EQ(warnings.back(), QStringLiteral("and %1 more keys given more than once")
                                           .arg(row.duplicateKeys - NameMapReader::maxWarnedKeys));
        }
    }
}

TEST_F(NameMapReaderTest, WarningsCutLongKeysInTheMiddleAndEscapeControlCharacters)
{
    const QByteArray longKey(100'000, 'k');
    const NameMapReader::NameMap map =
        read("{\"" + longKey + "x\": \"a\", \"" + longKey + "x\": \"b\\u001b\"}");
    const QStringList warnings = map.warnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_LT(warnings.front().size(), NameMapReader::maxTextLength + 200);
    EXPECT_TRUE(warnings.front().contains(QChar(0x2026)));
    EXPECT_TRUE(warnings.front().contains("kx\" is given 2 times"));
    EXPECT_TRUE(warnings.front().endsWith(R"(line 1 -> "b\u001b")"))
        << warnings.front().toStdString();
}

TEST_F(NameMapReaderTest, StopsWhenAskedAndSaysSo)
{
    std::stop_source stop;
    stop.request_stop();
    const QString path = folder.filePath("stopped.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Lock": "/misc/Lock_16x16.svg"})");
    file.close();
    const NameMapReader::NameMap map = NameMapReader(collection).read(path, stop.get_token());
    EXPECT_TRUE(map.cancelled);
    EXPECT_EQ(map.error, "reading cancelled");
    EXPECT_TRUE(map.entries.empty());
}
