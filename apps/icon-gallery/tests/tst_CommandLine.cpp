// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"
#include "QStringPrinter.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

using tarn::gallery::CommandLine;
using tarn::gallery::ContactSheetWriter;
using Action = CommandLine::Action;

namespace {

// Checks CommandLine::parse by tables: a row holds the arguments as a user would type them,
// without the program's name, and what has to come out of them. The local parse() puts a program
// name in front. Accepted and refused rows each feed a parameterized suite with one test body,
// which compares the parsed values or looks for a piece of the error message. The drawing options
// have a test of their own, which loops over a local table, so that the other rows need not spell
// out palette, mode and scheme.
struct Accepted {
    // Written as one word because GoogleTest allows only letters, digits and underscores in the
    // name of a parameterized test, and no name twice in a suite.
    const char* name;
    QStringList arguments;
    Action action;
    // One field for whichever file the action concerns: the sheet or image to write, the map to
    // check, or the map the window opens. Empty where the arguments name none.
    QString file;
    // A contact sheet without --size expects 32. Rows for other actions expect 0, which says that
    // no size applies.
    int iconSize;
    // The name given to --export or --select, as typed: ":/misc/star.png" keeps its colon, since
    // parsing does not look for the icon.
    QString iconName;
    // Width first: "32x16" is QSize(32, 16). A row's {} makes a default QSize, which is -1 by -1
    // and not 0 by 0, so rows without an export expect an invalid size.
    QSize exportSize;
    // Last, and with a default, because a positional brace list can leave out members only at its
    // end. Rows that say nothing, those for help or the window included, thus expect Light.
    ContactSheetWriter::Background background = ContactSheetWriter::Background::Light;
};

// Arguments that have to end in Action::UsageError, with the message that tells the user why.
struct Refused {
    const char* name;
    QStringList arguments;
    // A piece of the message, matched with its letter case. "choose one of" is enough to tell
    // which rule refused the arguments, while a longer piece pins the wording too. It must not be
    // empty, since an empty text is contained in any message and the row would check nothing.
    QString error;
};

// CommandLine::parse gets the program's name as its first element, just as main() passes argv from
// index 0. Adding it here keeps it out of the rows.
CommandLine parse(const QStringList& arguments)
{
    return CommandLine::parse(QStringList{"tarn-icon-gallery"} + arguments);
}

// Two empty fixtures, since a parameterized suite is tied to one parameter type. Their names also
// keep apart the two tests below, which are both called Arguments.
class CommandLineAccepts : public testing::TestWithParam<Accepted> {};
class CommandLineRefuses : public testing::TestWithParam<Refused> {};

} // namespace

TEST_P(CommandLineAccepts, Arguments)
{
    const Accepted& row = GetParam();
    const CommandLine commandLine = parse(row.arguments);
    // Ends the row here on a mismatch, as the values below belong to the expected action. The
    // parser's error is printed because an unexpected UsageError is explained by its message
    // alone.
    ASSERT_EQ(commandLine.action(), row.action) << commandLine.error().toStdString();
    EXPECT_EQ(commandLine.file(), row.file);
    EXPECT_EQ(commandLine.iconSize(), row.iconSize);
    EXPECT_EQ(commandLine.iconName(), row.iconName);
    EXPECT_EQ(commandLine.exportSize(), row.exportSize);
    EXPECT_EQ(commandLine.background(), row.background);
    // Worked out rather than stored: of the actions in the table, Window alone needs a display.
    // main() relies on this to choose the offscreen platform for the others when QT_QPA_PLATFORM
    // is not set.
    EXPECT_EQ(commandLine.needsDisplay(), row.action == Action::Window);
}

// Values stand in the order of Accepted's members. Besides the plain uses, the rows fix which
// request wins (help over version, version over a mode), that "--size=8" works like "--size 8",
// and that options may come in any order. For --export, the size and the file are the arguments
// left over, in that order: "1x2048 wide.png --export :/misc/star.png" gives QSize(1, 2048) and
// "wide.png". Sizes 8 and 256 are the two ends of the accepted range; the refused rows try 7 and
// 257.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineAccepts,
    testing::Values(
        Accepted{"NoArgumentsOpenTheWindow", {}, Action::Window, {}, 0, {}, {}},
        Accepted{"LongHelp", {"--help"}, Action::Help, {}, 0, {}, {}},
        Accepted{"ShortHelp", {"-h"}, Action::Help, {}, 0, {}, {}},
        Accepted{"Version", {"--version"}, Action::Version, {}, 0, {}, {}},
        Accepted{"HelpWinsOverVersion", {"--version", "--help"}, Action::Help, {}, 0, {}, {}},
        Accepted{"VersionWinsOverAMode",
                 {"--export", "/misc/star.png", "32x32", "a.png", "--version"},
                 Action::Version,
                 {},
                 0,
                 {},
                 {}},
        Accepted{"HelpWinsOverAMode",
                 {"--check-map", "map.json", "--help"},
                 Action::Help,
                 {},
                 0,
                 {},
                 {}},
        Accepted{"ContactSheetAtTheDefaultSize",
                 {"--contact-sheet", "sheet.png"},
                 Action::ContactSheet,
                 "sheet.png",
                 32,
                 {},
                 {}},
        Accepted{"ContactSheetAtAGivenSize",
                 {"--contact-sheet", "sheet.png", "--size", "48"},
                 Action::ContactSheet,
                 "sheet.png",
                 48,
                 {},
                 {}},
        Accepted{"SizeBeforeTheSheetWithEqualsSign",
                 {"--size=8", "--contact-sheet=sheet.png"},
                 Action::ContactSheet,
                 "sheet.png",
                 8,
                 {},
                 {}},
        Accepted{"ContactSheetOnDark",
                 {"--contact-sheet", "sheet.png", "--background", "dark"},
                 Action::ContactSheet,
                 "sheet.png",
                 32,
                 {},
                 {},
                 ContactSheetWriter::Background::Dark},
        Accepted{"ContactSheetOnLightNamed",
                 {"--background=light", "--contact-sheet", "sheet.png"},
                 Action::ContactSheet,
                 "sheet.png",
                 32,
                 {},
                 {},
                 ContactSheetWriter::Background::Light},
        Accepted{"LargestSheetSize",
                 {"--contact-sheet", "sheet.png", "--size", "256"},
                 Action::ContactSheet,
                 "sheet.png",
                 256,
                 {},
                 {}},
        Accepted{"Export",
                 {"--export", "/misc/Lock_16x16.svg", "32x16", "lock.png"},
                 Action::Export,
                 "lock.png",
                 0,
                 "/misc/Lock_16x16.svg",
                 QSize(32, 16)},
        Accepted{"ExportWithSizeAndFileBeforeTheName",
                 {"1x2048", "wide.png", "--export", ":/misc/star.png"},
                 Action::Export,
                 "wide.png",
                 0,
                 ":/misc/star.png",
                 QSize(1, 2048)},
        Accepted{"CheckMap", {"--check-map", "map.json"}, Action::CheckMap, "map.json", 0, {}, {}},
        Accepted{"WindowWithAMap", {"--map", "map.json"}, Action::Window, "map.json", 0, {}, {}},
        Accepted{"WindowWithAnIconSelected",
                 {"--select", "/misc/Lock_16x16.svg"},
                 Action::Window,
                 {},
                 0,
                 "/misc/Lock_16x16.svg",
                 {}},
        Accepted{"WindowWithAMapAndAnIconSelected",
                 {"--select", ":/misc/star.png", "--map", "map.json"},
                 Action::Window,
                 "map.json",
                 0,
                 ":/misc/star.png",
                 {}}),
    tarn::test::RowName());

// How --contact-sheet and --export-all draw: the palette, the mode, the inks, and for the
// sheet the window colour, which follows the palette unless it is named.
TEST(CommandLineLook, DrawingOptionsOfTheSheetAndOfExportAll)
{
    using Scheme = tarn::gallery::IconLook::Scheme;
    using tarn::gallery::PaletteName;
    const struct {
        // Goes to SCOPED_TRACE and not into a test's name, so spaces and commas are fine here.
        const char* name;
        QStringList arguments;
        Action action;
        PaletteName palette;
        QIcon::Mode mode;
        // AsDrawn unless --scheme says otherwise. The word "palette" stands for FollowPalette, and
        // "as-drawn" names the default.
        Scheme scheme;
        // "--palette dark" alone expects Dark, and adding "--background light" turns that to
        // Light. Rows for --export-all follow the palette as well, although --background itself is
        // refused there.
        ContactSheetWriter::Background background;
        bool overwrite;
    } rows[] = {
        {"sheet by default",
         {"--contact-sheet", "s.png"},
         Action::ContactSheet,
         PaletteName::Light,
         QIcon::Normal,
         Scheme::AsDrawn,
         ContactSheetWriter::Background::Light,
         false},
        {"sheet for the dark palette, on its window",
         {"--contact-sheet", "s.png", "--palette", "dark"},
         Action::ContactSheet,
         PaletteName::Dark,
         QIcon::Normal,
         Scheme::AsDrawn,
         ContactSheetWriter::Background::Dark,
         false},
        {"dark palette on a named light window",
         {"--contact-sheet", "s.png", "--palette", "dark", "--background", "light"},
         Action::ContactSheet,
         PaletteName::Dark,
         QIcon::Normal,
         Scheme::AsDrawn,
         ContactSheetWriter::Background::Light,
         false},
        {"sheet of selected icons following the palette",
         {"--contact-sheet", "s.png", "--mode", "selected", "--scheme", "palette"},
         Action::ContactSheet,
         PaletteName::Light,
         QIcon::Selected,
         Scheme::FollowPalette,
         ContactSheetWriter::Background::Light,
         false},
        {"every icon, disabled, replacing files",
         {"--export-all", "out", "--mode=disabled", "--palette=dark", "--overwrite"},
         Action::ExportAll,
         PaletteName::Dark,
         QIcon::Disabled,
         Scheme::AsDrawn,
         ContactSheetWriter::Background::Dark,
         true},
        {"every icon, active, as drawn named",
         {"--export-all", "out", "--mode", "active", "--scheme", "as-drawn", "--size", "20"},
         Action::ExportAll,
         PaletteName::Light,
         QIcon::Active,
         Scheme::AsDrawn,
         ContactSheetWriter::Background::Light,
         false},
    };
    for (const auto& row : rows) {
        // Adds the row's name to any failure below, which would otherwise show just the line,
        // shared by all rows.
        SCOPED_TRACE(row.name);
        const CommandLine commandLine = parse(row.arguments);
        // Unlike in the parameterized suites, a failure here ends the whole test, so later rows
        // are not tried. The EXPECT checks below let the loop go on.
        ASSERT_EQ(commandLine.action(), row.action) << commandLine.error().toStdString();
        EXPECT_EQ(commandLine.palette(), row.palette);
        EXPECT_EQ(commandLine.mode(), row.mode);
        EXPECT_EQ(commandLine.scheme(), row.scheme);
        EXPECT_EQ(commandLine.background(), row.background);
        EXPECT_EQ(commandLine.overwrite(), row.overwrite);
        // Derived from the action, so a new row has to name its folder "out" or its sheet "s.png".
        EXPECT_EQ(commandLine.file(), row.action == Action::ExportAll ? "out" : "s.png");
    }
}

TEST_P(CommandLineRefuses, Arguments)
{
    const Refused& row = GetParam();
    const CommandLine commandLine = parse(row.arguments);
    // Checked first, since the message means something only once the arguments have been refused.
    ASSERT_EQ(commandLine.action(), Action::UsageError);
    EXPECT_TRUE(commandLine.error().contains(row.error)) << commandLine.error().toStdString();
    // A refusal is reported as text, so it has to work where there is no display.
    EXPECT_FALSE(commandLine.needsDisplay());
}

// The rows fall into groups: values missing, empty or unknown, options given twice, and options
// that do not go together. A repeated option is refused rather than letting the last one win, even
// where the two values differ, as with "--background dark --background light". Export sizes need
// two plain positive numbers around one "x": "0x16" and "32x-16" fail, and so does
// "9999999999x16", whose width is beyond the 2147483647 that a 32-bit int holds. --export also
// counts what is left over, so one argument too few or too many gives the same message.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineRefuses,
    testing::Values(
        Refused{"UnknownOption", {"--bogus"}, "Unknown option 'bogus'"},
        Refused{"MissingValue", {"--contact-sheet"}, "Missing value after '--contact-sheet'"},
        Refused{"EmptyFileName", {"--check-map", ""}, "an empty file name"},
        Refused{"TwoModes",
                {"--contact-sheet", "sheet.png", "--check-map", "map.json"},
                "choose one of --contact-sheet, --export, --export-all and --check-map"},
        Refused{"MapWithAMode",
                {"--map", "a.json", "--check-map", "b.json"},
                "--map goes with the window, not with --contact-sheet, --export, --export-all or "
                "--check-map"},
        Refused{"MapWithAContactSheet",
                {"--contact-sheet", "s.png", "--map", "a.json"},
                "--map goes with the window"},
        Refused{"MapEmpty", {"--map", ""}, "an empty file name"},
        Refused{
            "SelectWithAMode",
            {"--check-map", "b.json", "--select", "/misc/star.png"},
            "--select goes with the window, not with --contact-sheet, --export, --export-all or "
            "--check-map"},
        Refused{"SelectEmpty", {"--select", ""}, "--select needs an icon name"},
        Refused{"SelectGivenTwice",
                {"--select", "/misc/star.png", "--select", "/misc/Lock_16x16.svg"},
                "--select is given more than once"},
        Refused{"MapGivenTwice",
                {"--map", "a.json", "--map", "b.json"},
                "--map is given more than once"},
        Refused{"ModeGivenTwice",
                {"--check-map", "a.json", "--check-map", "b.json"},
                "--check-map is given more than once"},
        Refused{"SizeWithoutSheet",
                {"--size", "32"},
                "--size goes with --contact-sheet or --export-all"},
        Refused{"PaletteWithExport",
                {"--export", "/misc/star.png", "32x32", "a.png", "--palette", "dark"},
                "--palette goes with --contact-sheet or --export-all"},
        Refused{"ModeWithTheWindow", {"--mode", "disabled"}, "--mode goes with --contact-sheet"},
        Refused{"PaletteUnknown",
                {"--export-all", "out", "--palette", "grey"},
                "--palette needs light or dark, not \"grey\""},
        Refused{"ModeUnknown",
                {"--contact-sheet", "s.png", "--mode", "on"},
                "--mode needs normal or disabled or active or selected, not \"on\""},
        Refused{"SchemeUnknown",
                {"--export-all", "out", "--scheme", "follow"},
                "--scheme needs as-drawn or palette, not \"follow\""},
        Refused{"BackgroundWithExportAll",
                {"--export-all", "out", "--background", "dark"},
                "--background goes with --contact-sheet"},
        Refused{"ExportAllWithASheet",
                {"--export-all", "out", "--contact-sheet", "s.png"},
                "choose one of"},
        Refused{"BackgroundWithoutSheet",
                {"--background", "dark"},
                "--background goes with --contact-sheet"},
        Refused{"BackgroundWithExport",
                {"--export", "/misc/star.png", "32x32", "a.png", "--background", "dark"},
                "--background goes with --contact-sheet"},
        Refused{"BackgroundUnknown",
                {"--contact-sheet", "s.png", "--background", "grey"},
                "--background needs light or dark, not \"grey\""},
        Refused{"BackgroundGivenTwice",
                {"--contact-sheet", "s.png", "--background", "dark", "--background", "light"},
                "--background is given more than once"},
        Refused{"SizeNotANumber", {"--contact-sheet", "s.png", "--size", "big"}, "not \"big\""},
        Refused{"SizeWithSign", {"--contact-sheet", "s.png", "--size", "+32"}, "not \"+32\""},
        Refused{"SizeBelowRange", {"--contact-sheet", "s.png", "--size", "7"}, "from 8 to 256"},
        Refused{"SizeAboveRange", {"--contact-sheet", "s.png", "--size", "257"}, "from 8 to 256"},
        Refused{"StrayArgument", {"sheet.png"}, "unexpected argument \"sheet.png\""},
        Refused{"StrayArgumentAfterAMode",
                {"--check-map", "map.json", "extra"},
                "unexpected argument \"extra\""},
        Refused{"ExportWithoutSize",
                {"--export", "/misc/star.png", "star.png"},
                "--export needs NAME WIDTHxHEIGHT FILE"},
        Refused{"OverwriteWithoutExport",
                {"--contact-sheet", "sheet.png", "--overwrite"},
                "--overwrite goes with --export or --export-all"},
        Refused{"ExportWithExtraArgument",
                {"--export", "/misc/star.png", "32x32", "a.png", "b.png"},
                "--export needs NAME WIDTHxHEIGHT FILE"},
        Refused{"ExportSizeWithoutHeight",
                {"--export", "n", "32x", "a.png"},
                "\"32x\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeWithoutWidth",
                {"--export", "n", "x16", "a.png"},
                "\"x16\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeInWords",
                {"--export", "n", "32by16", "a.png"},
                "\"32by16\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeOfThreeSides",
                {"--export", "n", "32x16x2", "a.png"},
                "\"32x16x2\" is not WIDTHxHEIGHT"},
        Refused{
            "ExportSizeZero", {"--export", "n", "0x16", "a.png"}, "\"0x16\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeNegative",
                {"--export", "n", "32x-16", "a.png"},
                "\"32x-16\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeWithSpaces",
                {"--export", "n", "32 x 16", "a.png"},
                "\"32 x 16\" is not WIDTHxHEIGHT"},
        Refused{"ExportSizeBeyondInt",
                {"--export", "n", "9999999999x16", "a.png"},
                "\"9999999999x16\" is not WIDTHxHEIGHT"}),
    tarn::test::RowName());
