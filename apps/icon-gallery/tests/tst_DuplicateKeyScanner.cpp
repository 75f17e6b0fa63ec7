// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DuplicateKeyScanner.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tarn::gallery::DuplicateKeyScanner;

namespace {

// Feeds texts of JSON name maps to DuplicateKeyScanner::scan and compares the repeated keys it
// reports with the expected ones. describe() flattens the scanner's result into one string a key,
// so that an expectation is a short literal and a mismatch prints legibly. The rows of a table
// drive one parameterized test, and a separate test scans a generated text of 200,000 keys. Line
// numbers count from 1, and the order of the reported keys is part of each expectation.
struct ScanRow {
    const char* name;
    std::string text;
    // One line a duplicated key: "key: line=value line=value".
    std::vector<std::string> duplicates;
};

// Keeps the scanner's order of keys and of members, so comparing the lines checks both. No
// duplicates give an empty vector, which a row writes as {}. Values go in as decoded, without
// quoting.
std::vector<std::string> describe(const std::vector<DuplicateKeyScanner::Duplicate>& duplicates)
{
    std::vector<std::string> lines;
    for (const auto& duplicate : duplicates) {
        std::string line = duplicate.key + ":";
        for (const auto& member : duplicate.members) {
            line += ' ' + std::to_string(member.line) + '=' + member.value;
        }
        lines.push_back(line);
    }
    return lines;
}

class DuplicateKeys : public testing::TestWithParam<ScanRow> {};

} // namespace

TEST_P(DuplicateKeys, AreFoundWithTheirLinesAndValues)
{
    EXPECT_EQ(describe(DuplicateKeyScanner::scan(GetParam().text)), GetParam().duplicates);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DuplicateKeys,
    testing::Values(
        ScanRow{"NoneInAnEmptyObject", "{}", {}},
        ScanRow{"NoneAmongDistinctKeys", "{\"a\": \"1\", \"b\": \"2\", \"A\": \"3\"}", {}},
        ScanRow{"TwiceOnTwoLines",
                "{\n  \"Lock\": \"/a\",\n  \"Star\": \"/s\",\n  \"Lock\": \"/b\"\n}",
                {"Lock: 2=/a 4=/b"}},
        ScanRow{"ThreeTimesWithTheSameValue",
                "{\"k\":\"v\",\n\"k\":\"v\",\n\n\"k\":\"v\"}",
                {"k: 1=v 2=v 4=v"}},
        ScanRow{"InTheOrderOfTheirFirstMember",
                "{\"b\":\"1\",\n\"a\":\"2\",\n\"a\":\"3\",\n\"b\":\"4\"}",
                {"b: 1=1 4=4", "a: 2=2 3=3"}},
        // The reader decodes escapes before it compares keys.
        ScanRow{"SpelledWithAnEscape",
                "{\"Star\": \"/s\",\n\"St\\u0061r\": \"/t\"}",
                {"Star: 1=/s 2=/t"}},
        ScanRow{"ValuesDecoded",
                "{\"k\": \"a\\\"b\\\\c\",\n\"k\": \"\\u00e9\"}",
                {"k: 1=a\"b\\c 2=\xC3\xA9"}},
        ScanRow{"KeysAndColonsInsideValuesAreText",
                "{\"a\": \"\\\"a\\\": \\\"x\\\", \",\n\"b\": \"{\\\"a\\\":\\\"y\\\"}\"}",
                {}},
        ScanRow{"AfterAByteOrderMark", "\xEF\xBB\xBF{\"k\": \"1\",\n\"k\": \"2\"}", {"k: 1=1 2=2"}},
        ScanRow{"WindowsLineEndings", "{\r\n\"k\": \"1\",\r\n\"k\": \"2\"\r\n}", {"k: 2=1 3=2"}},
        ScanRow{"TabsAndBlankLinesBeforeTheObject",
                "\n\t\n  {\"k\": \"1\", \"k\": \"2\"}",
                {"k: 3=1 3=2"}},
        // Not a name map: the scan stops where it no longer understands the text.
        ScanRow{"StopsAtAValueThatIsNotAString",
                "{\"k\": \"1\",\n\"k\": \"2\",\n\"n\": 3,\n\"n\": 4}",
                {"k: 1=1 2=2"}},
        ScanRow{"NothingInATopLevelArray", "[\"k\", \"k\"]", {}},
        ScanRow{"NothingInAnUnterminatedString", "{\"k\": \"1\", \"k\": \"2", {}},
        ScanRow{"NothingInAnEmptyText", "", {}}),
    tarn::test::RowName());

TEST(DuplicateKeyScanner, FindsTheFewDuplicatesAmongManyKeys)
{
    // The size of a large host's map: a scan that compared every key with every other would
    // take minutes here.
    constexpr int keyCount = 200'000;
    std::string text = "{\n";
    for (int i = 0; i < keyCount; ++i) {
        text += "\"Key" + std::to_string(i) + "\": \"/v" + std::to_string(i) + "\",\n";
    }
    // The second repeat spells its 'e' as an escape, so it matches Key199999 only once decoded.
    text += "\"Key7\": \"/again\",\n\"K\\u0065y199999\": \"/escaped\"\n}";
    EXPECT_EQ(describe(DuplicateKeyScanner::scan(text)),
              (std::vector<std::string>{"Key7: 9=/v7 200002=/again",
                                        "Key199999: 200001=/v199999 200003=/escaped"}));
}
