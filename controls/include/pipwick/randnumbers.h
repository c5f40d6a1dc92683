// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The random-number service.
#pragma once

#include <pipwick/control.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <span>

namespace pipwick {

/// The random-number service, packaged as a control so a host window can
/// place it: integers in a range, arrays of distinct integers, shuffles,
/// free values and divisors, all drawn from the one shared generator
/// (random.h). It is invisible at run time and shows a fixed 32 × 32 picture
/// while a form editor designs it (designMode()); it always keeps itself
/// 480 × 480 twips. Creation name "Pipwick.RandNumbers".
///
/// @image html randnumbers.png "Its picture in a form editor"
///
/// @code
/// pipwick::RandNumbers numbers;
/// std::array<std::int16_t, 5> deal{};
/// numbers.RandArray(deal, 5, 1, 9);      // five distinct numbers from 1 to 9
/// const std::int16_t die = numbers.RandInt(1, 6);
/// @endcode
///
/// The arrays belong to the caller; elements are addressed from 0 and an
/// index past the span's end throws std::out_of_range at that element, after
/// the earlier elements were written.
class PIPWICK_EXPORT RandNumbers : public Control
{
    Q_OBJECT

public:
    /// Hidden until a host marks it as designed.
    explicit RandNumbers(QWidget* parent = nullptr);
    ~RandNumbers() override;

    /// A random integer from @p low to @p high inclusive; @p low when they
    /// are equal and 0 when @p high < @p low, both without drawing.
    Q_INVOKABLE std::int16_t RandInt(std::int16_t low, std::int16_t high);
    /// Fills elements 0 .. @p num_in_array − 1 with distinct random integers
    /// from @p low to @p high and returns true; when the range is too small
    /// it sets them to 0 and returns false.
    Q_INVOKABLE bool RandArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                               std::int16_t low, std::int16_t high);
    /// Permutes the first @p num_in_array elements in place.
    Q_INVOKABLE void ShuffleArray(std::span<std::int16_t> this_array, std::int16_t num_in_array);
    /// Writes to @p rand_int a random integer from @p low to @p high that is
    /// not among the first @p num_in_array elements and returns true; writes
    /// 0 and returns false when there is none (or when @p high ≤ @p low).
    Q_INVOKABLE bool RandNotInArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                                    std::int16_t low, std::int16_t high, std::int16_t& rand_int);
    /// Writes the divisors of @p the_number in increasing order from index
    /// 0, at most @p num_in_array − 1 of them, and returns how many.
    Q_INVOKABLE std::int16_t Factors(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                                     std::int16_t the_number);

    /// Reseeds the shared generator: every load of a host window starts a
    /// new sequence. There is nothing to read.
    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    /// Keeps the control 480 × 480 twips whatever size the host asked for.
    void UserControl_Resize() override;

    /// The control's fixed size in twips, that of its picture.
    static constexpr double SizeTwips = 480.0;

    /// 32 × 32 pixels, the picture's size.
    QSize sizeHint() const override;
    /// The same: the control never changes its size.
    QSize minimumSizeHint() const override;

protected:
    /// Draws the design-time picture, and nothing at run time.
    void paintEvent(QPaintEvent* event) override;
    void designModeChanged() override;
    const QLoggingCategory& loggingCategory() const override;
};

} // namespace pipwick
