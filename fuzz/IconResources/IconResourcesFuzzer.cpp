// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Feeds arbitrary names, sizes and flags to the public operations of IconResources, with an
// occasional reset. Besides the sanitizers it checks what must hold for any input: no operation
// reports a broken expectation, an exported image has the requested size, a size beyond the
// bitmap limit is refused (so it never allocates), and identifiers from before a reset find
// nothing. Anything else aborts.

#include "Base/Assert/Assert.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using tarn::Guid;
using tarn::assert::Assert;
using tarn::assert::AssertInfo;
using tarn::platform::qt::IconResources;

namespace {

// Decodes the fuzzer's bytes into a short run of service calls and aborts through require when a
// result breaks a rule. LLVMFuzzerInitialize sets up the QApplication and a handler that turns a
// report into an abort; after that each input goes through runOperations. Its loop draws names and
// sizes from consumeName and consumeSize, and keeps the identifiers it is given so that later
// steps can look them up, both before and after a reset. The instance is reset at both ends of a
// run, so that inputs do not build on each other.
void require(bool held, const char* what)
{
    if (!held) {
        std::fprintf(stderr, "IconResourcesFuzzer: %s\n", what);
        std::abort();
    }
}

// Names the collection holds, of each kind, and a few that it does not.
const std::array<const char*, 12> knownNames = {"/misc/Lock_16x16.svg",
                                                "/misc/RightArrow_6x9.svg",
                                                "/misc/Drag_18x18.svg",
                                                "/misc/WispSignedInStatusBar_Win_120x16.svg",
                                                "/TrackerDialog/Angle.svg",
                                                "/misc/star.png",
                                                "/misc/clear-view-selections.png",
                                                "/misc/TARN.ICO",
                                                "/misc/CURS_ORB.CUR",
                                                "/misc",
                                                "",
                                                "/misc/Missing.svg"};

// Sizes whose pixel count passes the bitmap limit, some of them overflowing 32-bit products.
const std::array<std::pair<int, int>, 10> oversized = {{{23171, 23171},
                                                        {46341, 46341},
                                                        {536870912, 1},
                                                        {1, 536870912},
                                                        {INT_MAX, 2},
                                                        {INT_MAX, INT_MAX},
                                                        {65536, 8192},
                                                        {INT_MIN + 1, INT_MAX},
                                                        {-1, INT_MIN},
                                                        {INT_MIN, INT_MIN}}};

// Bounds the sizes drawn as fitting: 2048 x 2048 at four bytes a pixel is 16 MiB, which keeps a
// granted export cheap.
constexpr int largestSide = 2048;
// An upper bound on the steps of one input; the loop stops sooner when the bytes run out.
constexpr int maxOperations = 24;

// Gives either up to 96 arbitrary bytes or an entry of knownNames, which may be altered a little
// so that it nearly matches.
std::string consumeName(FuzzedDataProvider& input)
{
    if (input.ConsumeBool()) {
        return input.ConsumeRandomLengthString(96);
    }
    std::string name =
        knownNames[input.ConsumeIntegralInRange<std::size_t>(0, knownNames.size() - 1)];
    // Two of the four draws leave the name as it is. The ':' makes it look like a Qt resource
    // path, and the '\0' makes the string one byte longer, a difference that is lost wherever the
    // name is handled as a C string.
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return ':' + name;
    case 1:
        return name + '\0';
    default:
        return name;
    }
}

// `fits` is the expectation that goes with the size: false demands a refusal, true permits an
// image without demanding one.
struct Size {
    int width;
    int height;
    bool fits;
};

// Two of the eight draws aim past the bitmap limit. The other six take sides from -4 to 2048, so
// that zero and negative sides turn up among ordinary ones.
Size consumeSize(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: {
        const auto& [width, height] =
            oversized[input.ConsumeIntegralInRange<std::size_t>(0, oversized.size() - 1)];
        return {width, height, false};
    }
    case 1: {
        // Just past the limit for some width: the smallest heights that no longer fit, and more.
        const int width = input.ConsumeIntegralInRange(1, INT_MAX);
        // INT32_MAX / 4 is 536870911, the most four-byte pixels whose byte count fits a signed
        // 32-bit number. Dividing by the width and adding one gives the first height beyond that:
        // width 65536 gives 8191 + 1 = 8192, and 65536 x 8192 is 536870912 pixels, one too many.
        const int lowest = static_cast<int>((INT32_MAX / 4) / width + 1);
        const int height =
            input.ConsumeIntegralInRange(lowest, lowest < INT_MAX - 2 ? lowest + 2 : INT_MAX);
        return {width, height, false};
    }
    default: {
        const int width = input.ConsumeIntegralInRange(-4, largestSide);
        const int height = input.ConsumeIntegralInRange(-4, largestSide);
        // Only a side below 1 can rule a size out here, since even 2048 x 2048 is 4194304 pixels,
        // far below the limit.
        return {width, height, width >= 1 && height >= 1};
    }
    }
}

// A fitting size may still give nothing: an icon asked for a size much thinner than its own
// proportions has no pixmap to give.
void exportAndCheck(std::unique_ptr<tarn::Image> image, const Size& size)
{
    if (!size.fits) {
        require(!image, "an unfitting size gave an image");
        return;
    }
    // A null image passes, and the test for it comes first so that it is not dereferenced.
    require(!image || (image->iWidth() == size.width && image->iHeight() == size.height),
            "the image is not of the requested size");
}

// Each step draws an operation number and then its arguments, so the same bytes replay the same
// calls. `current` holds the identifiers obtained since the last reset, `stale` those from before
// it.
void runOperations(FuzzedDataProvider& input)
{
    IconResources::resetInstance();
    std::vector<Guid> current;
    std::vector<Guid> stale;
    for (int step = 0; step < maxOperations && input.remaining_bytes() > 0; ++step) {
        // Fetched anew in each step, because the step before may have reset the instance.
        IconResources& service = IconResources::instance();
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            // No answer is expected for an arbitrary name, so this step can fail only by a report,
            // a crash or a sanitizer finding.
            service.existsIcon(consumeName(input));
            break;
        case 1:
            // This holds for names outside the collection too: "/misc/Missing.svg" must also give
            // an icon that is not null.
            require(!service.getQIcon(consumeName(input)).isNull(), "getQIcon gave a null icon");
            break;
        case 2: {
            const std::string name = consumeName(input);
            const Guid id = service.getImageId(name);
            // With no reset between the two calls the identifier must stay the same, even if it is
            // null. Null ones are not kept for the lookups of step 4.
            require(service.getImageId(name) == id, "a second load gave another identifier");
            if (!id.isNull()) {
                current.push_back(id);
            }
            break;
        }
        case 3: {
            // Name and size are drawn in statements of their own: C++ leaves the evaluation order
            // of arguments open, so drawing them inside the call could decode the same bytes
            // differently from one compiler to another.
            const std::string name = consumeName(input);
            const Size size = consumeSize(input);
            exportAndCheck(service.getTarnImage(name, size.width, size.height, input.ConsumeBool()),
                           size);
            break;
        }
        case 4: {
            const Size size = consumeSize(input);
            const bool useCache = input.ConsumeBool();
            // For an empty list size() - 1 would wrap round to the largest size_t, and the index
            // drawn would lie outside the list.
            if (!current.empty()) {
                const Guid& id =
                    current[input.ConsumeIntegralInRange<std::size_t>(0, current.size() - 1)];
                exportAndCheck(service.getTarnImageFromId(id, size.width, size.height, useCache),
                               size);
            }
            if (!stale.empty()) {
                const Guid& id =
                    stale[input.ConsumeIntegralInRange<std::size_t>(0, stale.size() - 1)];
                // A stale identifier must find nothing even at a fitting size, so exportAndCheck,
                // which lets an image through, would ask too little here.
                require(!service.getTarnImageFromId(id, size.width, size.height, useCache),
                        "an identifier from before the reset found an image");
            }
            break;
        }
        case 5: {
            // ConsumeData copies no more than the input has left, so the zeros set here fill the
            // rest when it runs short.
            Guid::Bytes bytes{};
            input.ConsumeData(bytes.data(), bytes.size());
            const Size size = consumeSize(input);
            service.getTarnImageFromId(Guid(bytes), size.width, size.height, input.ConsumeBool());
            break;
        }
        case 6: {
            const double ratio = service.getAspectRatio(consumeName(input));
            // Zero passes, while isfinite turns away NaN and the infinity that dividing by a zero
            // height would give.
            require(std::isfinite(ratio) && ratio >= 0.0, "the aspect ratio is not a finite ratio");
            break;
        }
        case 7:
            // The second draw lets one in four of these steps reset, so that `current` has time to
            // fill up between resets.
            if (input.ConsumeIntegralInRange(0, 3) == 0) {
                IconResources::resetInstance();
                // Whatever was in `current` now predates the reset, so it changes lists, and step
                // 4 demands from here on that it find nothing.
                stale.insert(stale.end(), current.begin(), current.end());
                current.clear();
            }
            break;
        }
    }
    IconResources::resetInstance();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept; "offscreen" needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Static, so that it outlives this function and serves the inputs that follow.
    static QApplication application(*argc, *argv);
    // No public operation may report; the records themselves would only fill the log.
    Assert::setEnabled(true);
    // Both texts are printed by length, so they need not end in a NUL; the precision of "%.*s"
    // must be an int, hence the casts.
    Assert::setHandler([](const AssertInfo& info) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(info.function.size()),
                     info.function.data(), static_cast<int>(info.message.size()),
                     info.message.data());
        require(false, "a public operation reported a broken expectation");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    runOperations(input);
    // Returning 0 lets libFuzzer keep the input in its corpus.
    return 0;
}
