// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"

#include "ContactSheetWriter.h"
#include "GallerySizes.h"
#include "ImageFileWriter.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>
#include <tuple>

namespace tarn::gallery {
namespace {

// Turns the program's arguments into one CommandLine value that says which action to run and with
// what settings, and supplies the help, version and usage texts. Options declares the options once
// and registers them with a QCommandLineParser; parse() and helpText() each build their own pair.
// parse() settles help and version first, then refuses repeated values and options that do not
// belong together, and only then reads the values for the chosen action. A failure at any step
// returns through refuse(), so the caller gets UsageError with a message and no half-read
// settings.
constexpr int smallestSheetIconSize = 8;
// Both bounds feed the --size help text and the range check in parse(), so the two cannot
// disagree.
constexpr int largestSheetIconSize = 256;

// The options as members, so that parse() asks the parser about an object rather than a repeated
// name. A member with a value name as its last argument takes one value; the others are plain
// flags. None has a default value, so parser.value() is empty for an option that was not given,
// and parse() relies on that for --map and --select.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the program's version and exit.")};
    QCommandLineOption contactSheet{
        QStringLiteral("contact-sheet"),
        QStringLiteral(
            "Write a picture of every icon at --size pixels on the --background colour, "
            "in a grid grouped by directory under a heading per directory, each icon with "
            "its file name below it; print how many icons were rendered and where the "
            "file is."),
        QStringLiteral("FILE")};
    // The default appears here only as text; parse() applies it when --size is not set.
    QCommandLineOption size{
        QStringLiteral("size"),
        QStringLiteral("Icon size for --contact-sheet and --export-all, %1 to %2 pixels "
                       "(default %3).")
            .arg(smallestSheetIconSize)
            .arg(largestSheetIconSize)
            .arg(ContactSheetWriter::defaultIconSize),
        QStringLiteral("N")};
    QCommandLineOption background{
        QStringLiteral("background"),
        QStringLiteral("Window colour behind --contact-sheet: light (#f0f0f0) or dark (#2b2b2b), "
                       "the colours the icons must read on; by default that of --palette."),
        QStringLiteral("light|dark")};
    // The parser takes only NAME as this option's value. The size and FILE arrive as positional
    // arguments, which parse() picks up.
    QCommandLineOption exportIcon{
        QStringLiteral("export"),
        QStringLiteral(
            "Used as --export NAME WIDTHxHEIGHT FILE: write what the icon service's "
            "getTarnImage gives for icon NAME at that size (such as 32x16), read back from "
            "the Image. An icon whose proportions differ from the size's sits at the "
            "top left of a transparent canvas. A FILE that exists is left as it is unless "
            "--overwrite is given; an export that fails leaves it as it was."),
        QStringLiteral("NAME")};
    QCommandLineOption exportAll{
        QStringLiteral("export-all"),
        QStringLiteral("Write every icon at --size pixels as one PNG file with a transparent "
                       "background, at its path in the collection below DIR with the suffix "
                       ".png (DIR/misc/Lock_16x16.png), as QIcon::pixmap gives it for the "
                       "--palette, --mode and --scheme; print how many were written. Nothing is "
                       "written when one of the files exists, unless --overwrite is given."),
        QStringLiteral("DIR")};
    QCommandLineOption overwrite{
        QStringLiteral("overwrite"),
        QStringLiteral("Let --export and --export-all replace files that exist (through a "
                       "symbolic link, the file that it points to; the link stays).")};
    QCommandLineOption palette{
        QStringLiteral("palette"),
        QStringLiteral("The application palette that --contact-sheet and --export-all draw "
                       "for: light (Qt Fusion's standard palette, the default) or dark (a Fusion "
                       "palette with window #2b2b2b and highlight #2a82da)."),
        QStringLiteral("light|dark")};
    QCommandLineOption mode{
        QStringLiteral("mode"),
        QStringLiteral("The QIcon mode that --contact-sheet and --export-all draw: normal (the "
                       "default), disabled, active or selected; a contact sheet draws selected "
                       "icons on the palette's highlight."),
        QStringLiteral("normal|disabled|active|selected")};
    QCommandLineOption scheme{
        QStringLiteral("scheme"),
        QStringLiteral("The inks of --contact-sheet and --export-all: as-drawn (the files' own, "
                       "the default) or palette (following the palette, as the icon service "
                       "draws them after setFollowPalette(true))."),
        QStringLiteral("as-drawn|palette")};
    QCommandLineOption checkMap{
        QStringLiteral("check-map"),
        QStringLiteral("Read the host's name map as IconNameMapper::init does and list every entry "
                       "whose resource name is not an icon of the collection, with the icon it "
                       "most likely means; warn of the keys that the file gives more than once "
                       "(the reader keeps the last value silently): the first 20 such keys, each "
                       "with its first lines and its last; then a summary line. Names and paths "
                       "are written as JSON strings, control characters escaped."),
        QStringLiteral("MAP.json")};

    QCommandLineOption map{
        QStringLiteral("map"),
        QStringLiteral("Open the window with the host's name map listed beside the grid, as the "
                       "File menu's \"Open name map…\" does; a map that cannot be read is reported "
                       "as --check-map reports it, and the window stays closed."),
        QStringLiteral("MAP.json")};
    QCommandLineOption select{
        QStringLiteral("select"),
        QStringLiteral("Open the window with icon NAME selected and in sight, "
                       "its details and previews shown."),
        QStringLiteral("NAME")};

    // Changes the parser it is given: it must run before parser.parse(), which would otherwise
    // refuse the options as unknown, and before parser.helpText(), which lists what is registered.
    explicit Options(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(description());
        // A single dash then introduces a whole name, so -size 32 means --size 32 instead of the
        // run of short options s, i, z and e.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // A new member has to be added to this list as well, or the parser does not know it. The
        // help lists the options in this order.
        parser.addOptions({help, version, contactSheet, size, background, exportIcon, exportAll,
                           overwrite, palette, mode, scheme, checkMap, map, select});
    }

    static QString description()
    {
        // Each arg() fills the lowest-numbered marker that is left, so the three calls below must
        // stay in the order of %1, %2 and %3.
        return QStringLiteral(
                   "Shows the icons compiled into TarnIconResources.\n\n"
                   "Without options it opens a window with every icon of the collection: a search "
                   "box finds them by the words of their paths, their synonyms and what their "
                   "drawings show, best matches first, a selector picks a directory, the size "
                   "runs from %1 to %2 px, and the selected icon's path, raster size, aspect "
                   "ratio and Guid of this run are shown with previews at %3 px, and as Qt draws "
                   "it for a light and a dark palette in its Normal, Disabled, Active and "
                   "Selected modes for screens of device pixel ratio 1, 1.5 and 2, the inks as "
                   "drawn or following the palette. The Edit "
                   "menu and the grid's context menu copy the icon's path, the C++ line that gets "
                   "it from the icon service, or a name-map entry for it; File, Export writes it "
                   "at a size. The File menu opens a host's name map: its host names are listed with their icons "
                   "and resource names, filtered by host name, those that do not resolve marked "
                   "with the icon they most likely meant and, if asked, listed alone; choosing "
                   "an entry selects its icon, and Ctrl+C copies the entry.\n\n"
                   "The other modes need no display: unless QT_QPA_PLATFORM is set they run on "
                   "Qt's offscreen platform.")
            .arg(GallerySizes::smallestIconSize)
            .arg(GallerySizes::largestIconSize)
            .arg(previewSizesText());
    }

    // Joins the sizes as prose: 16, 24 and 32 would give "16, 24 and 32".
    static QString previewSizesText()
    {
        QStringList sizes;
        for (const int size : GallerySizes::previewSizes) {
            sizes.append(QString::number(size));
        }
        // Needs at least two sizes: an empty list has no last element to take, and a single size
        // would read " and 16".
        const QString last = sizes.takeLast();
        return sizes.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    }
};

// Whole numbers only: QString::toInt would also take signs and surrounding spaces.
int positiveNumber(const QString& text)
{
    // Nine digits at most keep the value below 2^31, so toInt() cannot overflow. "0" matches as
    // well, and gives the same 0 as text that is no number; callers refuse both by their lower
    // bound.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch() ? text.toInt() : 0;
}

} // namespace

// Starts from a fresh object instead of the one parse() is filling, so whatever was read before
// the error is dropped.
CommandLine CommandLine::refuse(QString error)
{
    CommandLine commandLine;
    commandLine.m_action = Action::UsageError;
    commandLine.m_error = std::move(error);
    return commandLine;
}

// The order of the checks decides which message the user sees when several things are wrong: the
// parser's own errors come first, then repeated options, then bad combinations, then bad values.
CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options(parser);
    // parse() only records an error, where QCommandLineParser::process() would print it and end
    // the program. An unknown option or a missing value stops here, even beside --help.
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    CommandLine commandLine;
    // Help and version return before the checks on combinations, so --help --size 5 still shows
    // the help. With both given, help wins.
    if (parser.isSet(options.help)) {
        commandLine.m_action = Action::Help;
        return commandLine;
    }
    if (parser.isSet(options.version)) {
        commandLine.m_action = Action::Version;
        return commandLine;
    }

    // The options that take a value. parser.value() returns the last of several, so without this
    // check --size 16 --size 32 would silently drop the 16. Repeating a flag such as --overwrite
    // changes nothing and is let through. A new option with a value belongs in this list, and the
    // array's length has to grow with it.
    const std::array<const QCommandLineOption*, 11> valued{
        &options.contactSheet, &options.size,    &options.background, &options.exportIcon,
        &options.exportAll,    &options.palette, &options.mode,       &options.scheme,
        &options.checkMap,     &options.map,     &options.select};
    for (const QCommandLineOption* option : valued) {
        if (parser.values(*option).size() > 1) {
            return refuse(
                QStringLiteral("--%1 is given more than once").arg(option->names().first()));
        }
    }
    // Counts the modes that replace the window. Zero leaves m_action at its initial
    // Action::Window; from here on at most one of the four is set, which the branches below depend
    // on.
    const int modes = int(parser.isSet(options.contactSheet))
                      + int(parser.isSet(options.exportIcon)) + int(parser.isSet(options.exportAll))
                      + int(parser.isSet(options.checkMap));
    if (modes > 1) {
        return refuse(QStringLiteral(
            "choose one of --contact-sheet, --export, --export-all and --check-map"));
    }
    // These two would otherwise be ignored without a word, since only the window branch reads
    // them.
    for (const QCommandLineOption* option : {&options.map, &options.select}) {
        if (modes > 0 && parser.isSet(*option)) {
            return refuse(QStringLiteral("--%1 goes with the window, not with --contact-sheet, "
                                         "--export, --export-all or --check-map")
                              .arg(option->names().first()));
        }
    }
    // The contact sheet and --export-all share the size, palette, mode and scheme, and the branch
    // that reads them.
    const bool drawsTheCollection =
        parser.isSet(options.contactSheet) || parser.isSet(options.exportAll);
    // --export is refused with these too: its size comes as WIDTHxHEIGHT, and the branch for it
    // reads no palette, mode or scheme.
    for (const QCommandLineOption* option :
         {&options.size, &options.palette, &options.mode, &options.scheme}) {
        if (parser.isSet(*option) && !drawsTheCollection) {
            return refuse(QStringLiteral("--%1 goes with --contact-sheet or --export-all")
                              .arg(option->names().first()));
        }
    }
    // Stricter than the options above: --export-all writes transparent backgrounds, so a window
    // colour has no effect there.
    if (parser.isSet(options.background) && !parser.isSet(options.contactSheet)) {
        return refuse(QStringLiteral("--background goes with --contact-sheet"));
    }
    // --contact-sheet is left out, so --contact-sheet FILE --overwrite is a usage error.
    if (parser.isSet(options.overwrite) && !parser.isSet(options.exportIcon)
        && !parser.isSet(options.exportAll)) {
        return refuse(QStringLiteral("--overwrite goes with --export or --export-all"));
    }

    QStringList positional = parser.positionalArguments();
    if (parser.isSet(options.exportIcon)) {
        // For --export misc/Lock_16x16.svg 32x16 out.png the positional arguments are "32x16" and
        // "out.png".
        if (positional.size() != 2) {
            return refuse(QStringLiteral("--export needs NAME WIDTHxHEIGHT FILE"));
        }
        // Only exactly two parts count: "32x16" gives 32 and 16, while "32", "32X16" and "32x16x2"
        // split into one, one and three parts, leave both sides at 0 and are refused below.
        const QStringList sides = positional.at(0).split(QLatin1Char('x'));
        const int width = sides.size() == 2 ? positiveNumber(sides.at(0)) : 0;
        const int height = sides.size() == 2 ? positiveNumber(sides.at(1)) : 0;
        if (width < 1 || height < 1) {
            return refuse(QStringLiteral("the size \"%1\" is not WIDTHxHEIGHT in whole pixels "
                                         "from 1, such as 32x16")
                              .arg(positional.at(0)));
        }
        commandLine.m_action = Action::Export;
        commandLine.m_iconName = parser.value(options.exportIcon);
        commandLine.m_exportSize = QSize(width, height);
        commandLine.m_file = positional.at(1);
        commandLine.m_overwrite = parser.isSet(options.overwrite);
        // Both have been used; an empty list lets the check below serve every mode.
        positional.clear();
    }
    // No mode but --export takes positional arguments, so a stray word is reported instead of
    // ignored.
    if (!positional.isEmpty()) {
        return refuse(QStringLiteral("unexpected argument \"%1\"").arg(positional.first()));
    }

    if (drawsTheCollection) {
        const bool sheet = parser.isSet(options.contactSheet);
        commandLine.m_action = sheet ? Action::ContactSheet : Action::ExportAll;
        commandLine.m_file = parser.value(sheet ? options.contactSheet : options.exportAll);
        commandLine.m_overwrite = parser.isSet(options.overwrite);
        // Stands unless --size is given, in which case its value replaces it and is checked.
        commandLine.m_iconSize = ContactSheetWriter::defaultIconSize;
        if (parser.isSet(options.size)) {
            // Text that is no plain number becomes 0, which lies below the smallest size, so
            // "abc", "+32" and "300" all end in the same refusal. The message quotes the text as
            // typed, not the number read from it.
            commandLine.m_iconSize = positiveNumber(parser.value(options.size));
            if (commandLine.m_iconSize < smallestSheetIconSize
                || commandLine.m_iconSize > largestSheetIconSize) {
                return refuse(QStringLiteral("--size needs a whole number of pixels from %1 to %2, "
                                             "not \"%3\"")
                                  .arg(smallestSheetIconSize)
                                  .arg(largestSheetIconSize)
                                  .arg(parser.value(options.size)));
            }
        }
        // The order of the names carries meaning: "dark" and "palette" are recognised by index 1
        // below, and the mode names must match the array of QIcon modes position by position.
        static const QStringList paletteNames{QStringLiteral("light"), QStringLiteral("dark")};
        static const QStringList modeNames{QStringLiteral("normal"), QStringLiteral("disabled"),
                                           QStringLiteral("active"), QStringLiteral("selected")};
        static const QStringList schemeNames{QStringLiteral("as-drawn"), QStringLiteral("palette")};
        // The position of each value among its names; 0 for an option not given.
        qsizetype palette = 0;
        qsizetype mode = 0;
        qsizetype scheme = 0;
        qsizetype background = 0;
        // Each entry ties an option to its permitted names and to the variable that receives the
        // index, so one loop reads all four. --background takes the same two words as --palette
        // and shares their list. With --palette dark --mode active, palette becomes 1, mode 2, and
        // the other two stay 0.
        for (const auto& [option, names, index] :
             {std::tuple{&options.palette, &paletteNames, &palette},
              {&options.mode, &modeNames, &mode},
              {&options.scheme, &schemeNames, &scheme},
              {&options.background, &paletteNames, &background}}) {
            *index = parser.isSet(*option) ? names->indexOf(parser.value(*option)) : 0;
            // indexOf() gives -1 for a value not in the list. It compares letter case too, so
            // "Dark" is refused, with the permitted names joined as "light or dark".
            if (*index < 0) {
                return refuse(QStringLiteral("--%1 needs %2, not \"%3\"")
                                  .arg(option->names().first(), names->join(QStringLiteral(" or ")),
                                       parser.value(*option)));
            }
        }
        commandLine.m_palette = palette == 1 ? PaletteName::Dark : PaletteName::Light;
        // In the order of modeNames: index 2, "active", picks QIcon::Active. The loop has already
        // turned away negative indexes, so the cast keeps the value.
        commandLine.m_mode = std::array{QIcon::Normal, QIcon::Disabled, QIcon::Active,
                                        QIcon::Selected}[static_cast<std::size_t>(mode)];
        commandLine.m_scheme =
            scheme == 1 ? IconLook::Scheme::FollowPalette : IconLook::Scheme::AsDrawn;
        // The palette's window colour unless one is named.
        const bool darkBackground =
            parser.isSet(options.background) ? background == 1 : palette == 1;
        // Index 0 means both "light" and "not given", which is why isSet() decides above.
        // --palette dark alone gives a dark background; with --background light added, background
        // is 0 and the sheet is light.
        commandLine.m_background = darkBackground ? ContactSheetWriter::Background::Dark
                                                  : ContactSheetWriter::Background::Light;
    } else if (parser.isSet(options.checkMap)) {
        // Only the path is kept here; the map itself is not opened while parsing.
        commandLine.m_action = Action::CheckMap;
        commandLine.m_file = parser.value(options.checkMap);
    } else if (commandLine.m_action == Action::Window) {
        // Only --export fails this test, its fields being filled already. Without --map or
        // --select the values are empty, which the accessors describe as none.
        commandLine.m_file = parser.value(options.map);
        commandLine.m_iconName = parser.value(options.select);
        // An empty name would look the same as no --select at all, so it is refused while isSet()
        // can still tell the two apart.
        if (parser.isSet(options.select) && commandLine.m_iconName.isEmpty()) {
            return refuse(QStringLiteral("--select needs an icon name"));
        }
    }
    // Checks the file of every mode in one place. The plain window may have none, but --map with
    // an empty value is refused, since the window would otherwise open without the map that was
    // asked for.
    if ((commandLine.m_action != Action::Window || parser.isSet(options.map))
        && commandLine.m_file.isEmpty()) {
        return refuse(QStringLiteral("an empty file name"));
    }
    return commandLine;
}

// Combines the option list that the parser generates with notes on names, formats and exit status.
QString CommandLine::helpText()
{
    QCommandLineParser parser;
    // Never read by name here: constructing it registers the options and the description that
    // parser.helpText() prints.
    const Options options(parser);
    // One literal an output line, so that the text reads here as it prints.
    const QString notes = QStringLiteral(
        "\nIcon names are paths in the collection, such as /misc/Lock_16x16.svg. One leading ':'\n"
        "is ignored, as the icon service's getQIcon ignores it, so \":/misc/Lock_16x16.svg\"\n"
        "names the same icon. A resource name in a name map resolves when, without that one\n"
        "':', it is exactly the path of an icon of the collection: letter case counts, and\n"
        "\"::/misc/Lock_16x16.svg\" or a directory such as \"/misc\" do not resolve.\n"
        "\n"
        "The suffix of FILE, in any letter case, names the format it is written in, one of\n"
        ".%1.\n"
        "Formats without an alpha channel, such as JPEG and BMP, cannot keep an exported icon's\n"
        "transparency: its transparent pixels come out black.\n"
        "\n"
        "Exit status: 0 when all went well; 1 for an icon that is not in the collection, a\n"
        "name map with entries that do not resolve (warnings alone leave it at 0), a file\n"
        "that cannot be written, or an export to a file that exists without --overwrite;\n"
        "2 for a usage error (an unknown option or a suffix that names no format), and for\n"
        "a name map that cannot be read or is not a JSON object of strings.\n");
    // The notes already hold the first dot and the separator brings the others, so suffixes png
    // and jpg would print as ".png, .jpg.".
    return parser.helpText()
           + notes.arg(ImageFileWriter::writableSuffixes().join(QStringLiteral(", .")));
}

QString CommandLine::versionText()
{
    // The compiler joins the adjacent literals, so TARN_PROJECT_VERSION has to be defined as a
    // quoted string.
    return QStringLiteral("tarn-icon-gallery " TARN_PROJECT_VERSION "\n");
}

// Written by hand, unlike the option list in helpText(), so a change to the options or to the
// combinations that parse() accepts needs the same change here.
QString CommandLine::usageText()
{
    return QStringLiteral(
        "Usage: tarn-icon-gallery [--map MAP.json] [--select NAME]\n"
        "       tarn-icon-gallery --contact-sheet FILE [--size N] [--background light|dark]\n"
        "                         [--palette light|dark] [--mode MODE] [--scheme as-drawn|palette]\n"
        "       tarn-icon-gallery --export-all DIR [--size N] [--palette light|dark] [--mode MODE]\n"
        "                         [--scheme as-drawn|palette] [--overwrite]\n"
        "       tarn-icon-gallery --check-map MAP.json\n"
        "       tarn-icon-gallery --export NAME WIDTHxHEIGHT FILE [--overwrite]\n"
        "       tarn-icon-gallery --help | --version\n"
        "Run tarn-icon-gallery --help for more.\n");
}

} // namespace tarn::gallery
