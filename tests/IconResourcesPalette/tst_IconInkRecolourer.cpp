// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaletteTable.h"
#include "Platform/Qt/IconResources/IconInkRecolourer.h"

#include <QByteArray>
#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <map>
#include <string>
#include <vector>

using tarn::platform::qt::IconInkRecolourer;
using Variant = IconInkRecolourer::Variant;
using namespace tarn::test;

namespace {

// Checks the ink recolourer against the ink table: each as-drawn colour must become the table's
// value for the variant asked, and text that merely resembles a colour must come back unchanged.
// Expected values are taken from readInkTable(), and small helpers turn them into SVG text that
// can be compared byte for byte. Further tests cover concurrent calls and the choice of variant
// from a palette and an icon mode. The last test checks the table itself, whose colours must keep
// enough contrast on their windows and stay near their drawn hue.
QColor shownFor(const InkRow& row, Variant variant)
{
    switch (variant) {
    case Variant::light:
        return row.light;
    case Variant::dark:
        return row.dark;
    case Variant::selected:
        return row.selected;
    }
    return row.asDrawn;
}

// QColor::name() gives lower-case digits, so the text is raised to upper case to match the
// recolourer's output byte for byte: #62829f is written #62829F.
QByteArray hex(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper().toLatin1();
}

QByteArray path(const QByteArray& fill)
{
    return "<path d=\"M0 0h4\" fill=\"" + fill + "\" stroke=\"none\"/>";
}

// The table test loops over this list, so a variant left out of it is not checked there.
const Variant variants[] = {Variant::light, Variant::dark, Variant::selected};

TEST(IconInkRecolourer, EveryInkOfTheTableBecomesItsValueForTheVariant)
{
    const std::vector<InkRow> rows = readInkTable();
    // Without this a table that came back empty would let the loops below pass with nothing
    // checked.
    ASSERT_GT(rows.size(), 10u);
    for (const InkRow& row : rows) {
        for (const Variant variant : variants) {
            SCOPED_TRACE(row.role + " variant " + std::to_string(static_cast<int>(variant)));
            const QByteArray drawn = hex(row.asDrawn);
            EXPECT_EQ(IconInkRecolourer::recoloured(path(drawn), variant),
                      path(hex(shownFor(row, variant))));
            // Lower-case input must still give upper-case output, even where the table keeps the
            // colour as drawn.
            EXPECT_EQ(IconInkRecolourer::recoloured(path(drawn.toLower()), variant),
                      path(hex(shownFor(row, variant))));
        }
    }
}

struct TextCase {
    const char* name;
    QByteArray svg;
    bool recolourable;
    QByteArray dark; // the dark variant; as the input when empty
};

class IconInkRecolourerText : public testing::TestWithParam<TextCase> {};

TEST_P(IconInkRecolourerText, RecoloursColoursOnly)
{
    const TextCase& row = GetParam();
    // The two calls belong together: where isRecolourable() says no, the rows expect recoloured()
    // to hand the text back untouched.
    EXPECT_EQ(IconInkRecolourer::isRecolourable(row.svg), row.recolourable);
    const QByteArray expected = row.dark.isEmpty() ? row.svg : row.dark;
    EXPECT_EQ(IconInkRecolourer::recoloured(row.svg, Variant::dark), expected);
}

// White's dark value, from the table, so that the rows below name no value of their own.
QByteArray darkOf(const char* asDrawn)
{
    for (const InkRow& row : readInkTable()) {
        // Compares colours, not their spelling. The first match is enough, because the InkTable
        // test requires rows that share an as-drawn colour to agree on their other values.
        if (row.asDrawn == QColor(QLatin1String(asDrawn))) {
            return hex(row.dark);
        }
    }
    return {};
}

// One colour outside the table, #123456, keeps the whole text as it is, so even the white beside
// it stays. What follows the digits matters too: #FFFFFF0 has seven digits and #facadeX runs on
// into a name, so neither is a colour, while #FFFFFF at the very end of the text is one. Three
// digits are read as their six-digit form, #fff as #FFFFFF. The generator calls darkOf before any
// test body runs, so the table must be readable by then.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconInkRecolourerText,
    testing::Values(TextCase{"no_colours", "<svg><path d=\"M0 0\" fill=\"none\"/></svg>", true, {}},
                    TextCase{"empty", "", true, {}},
                    TextCase{"foreign_colour_keeps_every_colour",
                             "<path fill=\"#FFFFFF\"/><path fill=\"#123456\"/>",
                             false,
                             {}},
                    TextCase{"three_digit_white", "<path fill=\"#fff\"/>", true,
                             "<path fill=\"" + darkOf("#FFFFFF") + "\"/>"},
                    TextCase{"style_attribute", "<path style=\"fill:#FFFFFF;stroke:none\"/>", true,
                             "<path style=\"fill:" + darkOf("#FFFFFF") + ";stroke:none\"/>"},
                    TextCase{"reference_is_no_colour",
                             "<path fill=\"url(#abcdef)\"/><use href=\"#fedcba\"/>",
                             true,
                             {}},
                    TextCase{"seven_digits_are_no_colour", "<path fill=\"#FFFFFF0\"/>", true, {}},
                    TextCase{
                        "hex_prefix_of_a_name_is_no_colour", "<a id=\"x\">#facadeX</a>", true, {}},
                    TextCase{"colour_at_the_very_end", "#FFFFFF", true, darkOf("#FFFFFF")},
                    TextCase{"lone_hash_at_the_end", "<path/>#", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconInkRecolourer, ManyThreadsRecolourAlike)
{
    const QByteArray svg = path("#FFFFFF") + path("#62829F") + path("#3A4D5F");
    const QByteArray expected = IconInkRecolourer::recoloured(svg, Variant::dark);
    std::vector<std::future<bool>> results;
    for (int thread = 0; thread < 4; ++thread) {
        // The explicit launch policy forces a thread for each task; with the default one the tasks
        // could be deferred and run one after another inside get(). Capturing by reference works
        // because the futures are waited for before svg and expected go out of scope.
        results.push_back(std::async(std::launch::async, [&] {
            for (int round = 0; round < 200; ++round) {
                if (IconInkRecolourer::recoloured(svg, Variant::dark) != expected) {
                    // The mismatch travels back as a value, so the expectation is evaluated on the
                    // test's own thread.
                    return false;
                }
            }
            return true;
        }));
    }
    for (auto& result : results) {
        EXPECT_TRUE(result.get());
    }
}

TEST(IconInkRecolourer, VariantFollowsTheWindowAndTheSelection)
{
    struct Row {
        const char* name;
        QPalette palette;
        QIcon::Mode mode;
        Variant expected;
    };
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    // Selected wins over the window colour, while Normal, Active and Disabled follow it. The last
    // two rows change only the window role, to its darkest and lightest values.
    const Row rows[] = {
        {"light_normal", lightPalette(), QIcon::Normal, Variant::light},
        {"light_active", lightPalette(), QIcon::Active, Variant::light},
        {"light_disabled", lightPalette(), QIcon::Disabled, Variant::light},
        {"light_selected", lightPalette(), QIcon::Selected, Variant::selected},
        {"dark_normal", darkPalette(), QIcon::Normal, Variant::dark},
        {"dark_disabled", darkPalette(), QIcon::Disabled, Variant::dark},
        {"dark_selected", darkPalette(), QIcon::Selected, Variant::selected},
        {"black_window", black, QIcon::Normal, Variant::dark},
        {"white_window", white, QIcon::Normal, Variant::light},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IconInkRecolourer::variantFor(row.palette, row.mode), row.expected);
    }
}

// Hue in degrees of the HSV model; grey has none.
double hueDistance(const QColor& first, const QColor& second)
{
    const double distance = std::abs(first.hsvHueF() - second.hsvHueF()) * 360.0;
    // Hue is a circle, so the shorter way round counts: 350 and 10 degrees are 340 apart one way
    // and 20 the other, and the result is 20.
    return std::min(distance, 360.0 - distance);
}

TEST(InkTable, EachColumnReadsOnItsWindow)
{
    const QColor lightWindow = lightPalette().color(QPalette::Window);
    const QColor darkWindow = darkPalette().color(QPalette::Window);
    const QColor highlights[] = {lightPalette().color(QPalette::Highlight),
                                 darkPalette().color(QPalette::Highlight)};
    // Holds pointers into the rows being looped over, so it must not be read once the loop has
    // ended.
    std::map<QRgb, const InkRow*> byDrawn;
    for (const InkRow& row : readInkTable()) {
        SCOPED_TRACE(row.role);
        ASSERT_TRUE(row.light.isValid() && row.dark.isValid() && row.selected.isValid());
        // emplace leaves an existing entry alone, so a later row is compared with the first one of
        // the same drawn colour. The recolourer sees only the colour, not the role, so such rows
        // must agree.
        const auto [first, added] = byDrawn.emplace(row.asDrawn.rgb(), &row);
        if (!added) {
            EXPECT_EQ(row.light, first->second->light)
                << "shares as-drawn with " << first->second->role;
            EXPECT_EQ(row.dark, first->second->dark);
            EXPECT_EQ(row.selected, first->second->selected);
        }
        if (row.kind == "fill") {
            // Light fills stay as the design has them; on dark they give way to the outline.
            EXPECT_EQ(row.light, row.asDrawn);
            EXPECT_LT(contrast(row.dark, darkWindow), contrast(row.asDrawn, darkWindow));
            continue;
        }
        const double least = row.kind == "outline" ? 7.0 : 3.0;
        EXPECT_GE(contrast(row.light, lightWindow), least);
        EXPECT_GE(contrast(row.dark, darkWindow), least);
        // There is one selected column for both palettes, so each value has to read on both
        // highlights.
        for (const QColor& highlight : highlights) {
            EXPECT_GE(contrast(row.selected, highlight), 3.0)
                << "on " << qPrintable(highlight.name());
        }
        // The hue of a nearly grey colour says little, so only clearly saturated inks are held to
        // within 12 degrees. Outline inks are exempt and may change hue.
        if (row.asDrawn.hsvSaturationF() > 0.3 && row.kind != "outline") {
            EXPECT_LE(hueDistance(row.light, row.asDrawn), 12.0);
            EXPECT_LE(hueDistance(row.dark, row.asDrawn), 12.0);
            EXPECT_LE(hueDistance(row.selected, row.asDrawn), 12.0);
        }
    }
}

} // namespace
