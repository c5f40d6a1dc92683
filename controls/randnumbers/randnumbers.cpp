#include <pipwick/randnumbers.h>
namespace pipwick {
RandNumbers::RandNumbers(QWidget* parent) : Control(parent) {}
RandNumbers::~RandNumbers() = default;
std::int16_t RandNumbers::RandInt(std::int16_t, std::int16_t) { return 0; }
bool RandNumbers::RandArray(std::span<std::int16_t>, std::int16_t, std::int16_t, std::int16_t) { return false; }
void RandNumbers::ShuffleArray(std::span<std::int16_t>, std::int16_t) {}
bool RandNumbers::RandNotInArray(std::span<std::int16_t>, std::int16_t, std::int16_t, std::int16_t, std::int16_t&) { return false; }
std::int16_t RandNumbers::Factors(std::span<std::int16_t>, std::int16_t, std::int16_t) { return 0; }
void RandNumbers::UserControl_ReadProperties(const PropertyBag&) {}
void RandNumbers::UserControl_Resize() {}
void RandNumbers::paintEvent(QPaintEvent*) {}
void RandNumbers::designModeChanged() {}
}
