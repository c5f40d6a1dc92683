// The random-number service: integers in a range, arrays of distinct
// integers, shuffles, free values and divisors, all drawn from the one shared
// generator (random.h). Invisible at run time; a fixed picture while designed.
#pragma once

#include <pipwick/control.h>
#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <span>

namespace pipwick {

class PIPWICK_EXPORT RandNumbers : public Control
{
    Q_OBJECT

public:
    explicit RandNumbers(QWidget* parent = nullptr);
    ~RandNumbers() override;

    // The arrays belong to the caller; elements are addressed from 0 and an
    // index past the span's end throws std::out_of_range at that element,
    // after the earlier elements were written.
    std::int16_t RandInt(std::int16_t low, std::int16_t high);
    bool RandArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                   std::int16_t low, std::int16_t high);
    void ShuffleArray(std::span<std::int16_t> this_array, std::int16_t num_in_array);
    bool RandNotInArray(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                        std::int16_t low, std::int16_t high, std::int16_t& rand_int);
    std::int16_t Factors(std::span<std::int16_t> this_array, std::int16_t num_in_array,
                         std::int16_t the_number);

    void UserControl_ReadProperties(const PropertyBag& PropBag) override;
    void UserControl_Resize() override;

    static constexpr double SizeTwips = 480.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void designModeChanged() override;
};

} // namespace pipwick
