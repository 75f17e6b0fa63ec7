// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapReaderTest.h"
#include "QStringPrinter.h"

using tarn::gallery::NameMapReader;

// Reads small JSON name maps and checks the entries, warnings and errors that come back. Most
// tests pass text to the fixture's read(); the last writes its own file and calls the reader
// directly, as it has to hand over a stop token. A key given more than once does not stop the
// reading but shows up in warnings(), with each value and its line.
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
    // "Case" is wrong only in one letter's case and "Colons" has one colon too many, so both get a
    // suggestion. "Far" has none, which leaves the space at the end of its expected text.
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

TEST_F(NameMapReaderTest, WarningsCutLongKeysInTheMiddleAndEscapeControlCharacters)
{
    // Both keys are 100,001 characters long and differ from the filler only in the final x, so
    // finding "kx" shows that the end of the key survives the cut.
    const QByteArray longKey(100'000, 'k');
    const NameMapReader::NameMap map =
        read("{\"" + longKey + "x\": \"a\", \"" + longKey + "x\": \"b\\u001b\"}");
    const QStringList warnings = map.warnings();
    ASSERT_EQ(warnings.size(), 1);
    // The 200 leaves room for the words, line numbers and short values around the shortened key.
    EXPECT_LT(warnings.front().size(), NameMapReader::maxTextLength + 200);
    EXPECT_TRUE(warnings.front().contains(QChar(0x2026)));
    EXPECT_TRUE(warnings.front().contains("kx\" is given 2 times"));
    EXPECT_TRUE(warnings.front().endsWith(R"(line 1 -> "b\u001b")"))
        << warnings.front().toStdString();
}

TEST_F(NameMapReaderTest, StopsWhenAskedAndSaysSo)
{
    std::stop_source stop;
    // Asked for before the reading starts, so the result does not depend on timing.
    stop.request_stop();
    const QString path = folder.filePath("stopped.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Lock": "/misc/Lock_16x16.svg"})");
    // Closing writes out what is still buffered, so the reader would find a complete and valid
    // map. The missing entries therefore come from the stop, not from a broken file.
    file.close();
    const NameMapReader::NameMap map = NameMapReader(collection).read(path, stop.get_token());
    EXPECT_TRUE(map.cancelled);
    EXPECT_EQ(map.error, "reading cancelled");
    EXPECT_TRUE(map.entries.empty());
}
