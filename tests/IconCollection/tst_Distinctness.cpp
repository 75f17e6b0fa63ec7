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
// The difference must be greater than this, not equal to it. Against white at 255, a grey of 191
// still counts as the same and 190 as different.
constexpr int greyStep = 64;

// The name without its size and extension: "/IFC/IfcFan_16x16.svg" gives "IfcFan"; a file named
// by its size alone keeps the separator, so that it has a name to list as a synonym.
QString baseNameOf(const QString& path)
{
    // The look-behind asks for one character before the match, so separators are swallowed
    // together with the size except for one that opens the name. "Pipe_20x20-1" loses "_20x20" and
    // becomes "Pipe-1"; in "_20x20" the match can only start after the underscore, which therefore
    // stays.
    static const QRegularExpression size(QStringLiteral("(?<=.)[ _-]*[0-9]+[xX][0-9]+"));
    QString stem = path.section('/', -1);
    // Cuts at the last dot only, so the dot inside "IfcValveTypeEnum.CHECK" survives. The name
    // must have an extension: without a dot the index is -1 and truncate leaves an empty string.
    stem.truncate(stem.lastIndexOf('.'));
    return stem.remove(size);
}

// Names that are one thing in two vocabularies, one group a line, from the generator's data.
QHash<QString, int> synonymGroups()
{
    // Maps each name to the index of its line. The number serves only to be compared for equality.
    // A name that stands on two lines keeps the later one, because insert replaces the value, so
    // the two groups are not joined.
    QHash<QString, int> group;
    // An unreadable file yields empty bytes and so no groups at all. The comparison then excuses
    // nothing, and every look-alike pair is reported.
    const QStringList lines =
        QString::fromUtf8(contentOf(QStringLiteral(TARN_ICON_SYNONYMS))).split('\n');
    // The index runs over comment lines too, which leaves gaps in the group numbers but never
    // gives two lines the same one.
    for (int line = 0; line < lines.size(); ++line) {
        if (lines[line].startsWith('#')) {
            continue;
        }
        // The separator includes its spaces, so names may themselves hold spaces, as "Diagonal
        // arrow" does. A line "A = B = C" puts three names under one number, and an empty line
        // adds none.
        for (const QString& name : lines[line].split(QStringLiteral(" = "), Qt::SkipEmptyParts)) {
            group.insert(name.trimmed(), line);
        }
    }
    return group;
}

// A drawn icon reduced to what lookAlike compares. The name takes no part in the comparison: it is
// the key into the synonym groups and the label in failure messages.
struct Picture {
    QString name;
    // Tells how the flat grey list is cut into rows, and lets lookAlike set apart pictures of
    // unlike shape.
    QSize size;
    // One value from 0 to 255 a pixel, row after row from the top left, so a 20 by 20 picture
    // holds 400 of them.
    std::vector<int> grey;
};

// The picture on white, in grey, as a user tells it apart from another without hue.
Picture pictureOf(const QString& name, const QImage& drawn)
{
    // RGB32 carries no alpha, so the drawing is blended into the white ground. Transparent pixels
    // then come out as 255, and a white shape cannot be told from empty space.
    QImage onWhite(drawn.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the pixels read below are
    // final.
    QPainter(&onWhite).drawImage(0, 0, drawn);
    Picture picture{name, onWhite.size(), {}};
    for (int y = 0; y < onWhite.height(); ++y) {
        for (int x = 0; x < onWhite.width(); ++x) {
            // qGray weighs red, green and blue by 11, 16 and 5 parts in 32. Pure red gives 87 and
            // pure blue 39, a difference of 48 that stays under greyStep: a change of hue alone
            // need not make two icons different.
            picture.grey.push_back(qGray(onWhite.pixel(x, y)));
        }
    }
    return picture;
}

// Compares pixel by pixel at the same place, with no attempt to line the drawings up. The same
// shape moved by a few pixels can therefore count as a different picture.
bool lookAlike(const Picture& first, const Picture& second)
{
    // Besides being an answer in itself, this protects the loop: equal sizes mean grey lists of
    // equal length, so one index is good for both. It also means that a 16-pixel and a 20-pixel
    // drawing never look alike, however similar they are.
    if (first.size != second.size) {
        return false;
    }
    int different = 0;
    for (std::size_t i = 0; i < first.grey.size(); ++i) {
        different += std::abs(first.grey[i] - second.grey[i]) > greyStep ? 1 : 0;
    }
    // Eleven differing pixels still look alike and twelve do not. Two blank pictures differ in
    // none and so look alike.
    return different < leastDifferentPixels;
}

// One picture a name: the drawing for 20 pixels where a name has two.
std::vector<Picture> pictures()
{
    // Keyed by base name, so a name that occurs in two directories gets one picture and is not
    // compared with itself here; the two drawings of Lock_16x16 are compared in
    // PadlocksAreOneFamily instead. The map is ordered by name, which keeps the order of reported
    // pairs steady between runs.
    QMap<QString, QString> chosen;
    for (const QString& path : cataloguePaths()) {
        const QString name = baseNameOf(path);
        // The first path of a name is taken and gives way only while it is a 16-pixel drawing. For
        // IfcFan the 16x16 file comes first in the sorted catalogue and the 20x20 file replaces
        // it; once a path without 16x16 is held, later ones are ignored. Case is ignored for the
        // sake of CHECK_16X16.
        if (!chosen.contains(name)
            || chosen[name].contains(QLatin1String("16x16"), Qt::CaseInsensitive)) {
            chosen.insert(name, path);
        }
    }
    std::vector<Picture> result;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        // The key becomes the picture's name, which is the spelling that the synonym groups are
        // searched for.
        result.push_back(pictureOf(it.key(), toolbarImage(it.value())));
    }
    return result;
}

} // namespace

// pictures() uses these names as keys, so a rule that cut too much would merge two icons into one
// entry, and the pair would drop out of the comparison unnoticed.
TEST(Distinctness, BaseNamesTellApartFromTheirSizeAndExtension)
{
    EXPECT_EQ(baseNameOf("/IFC/IfcFan_16x16.svg"), "IfcFan");
    // Covers two things at once: the capital X in the size, and a dot in the name that is not the
    // one before the extension.
    EXPECT_EQ(baseNameOf("/IFC/IfcValveTypeEnum.CHECK_16X16.svg"), "IfcValveTypeEnum.CHECK");
    EXPECT_EQ(baseNameOf("/TrackerDialog/Diagonal arrow.svg"), "Diagonal arrow");
    EXPECT_EQ(baseNameOf("/misc/bookmark-white.png"), "bookmark-white");
    // What follows the size is kept, so a numbered variant is a name of its own and has to differ
    // from the plain Pipe or be declared its synonym.
    EXPECT_EQ(baseNameOf("/mappedFromDrc/Pipe_20x20-1.svg"), "Pipe-1");
    // Without the opening underscore this would be "-1", and the plain "_20x20" below would have
    // no name left at all.
    EXPECT_EQ(baseNameOf("/mappedFromDrc/_20x20-1.svg"), "_-1");
    EXPECT_EQ(baseNameOf("/mappedFromDrc/_20x20.svg"), "_");
}

// Names that mean different things must not share a picture, in grey at toolbar size.
TEST(Distinctness, NamesOutsideOneSynonymGroupLookDifferent)
{
    const QHash<QString, int> groups = synonymGroups();
    // Drawn once and kept, because each picture is compared with all the others.
    const std::vector<Picture> all = pictures();
    QStringList alike;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starting after i visits each pair once and never sets a picture against itself: three
        // names give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            // Both the contains test and the -1 are needed. A missing name would otherwise read as
            // 0, the default for int, which is also the number of the first line, so two unlisted
            // names would pass as synonyms. No line has the index -1, so an unlisted second name
            // matches no group.
            const bool synonyms = groups.contains(all[i].name)
                                  && groups.value(all[i].name) == groups.value(all[j].name, -1);
            // The group test comes first, so the pixel loop is skipped for names that are allowed
            // to share a picture.
            if (!synonyms && lookAlike(all[i], all[j])) {
                // Written with the same " = " that synonymGroups() splits on, so a reported pair
                // reads like a line of the synonym file.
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
    // The type is a label for the comparison, not something read from the drawing. PDF, DWG and
    // IFC stand twice, and two pages of one type may look alike.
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
    // Filled in the order of pages, so that one index finds both the type and the picture.
    std::vector<Picture> drawn;
    for (const auto& page : pages) {
        // The whole path serves as the name here, since no synonym lookup follows and the message
        // should point at the file. pdf.svg and ifc.svg have no size in their names, so they are
        // scaled up to 20 pixels like the rest and are not set apart by size alone.
        drawn.push_back(pictureOf(page.path, toolbarImage(page.path)));
    }
    QStringList alike;
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        // Fourteen pages make 91 pairs; the three pairs of equal type are passed over and 88 are
        // compared.
        for (std::size_t j = i + 1; j < std::size(pages); ++j) {
            // Wrapped so that the text is compared. Two bare const char pointers would be compared
            // by address.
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
    // Each row keeps to one drawing size. Across sizes lookAlike says no before it reads a pixel,
    // so an expected false would prove nothing and an expected true could not be met.
    const struct {
        const char* first;
        const char* second;
        // The expected answer. True asks for fewer than twelve differing pixels after the
        // reduction to grey, not for identical files or colours.
        bool alike;
    } pairs[] = {
        {"/misc/Lock_16x16.svg", "/mappedFromDrc/Lock_16x16.svg", true},
        {"/misc/Lock_16x16.svg", "/mappedFromDrc/Unlock_16x16.svg", false},
        {"/misc/Lock_20x20.svg", "/mappedFromDrc/Unlock_20x20.svg", false},
    };
    for (const auto& pair : pairs) {
        // The comparison below reports only two truth values on failure; this trace adds which
        // files they belong to.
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
    // No synonym file is consulted here, so a pair stays under test even when its names are
    // declared one thing. Both paths of a row should be drawn at the same toolbar size, because
    // lookAlike returns false for unequal sizes and the row would pass without comparing anything.
    // An 18x18 file may stand beside a 20x20 one, as Drag and Move do, since toolbarImage brings
    // both to 20.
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
        // electrical and communications: each object beside its nearest kin
        {"/IFC/IfcOutletTypeEnum.DATAOUTLET_20x20.svg",
         "/IFC/IfcOutletTypeEnum.TELEPHONEOUTLET_20x20.svg"},
        {"/IFC/IfcOutletTypeEnum.DATAOUTLET_20x20.svg",
         "/IFC/IfcOutletTypeEnum.AUDIOVISUALOUTLET_20x20.svg"},
        {"/IFC/IfcOutletTypeEnum.TELEPHONEOUTLET_20x20.svg",
         "/IFC/IfcOutletTypeEnum.AUDIOVISUALOUTLET_20x20.svg"},
        {"/IFC/IfcOutletTypeEnum.DATAOUTLET_16x16.svg",
         "/IFC/IfcOutletTypeEnum.TELEPHONEOUTLET_16x16.svg"},
        {"/IFC/IfcOutlet_20x20.svg", "/IFC/IfcOutletTypeEnum.DATAOUTLET_20x20.svg"},
        {"/IFC/IfcOutlet_20x20.svg", "/IFC/IfcOutletTypeEnum.TELEPHONEOUTLET_20x20.svg"},
        {"/IFC/IfcOutlet_20x20.svg", "/IFC/IfcOutletTypeEnum.AUDIOVISUALOUTLET_20x20.svg"},
        {"/IFC/IfcAudioVisualApplianceTypeEnum.TELEPHONE_20x20.svg",
         "/mappedFromDrc/ApartmentStation_20x20.svg"},
        {"/mappedFromDrc/IntercomAndAudio_20x20.svg", "/mappedFromDrc/ApartmentStation_20x20.svg"},
        {"/mappedFromDrc/VentilatonSystem_20x20.svg",
         "/mappedFromDrc/PotableWaterSystem_20x20.svg"},
        {"/mappedFromDrc/VentilatonSystem_20x20.svg", "/mappedFromDrc/WasteWaterSystem_20x20.svg"},
        {"/mappedFromDrc/VentilatonSystem_20x20.svg", "/mappedFromDrc/TelephoneAndData_20x20.svg"},
        {"/mappedFromDrc/PotableWaterSystem_20x20.svg",
         "/mappedFromDrc/WasteWaterSystem_20x20.svg"},
        {"/mappedFromDrc/PotableWaterSystem_20x20.svg",
         "/mappedFromDrc/TelephoneAndData_20x20.svg"},
        {"/mappedFromDrc/WasteWaterSystem_20x20.svg", "/mappedFromDrc/TelephoneAndData_20x20.svg"},
        {"/mappedFromDrc/DataNetworkDistributionBoards_20x20.svg",
         "/IFC/IfcElectricDistributionBoard_20x20.svg"},
        {"/mappedFromDrc/DataNetworkDistributionBoards_20x20.svg",
         "/mappedFromDrc/MainDistributionBoard(NotPlaced)_20x20.svg"},
        {"/IFC/IfcCommunicationsApplianceTypeEnum.NETWORKAPPLIANCE_20x20.svg",
         "/IFC/IfcAudioVisualApplianceTypeEnum.RECEIVER_20x20.svg"},
        {"/IFC/IfcCommunicationsAppliance_20x20.svg",
         "/IFC/IfcCommunicationsApplianceTypeEnum.ANTENNA_20x20.svg"},
        {"/IFC/IfcAudioVisualApplianceTypeEnum.RECEIVER_20x20.svg",
         "/IFC/IfcCommunicationsApplianceTypeEnum.ANTENNA_20x20.svg"},
        {"/IFC/IfcLightFixtureTypeEnum.SECURITYLIGHTING_20x20.svg",
         "/mappedFromDrc/EscapeSigns_20x20.svg"},
        {"/mappedFromDrc/Light Calculation DL_20x20.svg",
         "/mappedFromDrc/Light Calculation EM_20x20.svg"},
        {"/mappedFromDrc/Light Calculation DL_20x20.svg",
         "/mappedFromDrc/Light Calculation RL_20x20.svg"},
        {"/mappedFromDrc/Light Calculation EM_20x20.svg",
         "/mappedFromDrc/Light Calculation RL_20x20.svg"},
        {"/mappedFromDrc/PotentialEqualizationComponents_20x20.svg",
         "/mappedFromDrc/PotentialEqualization_20x20.svg"},
        {"/mappedFromDrc/LightningProtectionInGround_20x20.svg",
         "/mappedFromDrc/FoundationEarthing_20x20.svg"},
        {"/mappedFromDrc/LightningProtectionHolders_20x20.svg",
         "/mappedFromDrc/LightningProtection_20x20.svg"},
        {"/mappedFromDrc/KNXSystems(FreeMountingHeight)_20x20.svg",
         "/mappedFromDrc/Component(FreeMountingHeight)_20x20.svg"},
        {"/IFC/IfcElectricApplianceTypeEnum.NOTDEFINED_20x20.svg",
         "/IFC/IfcElectricApplianceTypeEnum.WASHINGMACHINE_20x20.svg"},
        {"/mappedFromDrc/DomesticAppliance_20x20.svg",
         "/IFC/IfcElectricApplianceTypeEnum.WASHINGMACHINE_20x20.svg"},
        {"/IFC/IfcSensorTypeEnum.LIGHTSENSOR_20x20.svg", "/IFC/IfcSensor_20x20.svg"},
        {"/IFC/IfcAudioVisualApplianceTypeEnum.CAMERA_20x20.svg",
         "/mappedFromDrc/CaptureWindow_20x20.svg"},
        // Select, list, several and model: each selected or stacked object beside its plain one
        {"/mappedFromDrc/SelectWallType_20x20.svg", "/IFC/IfcWall_20x20.svg"},
        {"/mappedFromDrc/SelectRoomType_20x20.svg", "/mappedFromDrc/Room_20x20.svg"},
        {"/mappedFromDrc/SelectCeilingType_20x20.svg", "/mappedFromDrc/SuspendedCeiling_20x20.svg"},
        {"/mappedFromDrc/SelectFloorType_20x20.svg", "/IFC/IfcSlab_20x20.svg"},
        {"/mappedFromDrc/SelectCeilingType_20x20.svg", "/mappedFromDrc/SelectFloorType_20x20.svg"},
        {"/mappedFromDrc/SelectObject(s)OfSameTypeAsTheOne(s)Selected_20x20.svg",
         "/mappedFromDrc/PartModels_20x20.svg"},
        {"/mappedFromDrc/SelectOnFloorPlan_20x20.svg",
         "/mappedFromDrc/InsertPlanning2DSymbol_20x20.svg"},
        {"/mappedFromDrc/SelectingNodeAlsoSelectsRelatedNodeInModel_20x20.svg",
         "/mappedFromDrc/NodePosition_20x20.svg"},
        {"/mappedFromDrc/EnableSelectionOfTransparentSurfaces_20x20.svg",
         "/mappedFromDrc/TransparencyMode_20x20.svg"},
        {"/mappedFromDrc/ProductSelector_20x20.svg", "/misc/ProductLibrariesManager_20x20.svg"},
        {"/mappedFromDrc/Mark area black_20x20.svg", "/mappedFromDrc/DefineArea_20x20.svg"},
        {"/mappedFromDrc/Zoommode_20x20.svg", "/misc/Search_20x20.svg"},
        {"/mappedFromDrc/ParallelHelpLineDynamic_20x20.svg",
         "/mappedFromDrc/ParallelHelpLine_20x20.svg"},
        {"/mappedFromDrc/ParallelHelpLines_20x20.svg", "/mappedFromDrc/ParallelHelpLine_20x20.svg"},
        {"/IFC/IfcUnitaryEquipment_20x20.svg", "/mappedFromDrc/AirHandlingUnit_20x20.svg"},
        {"/mappedFromDrc/BuildingAutomationDiverse_20x20.svg",
         "/mappedFromDrc/AdminKNXDevices_20x20.svg"},
        {"/mappedFromDrc/Cabinets_20x20.svg", "/mappedFromDrc/DistributionBoard_20x20 45.svg"},
        {"/mappedFromDrc/GeneralSymbolDiverce_20x20.svg", "/mappedFromDrc/GeneralSymbol_20x20.svg"},
        {"/mappedFromDrc/MultiDimension_20x20.svg", "/mappedFromDrc/Dimension_20x20.svg"},
        {"/mappedFromDrc/PolyPolyline_20x20.svg", "/mappedFromDrc/Polyline_20x20.svg"},
        {"/mappedFromDrc/RoomTextAll_20x20.svg", "/mappedFromDrc/RoomText_20x20.svg"},
        {"/misc/UnlockAll_16x16.svg", "/mappedFromDrc/Unlock_16x16.svg"},
        {"/mappedFromDrc/BuildingModel_20x20.svg", "/mappedFromDrc/Building_20x20.svg"},
        {"/mappedFromDrc/GhostModel(Storey,Discipline)_20x20.svg",
         "/mappedFromDrc/Storey_20x20.svg"},
        {"/mappedFromDrc/Light_geometry_20x20.svg", "/mappedFromDrc/Lamps_20x20.svg"},
        {"/mappedFromDrc/PartModels_20x20.svg", "/mappedFromDrc/Components_20x20.svg"},
        {"/mappedFromDrc/RoofsAndDormersInModel_20x20.svg", "/mappedFromDrc/RoofDormer_20x20.svg"},
        {"/mappedFromDrc/gbXMLTree_20x20.svg", "/IFC/IfcFileTopNode_20x20.svg"},
        {"/mappedFromDrc/BackupsList_20x20.svg", "/mappedFromDrc/Archive_20x20.svg"},
        {"/mappedFromDrc/CommandList_20x20.svg", "/mappedFromDrc/Terminal_20x20.svg"},
        {"/mappedFromDrc/HelpForDefinitions_20x20.svg", "/mappedFromDrc/Help_20x20.svg"},
        {"/mappedFromDrc/OpenPartsListDialog_20x20.svg", "/mappedFromDrc/WindowList_20x20.svg"},
        {"/mappedFromDrc/PredefinedLegends_20x20.svg", "/mappedFromDrc/Legends_20x20.svg"},
        {"/misc/PropertiesSelector_20x20.svg", "/mappedFromDrc/Properties_20x20.svg"},
        {"/misc/Drag_18x18.svg", "/mappedFromDrc/Move_20x20.svg"},
        {"/misc/Rotate_18x18.svg", "/mappedFromDrc/RotateClockwise_20x20.svg"},
        {"/misc/AI_Assistant-Hover.svg", "/misc/AI_Assistant-Default.svg"},
        // commands whose idea is drawn into the picture: each beside its object and its kin
        {"/mappedFromDrc/SplitAPipe_20x20.svg", "/mappedFromDrc/Pipe_20x20.svg"},
        {"/mappedFromDrc/RoomsSplit_20x20.svg", "/mappedFromDrc/Room_20x20.svg"},
        {"/mappedFromDrc/WallsSplit_20x20.svg", "/IFC/IfcWall_20x20.svg"},
        {"/mappedFromDrc/FlowSplitter_20x20.svg", "/mappedFromDrc/Split_20x20.svg"},
        {"/mappedFromDrc/FlowSplitter_20x20.svg", "/mappedFromDrc/TeeAndPipeStart_20x20.svg"},
        {"/mappedFromDrc/DrawingOrigin_20x20.svg", "/mappedFromDrc/GridOrigo_20x20.svg"},
        {"/mappedFromDrc/GridOrigo_20x20.svg", "/mappedFromDrc/Grid_x_x__20x20.svg"},
        {"/mappedFromDrc/TargetCamera_20x20.svg", "/mappedFromDrc/CaptureWindow_20x20.svg"},
        {"/mappedFromDrc/PrintArea_20x20.svg", "/mappedFromDrc/PrintLayout_20x20.svg"},
        {"/mappedFromDrc/PrintArea_20x20.svg", "/mappedFromDrc/Print_20x20.svg"},
        {"/mappedFromDrc/PrintLayout_20x20.svg", "/mappedFromDrc/Print_20x20.svg"},
        {"/mappedFromDrc/RenderInkPrint_20x20.svg", "/mappedFromDrc/RenderHiddenLines_20x20.svg"},
        {"/mappedFromDrc/RenderInkPrint_20x20.svg", "/mappedFromDrc/RenderStipple_20x20.svg"},
        {"/mappedFromDrc/UseSnapToGrid_20x20.svg", "/mappedFromDrc/UseSnappoints_20x20.svg"},
        {"/mappedFromDrc/UsePolarMove_20x20.svg",
         "/mappedFromDrc/Polar_Angle_Lenght_Coordinates_20x20.svg"},
        {"/mappedFromDrc/ModelRevisions_20x20.svg", "/mappedFromDrc/TimeBasedProducts_20x20.svg"},
        {"/mappedFromDrc/DoorOpeningSymbols_20x20.svg", "/mappedFromDrc/HVAC Symbols_20x20.svg"},
        {"/mappedFromDrc/SaveAllOpenFiles_20x20.svg", "/mappedFromDrc/Save_20x20.svg"},
        {"/mappedFromDrc/StartPage_20x20.svg", "/mappedFromDrc/Boligmappa_20x20.svg"},
        {"/mappedFromDrc/Component(MountedInside)_20x20.svg",
         "/mappedFromDrc/Components_20x20.svg"},
        {"/mappedFromDrc/CopyObject(s)byFreeReferencePoint_20x20.svg",
         "/mappedFromDrc/Copy_20x20.svg"},
        {"/mappedFromDrc/ZoomAssumedExtent_20x20.svg",
         "/mappedFromDrc/ZoomToExtentOfDrawing_20x20.svg"},
        // fire, heat and cold: safety dampers, coils of each medium, heaters beside their plain kin
        {"/IFC/IfcDamperTypeEnum.FIREDAMPER_20x20.svg", "/IFC/IfcDamper_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.SMOKEDAMPER_20x20.svg", "/IFC/IfcDamper_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.FIRESMOKEDAMPER_20x20.svg", "/IFC/IfcDamper_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.FIREDAMPER_20x20.svg",
         "/IFC/IfcDamperTypeEnum.SMOKEDAMPER_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.FIREDAMPER_20x20.svg",
         "/IFC/IfcDamperTypeEnum.FIRESMOKEDAMPER_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.SMOKEDAMPER_20x20.svg",
         "/IFC/IfcDamperTypeEnum.FIRESMOKEDAMPER_20x20.svg"},
        {"/IFC/IfcDamperTypeEnum.FIREDAMPER_16x16.svg", "/IFC/IfcDamper_16x16.svg"},
        {"/IFC/IfcDamperTypeEnum.FIREDAMPER_16x16.svg",
         "/IFC/IfcDamperTypeEnum.SMOKEDAMPER_16x16.svg"},
        {"/IFC/IfcDamperTypeEnum.SMOKEDAMPER_16x16.svg",
         "/IFC/IfcDamperTypeEnum.FIRESMOKEDAMPER_16x16.svg"},
        {"/mappedFromDrc/CoolingCoil_20x20.svg", "/IFC/IfcDamper_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.WATERHEATINGCOIL_20x20.svg", "/mappedFromDrc/HeatingCoil_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.WATERCOOLINGCOIL_20x20.svg", "/mappedFromDrc/CoolingCoil_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.WATERHEATINGCOIL_20x20.svg",
         "/IFC/IfcCoilTypeEnum.WATERCOOLINGCOIL_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.ELECTRICHEATINGCOIL_20x20.svg",
         "/mappedFromDrc/HeatingCoil_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.ELECTRICHEATINGCOIL_20x20.svg",
         "/IFC/IfcCoilTypeEnum.WATERHEATINGCOIL_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.DXCOOLINGCOIL_20x20.svg", "/mappedFromDrc/CoolingCoil_20x20.svg"},
        {"/IFC/IfcCoilTypeEnum.DXCOOLINGCOIL_20x20.svg",
         "/IFC/IfcCoilTypeEnum.WATERCOOLINGCOIL_20x20.svg"},
        {"/mappedFromDrc/HeatExchanger_20x20.svg", "/IFC/IfcAirToAirHeatRecovery_20x20.svg"},
        {"/mappedFromDrc/IfcHeatExchanger_16x16.svg", "/IFC/IfcAirToAirHeatRecovery_16x16.svg"},
        {"/IFC/IfcTankTypeEnum.WATERHEATER_20x20.svg",
         "/IFC/IfcElectricApplianceTypeEnum.FREESTANDINGWATERHEATER_20x20.svg"},
        {"/IFC/IfcTankTypeEnum.WATERHEATER_20x20.svg", "/IFC/IfcBoiler_20x20.svg"},
        {"/mappedFromDrc/ElectricalRadiator_20x20.svg",
         "/IFC/IfcSpaceHeaterTypeEnum.RADIATOR_20x20.svg"},
        {"/IFC/IfcSpaceHeaterTypeEnum.CONVECTOR.Electrical_20x20.svg",
         "/IFC/IfcSpaceHeaterTypeEnum.CONVECTOR_20x20.svg"},
        {"/IFC/IfcFireSuppressionTerminalTypeEnum.SPRINKLER_20x20.svg",
         "/mappedFromDrc/Sprinkler in pipe_20x20.svg"},
        {"/mappedFromDrc/FurnishingArchitectureFireProtection_20x20.svg",
         "/mappedFromDrc/Fire Extinguishing Dev_20x20.svg"},
        {"/mappedFromDrc/FireBarrier_20x20.svg", "/IFC/IfcWall_20x20.svg"},
        {"/mappedFromDrc/BathShower_20x20.svg", "/mappedFromDrc/Bathtub_20x20.svg"},
        {"/mappedFromDrc/HeatingCoolingSystem_20x20.svg",
         "/mappedFromDrc/HeatingCoolingSystemInvalid_20x20.svg"},
        {"/mappedFromDrc/ElectricConsumer_20x20.svg", "/mappedFromDrc/EndWithLoadObject_20x20.svg"},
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
    // Goes on after a pair that looks alike, so one run reports all such pairs, but stops at the
    // first path that does not exist.
    for (const auto& pair : pairs) {
        // Names both files in any failure of this round, including the existence checks, which by
        // themselves show only an expression.
        SCOPED_TRACE(std::string(pair.first) + " and " + pair.second);
        // A path that names no file would compare an empty picture and pass.
        ASSERT_TRUE(QFile::exists(QStringLiteral(":") + pair.first));
        // Both sides need the check. One missing file leaves a blank picture that differs from
        // nearly any drawing, and two missing files would fail as look-alikes and send the reader
        // after the wrong cause.
        ASSERT_TRUE(QFile::exists(QStringLiteral(":") + pair.second));
        // Each pair is drawn afresh, with nothing kept between rounds, so rows can be added,
        // removed or reordered without touching one another.
        EXPECT_FALSE(lookAlike(pictureOf(pair.first, toolbarImage(pair.first)),
                               pictureOf(pair.second, toolbarImage(pair.second))));
    }
}
