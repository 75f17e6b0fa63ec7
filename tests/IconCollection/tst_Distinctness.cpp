// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using tarn::test::cataloguePaths;
using tarn::test::contentOf;
using tarn::test::listed;
using tarn::test::toolbarImage;

namespace {

// Two pictures tell apart when this many pixels differ by more than this many grey levels
// out of 255. This is the one definition on the C++ side; the generator's --check holds its
// drawings to a cheaper rule of its own (not the same shapes once colour is dropped), and its
// GLYPH_APART keeps corner tags this many pixels apart.
constexpr int leastDifferentPixels = 12;
constexpr int greyStep = 64;

// The name without its size and extension: "/IFC/IfcFan_16x16.svg" gives "IfcFan"; a file named
// by its size alone keeps the separator, so that it has a name to list as a synonym.
QString baseNameOf(const QString& path)
{
    static const QRegularExpression size(QStringLiteral("(?<=.)[ _-]*[0-9]+[xX][0-9]+"));
    QString stem = path.section('/', -1);
    stem.truncate(stem.lastIndexOf('.'));
    return stem.remove(size);
}

// Names that are one thing in two vocabularies, one group a line, from the generator's data.
QHash<QString, int> synonymGroups()
{
    QHash<QString, int> group;
    const QStringList lines =
        QString::fromUtf8(contentOf(QStringLiteral(TARN_ICON_SYNONYMS))).split('\n');
    for (int line = 0; line < lines.size(); ++line) {
        if (lines[line].startsWith('#')) {
            continue;
        }
        for (const QString& name : lines[line].split(QStringLiteral(" = "), Qt::SkipEmptyParts)) {
            group.insert(name.trimmed(), line);
        }
    }
    return group;
}

struct Picture {
    QString name;
    QSize size;
    std::vector<int> grey;
};

// The picture on white, in grey, as a user tells it apart from another without hue.
Picture pictureOf(const QString& name, const QImage& drawn)
{
    QImage onWhite(drawn.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, drawn);
    Picture picture{name, onWhite.size(), {}};
    for (int y = 0; y < onWhite.height(); ++y) {
        for (int x = 0; x < onWhite.width(); ++x) {
            picture.grey.push_back(qGray(onWhite.pixel(x, y)));
        }
    }
    return picture;
}

bool lookAlike(const Picture& first, const Picture& second)
{
    if (first.size != second.size) {
        return false;
    }
    int different = 0;
    for (std::size_t i = 0; i < first.grey.size(); ++i) {
        different += std::abs(first.grey[i] - second.grey[i]) > greyStep ? 1 : 0;
    }
    return different < leastDifferentPixels;
}

// One picture a name: the drawing for 20 pixels where a name has two.
std::vector<Picture> pictures()
{
    QMap<QString, QString> chosen;
    for (const QString& path : cataloguePaths()) {
        const QString name = baseNameOf(path);
        if (!chosen.contains(name)
            || chosen[name].contains(QLatin1String("16x16"), Qt::CaseInsensitive)) {
            chosen.insert(name, path);
        }
    }
    std::vector<Picture> result;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        result.push_back(pictureOf(it.key(), toolbarImage(it.value())));
    }
    return result;
}

} // namespace

TEST(Distinctness, BaseNamesTellApartFromTheirSizeAndExtension)
{
    EXPECT_EQ(baseNameOf("/IFC/IfcFan_16x16.svg"), "IfcFan");
    EXPECT_EQ(baseNameOf("/IFC/IfcValveTypeEnum.CHECK_16X16.svg"), "IfcValveTypeEnum.CHECK");
    EXPECT_EQ(baseNameOf("/TrackerDialog/Diagonal arrow.svg"), "Diagonal arrow");
    EXPECT_EQ(baseNameOf("/misc/bookmark-white.png"), "bookmark-white");
    EXPECT_EQ(baseNameOf("/mappedFromDrc/Pipe_20x20-1.svg"), "Pipe-1");
    EXPECT_EQ(baseNameOf("/mappedFromDrc/_20x20-1.svg"), "_-1");
    EXPECT_EQ(baseNameOf("/mappedFromDrc/_20x20.svg"), "_");
}

// Names that mean different things must not share a picture, in grey at toolbar size.
TEST(Distinctness, NamesOutsideOneSynonymGroupLookDifferent)
{
    const QHash<QString, int> groups = synonymGroups();
    const std::vector<Picture> all = pictures();
    QStringList alike;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const bool synonyms = groups.contains(all[i].name)
                                  && groups.value(all[i].name) == groups.value(all[j].name, -1);
            if (!synonyms && lookAlike(all[i], all[j])) {
                alike.append(all[i].name + " = " + all[j].name);
            }
        }
    }
    EXPECT_TRUE(alike.isEmpty()) << alike.size() << " look-alike pairs:\n" << listed(alike);
}

// File-type pages of different types, most with one badge among them: in grey, where their
// bands' hues are lost, their marks alone must tell them apart, as a mark shared by two types
// (DWG and DWF, say, by their first letter) would not.
TEST(Distinctness, FileTypePagesTellApartByTheirMarks)
{
    const struct {
        const char* type;
        const char* path;
    } pages[] = {
        {"PDF", "/mappedFromDrc/PDF(asXref)_20x20.svg"},
        {"DWG", "/mappedFromDrc/DWG(asXref)_20x20.svg"},
        {"DXF", "/mappedFromDrc/DXF(asXref)_20x20.svg"},
        {"CFI", "/mappedFromDrc/CFI(asXref)_20x20.svg"},
        {"IFC", "/mappedFromDrc/MapIFCObjects_20x20.svg"},
        {"EXE", "/mappedFromDrc/OpenEXE_20x20.svg"},
        {"SYS", "/mappedFromDrc/OpenSYS_20x20.svg"},
        {"XML", "/mappedFromDrc/OpenGbXML_20x20.svg"},
        {"PDF", "/file-types/pdf.svg"},
        {"IFC", "/file-types/ifc.svg"},
        {"DWG", "/mappedFromDrc/DWGFile_20x20.svg"},
        {"DWF", "/mappedFromDrc/DWF_20x20.svg"},
        {"BCF", "/mappedFromDrc/Create_BCF_Issue_20x20.svg"},
        {"3DS", "/mappedFromDrc/Import3DS_20x20.svg"},
    };
    std::vector<Picture> drawn;
    for (const auto& page : pages) {
        drawn.push_back(pictureOf(page.path, toolbarImage(page.path)));
    }
    QStringList alike;
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        for (std::size_t j = i + 1; j < std::size(pages); ++j) {
            if (QLatin1String(pages[i].type) != QLatin1String(pages[j].type)
                && lookAlike(drawn[i], drawn[j])) {
                alike.append(drawn[i].name + " = " + drawn[j].name);
            }
        }
    }
    EXPECT_TRUE(alike.isEmpty()) << alike.size() << " look-alike pages:\n" << listed(alike);
}

// The padlocks are one family: the lock drawn by hand is the generated lock, and locked and
// unlocked tell apart at either size.
TEST(Distinctness, PadlocksAreOneFamily)
{
    const struct {
        const char* first;
        const char* second;
        bool alike;
    } pairs[] = {
        {"/misc/Lock_16x16.svg", "/mappedFromDrc/Lock_16x16.svg", true},
        {"/misc/Lock_16x16.svg", "/mappedFromDrc/Unlock_16x16.svg", false},
        {"/misc/Lock_20x20.svg", "/mappedFromDrc/Unlock_20x20.svg", false},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.first) + " and " + pair.second);
        EXPECT_EQ(lookAlike(pictureOf(pair.first, toolbarImage(pair.first)),
                            pictureOf(pair.second, toolbarImage(pair.second))),
                  pair.alike);
    }
}

// Pictures that a toolbar shows side by side and that once shared their shapes, some of them
// as names declared one thing: each pair must tell apart on its own.
TEST(Distinctness, ToolbarNeighboursLookDifferent)
{
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {
        {"/mappedFromDrc/Errors_20x20.svg", "/mappedFromDrc/Issues_20x20.svg"},
        {"/IFC/IfcValveTypeEnum.DIVERTING_20x20.svg", "/IFC/IfcValveTypeEnum.MIXING_20x20.svg"},
        {"/IFC/IfcValveTypeEnum.CHECK_20x20.svg", "/IFC/IfcValveTypeEnum.STOPCOCK_20x20.svg"},
        {"/mappedFromDrc/NEIsometric_20x20.svg", "/mappedFromDrc/NWIsometric_20x20.svg"},
        {"/mappedFromDrc/NEIsometric_20x20.svg", "/mappedFromDrc/SEIsometric_20x20.svg"},
        {"/mappedFromDrc/SWIsometric_20x20.svg", "/mappedFromDrc/NWIsometric_20x20.svg"},
        {"/mappedFromDrc/SWIsometric_20x20.svg", "/mappedFromDrc/SEIsometric_20x20.svg"},
        {"/mappedFromDrc/RenderShaded_20x20.svg", "/mappedFromDrc/RenderCartoon_20x20.svg"},
        {"/mappedFromDrc/RenderShaded_20x20.svg", "/mappedFromDrc/RenderShadedCartoon_20x20.svg"},
        {"/mappedFromDrc/RenderCartoon_20x20.svg", "/mappedFromDrc/RenderShadedCartoon_20x20.svg"},
        {"/IFC/IfcBeam_20x20.svg", "/IFC/IfcColumn_20x20.svg"},
        {"/mappedFromDrc/Fontbold_16x16.svg", "/mappedFromDrc/Fontitalic_16x16.svg"},
        {"/mappedFromDrc/Fontitalic_16x16.svg", "/mappedFromDrc/Fontunderline_16x16.svg"},
        {"/misc/Search_20x20.svg", "/mappedFromDrc/ZoomCentre_20x20.svg"},
        {"/mappedFromDrc/CoolingCoil_20x20.svg", "/mappedFromDrc/HeatingCoil_20x20.svg"},
        // fittings: one fitting in each of its trades, each trade's bend beside the plain one
        {"/IFC/IfcDuctFittingTypeEnum.BEND_20x20.svg",
         "/IFC/IfcPipeFittingTypeEnum.BEND_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.BEND_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.TRANSITION.Bend_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.BEND_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.BEND_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.BEND_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.TRANSITION.Bend_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.BEND_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.BEND_20x20.svg"},
        {"/IFC/IfcCableFittingTypeEnum.TRANSITION.Bend_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.BEND_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.JUNCTION_20x20.svg",
         "/IFC/IfcPipeFittingTypeEnum.JUNCTION_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.JUNCTION_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.JUNCTION.Tee_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.JUNCTION_20x20.svg", "/IFC/IfcCableCarrierFitting_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.JUNCTION_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.JUNCTION.Tee_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.JUNCTION_20x20.svg", "/IFC/IfcCableCarrierFitting_20x20.svg"},
        {"/IFC/IfcCableFittingTypeEnum.JUNCTION.Tee_20x20.svg",
         "/IFC/IfcCableCarrierFitting_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.TRANSITION_20x20.svg",
         "/IFC/IfcPipeFittingTypeEnum.TRANSITION_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.TRANSITION_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.TRANSITION.CableFeeder_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.TRANSITION_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.TRANSITION_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.TRANSITION_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.TRANSITION.CableFeeder_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.TRANSITION_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.TRANSITION_20x20.svg"},
        {"/IFC/IfcCableFittingTypeEnum.TRANSITION.CableFeeder_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.TRANSITION_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcPipeFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcCableFittingTypeEnum.CONNECTOR_20x20.svg",
         "/IFC/IfcCableCarrierFittingTypeEnum.CONNECTOR_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.BEND_20x20.svg", "/mappedFromDrc/Bend_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.BEND_20x20.svg", "/mappedFromDrc/Bend_20x20.svg"},
        {"/IFC/IfcCableFittingTypeEnum.TRANSITION.Bend_20x20.svg", "/mappedFromDrc/Bend_20x20.svg"},
        {"/IFC/IfcCableCarrierFittingTypeEnum.BEND_20x20.svg", "/mappedFromDrc/Bend_20x20.svg"},
        {"/IFC/IfcDuctFittingTypeEnum.TRANSITION_20x20.svg", "/mappedFromDrc/Transition_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.USERDEFINED.MANIFOLD_20x20.svg",
         "/mappedFromDrc/Manifold_20x20.svg"},
        {"/IFC/IfcPipeFittingTypeEnum.JUNCTION_20x20.svg",
         "/mappedFromDrc/TeeAndPipeStart_20x20.svg"},
        {"/IFC/IfcDuctSegmentTypeEnum.FLEXIBLESEGMENT_20x20.svg",
         "/IFC/IfcPipeSegmentTypeEnum.FLEXIBLESEGMENT_20x20.svg"},
        {"/mappedFromDrc/SectionHiddenCable_20x20.svg",
         "/IFC/IfcCableFittingTypeEnum.TRANSITION.Bend_20x20.svg"},
        {"/mappedFromDrc/SectionHiddenDuct_20x20.svg", "/IFC/IfcDuctSegment_20x20.svg"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.first) + " and " + pair.second);
        // A path that names no file would compare an empty picture and pass.
        ASSERT_TRUE(QFile::exists(QStringLiteral(":") + pair.first));
        ASSERT_TRUE(QFile::exists(QStringLiteral(":") + pair.second));
        EXPECT_FALSE(lookAlike(pictureOf(pair.first, toolbarImage(pair.first)),
                               pictureOf(pair.second, toolbarImage(pair.second))));
    }
}
