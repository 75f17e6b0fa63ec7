// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconServiceTest.h"
#include "LogRecorder.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using tarn::platform::qt::IconResources;
using tarn::test::IconServiceTest;
using tarn::test::LoggedMessage;
using tarn::test::LogRecorder;

namespace {

// The info messages of the library's category while it lives, with that level on or off.
class InfoMessages {
public:
    // The off case writes an explicit false rule instead of leaving the level alone, so the
    // outcome does not hang on the level's default.
    explicit InfoMessages(bool on)
        : m_log(on ? QStringLiteral("tarn.iconresources.info=true")
                   : QStringLiteral("tarn.iconresources.info=false"))
    {
    }

    // Messages of other levels are dropped here and are gone for later calls too. The tests count
    // on a call starting where the previous one stopped: after a reset they expect just the one
    // new message.
    std::vector<std::string> take()
    {
        std::vector<std::string> texts;
        // The list is a temporary that lives as long as the loop, so the texts can be moved out of
        // it.
        for (LoggedMessage& message : m_log.take()) {
            if (message.type == QtInfoMsg) {
                texts.push_back(std::move(message.text));
            }
        }
        return texts;
    }

private:
    LogRecorder m_log;
};

// 401 bytes with the slash, which is the length the expected message has to state.
const std::string longName = "/" + std::string(400, 'a');
// The slash and 198 letters fill 199 bytes, the two-byte character takes bytes 200 and 201, and 99
// more letters make 300. A cut after 200 bytes would therefore split the character.
const std::string longNameWithCharacterAtTheCut =
    "/" + std::string(198, 'a') + "\xc3\xa9" + std::string(99, 'b');

struct FallbackCase {
    const char* name;
    // A view carries its length, so a name may contain a zero byte; such a row passes the length
    // itself, 13 for "/misc/a\0b.svg".
    std::string_view icon;
    // The whole text of the message. Mostly a raw string, in which \n stands for a backslash and
    // an n, just as the escaped name is logged.
    std::string said;
};

// The rows view longName and its neighbour, so those strings have to be defined above: objects of
// one source are initialised from top to bottom. The C1 row splits its literal because a hex
// escape takes in every hex digit that follows, and "\x9b2J" would swallow the 2. That control
// character is valid UTF-8 and is still written as bytes, unlike the letters in the row that is
// kept.
const FallbackCase fallbackCases[] = {
    {"NotInTheCollection", "/misc/NoSuch.svg",
     R"(Icon "/misc/NoSuch.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"LeadingColonKept", ":/misc/NoSuch.svg",
     R"(Icon ":/misc/NoSuch.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"Empty", "", R"(Icon "" is empty: the critical icon stands in for it.)"},
    {"Directory", "/misc",
     R"(Icon "/misc" cannot be read as an icon: the critical icon stands in for it.)"},
    {"BrokenDrawing", "/service/broken.svg",
     R"(Icon "/service/broken.svg" cannot be read as an icon: the critical icon stands in for it.)"},
    {"BrokenBitmap", "/service/broken.png",
     R"(Icon "/service/broken.png" cannot be read as an icon: the critical icon stands in for it.)"},
    // A name from outside the program can neither forge a log line nor drive the terminal.
    {"LineFeedEscaped", "/misc/a\nb.svg",
     R"(Icon "/misc/a\nb.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"EscapeSequenceEscaped", "/misc/\x1b[31mred.svg",
     R"(Icon "/misc/\x1b[31mred.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"ZeroByteEscaped", std::string_view("/misc/a\0b.svg", 13),
     R"(Icon "/misc/a\x00b.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"QuoteAndBackslashEscaped", R"(/misc/"q"\.svg)",
     R"(Icon "/misc/\"q\"\\.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"InvalidUtf8AsBytes", "/misc/\xff\xc3(.svg",
     R"(Icon "/misc/\xff\xc3(.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"TruncatedSequenceAsBytes", "/misc/\xe5\x90",
     R"(Icon "/misc/\xe5\x90" is not in the icon collection: the critical icon stands in for it.)"},
    {"C1ControlAsBytes",
     "/misc/\xc2\x9b"
     "2J.svg",
     R"(Icon "/misc/\xc2\x9b2J.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"OverlongFormAsBytes", "/misc/\xc0\xaf.svg",
     R"(Icon "/misc/\xc0\xaf.svg" is not in the icon collection: the critical icon stands in for it.)"},
    {"ValidUtf8Kept", "/misc/Gr\xc3\xb6\xc3\x9f\xe5\x90\x8d.svg",
     "Icon \"/misc/Gr\xc3\xb6\xc3\x9f\xe5\x90\x8d.svg\" is not in the icon collection: the "
     "critical icon stands in for it."},
    {"LongNameCut", longName,
     "Icon \"/" + std::string(199, 'a')
         + "... (401 bytes)\" is not in the icon collection: the critical icon stands in for it."},
    // The cut would fall inside the two bytes of the 'é' after 199 bytes: it comes before it.
    {"CutNotInsideACharacter", longNameWithCharacterAtTheCut,
     "Icon \"/" + std::string(198, 'a')
         + "... (300 bytes)\" is not in the icon collection: the critical icon stands in for it."},
};

class Fallback : public IconServiceTest, public testing::WithParamInterface<FallbackCase> {};

// Toolbars repaint: however often a name is asked for, and through whichever call, it is said
// once per service.
TEST_P(Fallback, IsSaidOncePerNamePerServiceWhileInfoIsOn)
{
    const FallbackCase& row = GetParam();
    // Has to exist before the first request. The message comes once, so a recorder started later
    // would find nothing.
    InfoMessages messages(true);
    // Nine requests through three calls, one message. The export and the ratio reach the same
    // fallback as getQIcon and must share its memory.
    for (int request = 0; request < 3; ++request) {
        service().getQIcon(row.icon);
        service().getTarnImage(row.icon, 16, 16, true);
        service().getAspectRatio(row.icon);
    }
    // Comparing whole lists checks the text and the count together.
    EXPECT_EQ(messages.take(), std::vector<std::string>{row.said});

    // The memory of what was said belongs to the service instance, so the new one speaks again.
    IconResources::resetInstance();
    service().getQIcon(row.icon);
    EXPECT_EQ(messages.take(), std::vector<std::string>{row.said});
}

INSTANTIATE_TEST_SUITE_P(Cases, Fallback, testing::ValuesIn(fallbackCases), tarn::test::RowName());

TEST_F(IconServiceTest, FallbackIsQuietByDefaultAndRemembersNothingThen)
{
    constexpr std::string_view missing = "/misc/NoSuch.svg";
    {
        // The block ends this recorder, and its rule with it, before the one that turns info on is
        // made.
        InfoMessages messages(false);
        service().getQIcon(missing);
        EXPECT_TRUE(messages.take().empty());
    }
    // Had the quiet call been remembered, turning info on would not make it speak.
    InfoMessages messages(true);
    service().getQIcon(missing);
    // One message is expected for the second request, so the switched-off level must not mark the
    // name as said.
    EXPECT_EQ(messages.take().size(), 1u);
}

TEST_F(IconServiceTest, IconsThatLoadAndOtherNamesAreNotSaid)
{
    InfoMessages messages(true);
    service().getQIcon("/misc/Lock_16x16.svg");
    service().getQIcon("/service/drawing_16x16.svg");
    // Says nothing because no icon stands in: a null identifier is the answer. It must not use up
    // the name's one message either, which the request for the same icon below confirms.
    service().getImageId("/misc/NoSuch.svg");
    EXPECT_TRUE(messages.take().empty());
    service().getQIcon("/misc/NoSuch.svg");
    service().getQIcon("/misc/NoSuch2.svg");
    // One for each name that fell back. The memory is kept by name, so the first does not silence
    // the second.
    EXPECT_EQ(messages.take().size(), 2u);
}

} // namespace
