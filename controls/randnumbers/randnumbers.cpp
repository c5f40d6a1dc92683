// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The random-number control: whole numbers, arrays, shuffles and factors drawn
// from the shared generator, and its design-time picture.

#include <pipwick/palette.h>
#include <pipwick/randnumbers.h>
#include <pipwick/random.h>
#include <pipwick/twips.h>

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pipwick {

namespace {
Q_LOGGING_CATEGORY(lcRandNumbers, "pipwick.randnumbers", QtWarningMsg)
} // namespace

namespace {

// The caller's array is addressed like the platform's arrays: an index past
// the end is a subscript error at that element, nothing is silently skipped.
std::int16_t& element(std::span<std::int16_t> array, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        throw std::out_of_range("subscript out of range: element " + std::to_string(index) +
                                " of an array of " + std::to_string(array.size()));
    return array[static_cast<std::size_t>(index)];
}

// True when v is not among elements 0 .. count - 1. The scan must run to its
// very end (position == count), so a negative count never finds a free value.
bool isFree(std::span<std::int16_t> array, std::int32_t count, std::int32_t v)
{
    std::int32_t k = 0;
    for (; k <= count - 1; ++k)
        if (element(array, k) == v)
            break;
    return k == count;
}

// 5 × 7 digit glyphs, one row per string, for the picture shown while designed.
constexpr std::array<std::array<const char*, 7>, 10> kDigits{{
    {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
}};

void drawDigits(QImage& image, const char* digits, int top)
{
    int left = 3;
    for (const char* c = digits; *c; ++c, left += 7) {
        const auto& glyph = kDigits[static_cast<std::size_t>(*c - '0')];
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (glyph[static_cast<std::size_t>(y)][x] == '1')
                    image.setPixel(left + x, top + y, Black);
    }
}

// The control's 32 × 32, 16-colour picture: two rows of black digits on light
// cyan with a red square in the middle. Drawn once, from the palette.
const QImage& picture()
{
    static const QImage image = [] {
        QImage img(32, 32, QImage::Format_Indexed8);
        img.setColorCount(PaletteSize);
        for (int i = 0; i < PaletteSize; ++i)
            img.setColor(i, paletteColor(i).rgb());
        img.fill(static_cast<uint>(LightCyan));
        drawDigits(img, "4821", 2);
        drawDigits(img, "7390", 23);
        for (int y = 11; y <= 20; ++y)
            for (int x = 11; x <= 20; ++x)
                img.setPixel(x, y, Red);
        return img;
    }();
    return image;
}

} // namespace

RandNumbers::RandNumbers(QWidget* parent) : Control(parent)
{
    // Hosts show this control only while a window is designed.
    hide();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pipwick::setGeometry(this, QRectF(0, 0, SizeTwips, SizeTwips));
}

RandNumbers::~RandNumbers() = default;

std::int16_t RandNumbers::RandInt(std::int16_t low, std::int16_t high)
{
    if (high < low)
        return 0;
    if (high == low)
        return low;
    const float r = random::next();
    // 32 bits: the full 16-bit range holds 65536 values.
    const std::int32_t n = std::int32_t{high} - std::int32_t{low} + 1;
    return static_cast<std::int16_t>(
        std::floor(static_cast<double>(n) * static_cast<double>(r) + static_cast<double>(low)));
}

bool RandNumbers::RandArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                            std::int16_t low, std::int16_t high)
{
    const std::int32_t count = num_in_array;
    if (!(std::int32_t{high} + 1 - std::int32_t{low} >= count && high >= low)) {
        for (std::int32_t i = 0; i <= count - 1; ++i)
            element(this_array, i) = 0;
        return false;
    }
    // Rejection: a duplicate is redrawn at the same index. It always ends,
    // since the range was just shown to hold enough values.
    for (std::int32_t i = 0; i <= count - 1; ++i) {
        const std::int16_t v = RandInt(low, high);
        element(this_array, i) = v;
        for (std::int32_t k = 0; k <= i - 1; ++k) {
            if (element(this_array, k) == element(this_array, i)) {
                --i;
                break;
            }
        }
    }
    return true;
}

void RandNumbers::ShuffleArray(std::span<std::int16_t> this_array, std::int16_t num_in_array)
{
    const std::int32_t count = num_in_array;
    for (std::int32_t i = 0; i <= count - 1; ++i) {
        const std::int32_t j = RandInt(0, static_cast<std::int16_t>(count - 1));
        std::int16_t& a = element(this_array, i);
        std::int16_t& b = element(this_array, j);
        std::swap(a, b);
    }
}

bool RandNumbers::RandNotInArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                                 std::int16_t low, std::int16_t high, std::int16_t& rand_int)
{
    if (high <= low) {
        rand_int = 0;
        return false;
    }
    bool anyFree = false;
    for (std::int32_t v = low; v <= high && !anyFree; ++v)
        anyFree = isFree(this_array, num_in_array, v);
    if (!anyFree) {
        rand_int = 0;
        return false;
    }
    // The free value above only proves one exists; drawing until a free one
    // comes up keeps every free value equally likely.
    std::int16_t v = 0;
    do {
        v = RandInt(low, high);
    } while (!isFree(this_array, num_in_array, v));
    rand_int = v;
    return true;
}

std::int16_t RandNumbers::Factors(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                                  std::int16_t the_number)
{
    std::int32_t j = 0;
    // 32 bits, so that counting up to 32767 cannot overflow.
    for (std::int32_t i = 1; i <= the_number; ++i) {
        if (the_number % i == 0) {
            element(this_array, j) = static_cast<std::int16_t>(i);
            ++j;
        }
        if (j == std::int32_t{num_in_array} - 1)
            break;
    }
    return static_cast<std::int16_t>(j);
}

void RandNumbers::UserControl_ReadProperties(const PropertyBag&)
{
    // Nothing is saved; every load of the host window starts a new sequence.
    random::reseedFromTimeOfDay();
}

void RandNumbers::UserControl_Resize()
{
    pipwick::setHeight(this, SizeTwips);
    pipwick::setWidth(this, SizeTwips);
}

void RandNumbers::paintEvent(QPaintEvent*)
{
    if (!designMode())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture());
}

void RandNumbers::designModeChanged()
{
    setVisible(designMode());
}

QSize RandNumbers::sizeHint() const
{
    return pixelRect(QRectF(0, 0, SizeTwips, SizeTwips)).size();
}

QSize RandNumbers::minimumSizeHint() const
{
    return sizeHint();
}

const QLoggingCategory& RandNumbers::loggingCategory() const
{
    return lcRandNumbers();
}

} // namespace pipwick
