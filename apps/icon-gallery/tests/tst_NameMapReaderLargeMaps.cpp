// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapReaderTest.h"
#include "QStringPrinter.h"

using tarn::gallery::NameMapReader;

// Builds JSON maps in memory with up to 200,000 repeated keys, reads them through the fixture and
// checks both the number of duplicates found and the wording of the warnings. A row pairs a map
// with its expected count and its first warnings, word for word; the loop then holds each row to
// the same limits on the number and total length of its warnings.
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
        // Counts keys, not entries: "Lock" given 100,000 times is 1.
        qsizetype duplicateKeys;
        // A long list keeps its first three places and its last: 3 + 99,996 + 1 = 100,000.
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
        // The one line above the limit is the closing one that counts the keys left out.
        EXPECT_LE(warnings.size(), NameMapReader::maxWarnedKeys + 1);
        EXPECT_LT(warnings.join('\n').size(), 10'000);
        if (row.duplicateKeys > NameMapReader::maxWarnedKeys) {
            EXPECT_EQ(warnings.back(), QStringLiteral("and %1 more keys given more than once")
                                           .arg(row.duplicateKeys - NameMapReader::maxWarnedKeys));
        }
    }
}
