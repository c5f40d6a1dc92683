#include <pipwick/ctile.h>
namespace pipwick {
class CTile::Private {};
CTile::CTile(QWidget* parent) : Control(parent), d(new Private) {}
CTile::~CTile() { delete d; }
QVariant CTile::Symbol() const { return {}; }
void CTile::setSymbol(const QVariant&) {}
QVariant CTile::ID() const { return {}; }
void CTile::setID(const QVariant&) {}
draw_state_t CTile::DrawState() const { return tile_hide; }
void CTile::setDrawState(draw_state_t) {}
bool CTile::InPlay() const { return true; }
void CTile::setInPlay(bool) {}
QVariant CTile::Op1() const { return {}; }
void CTile::setOp1(const QVariant&) {}
QVariant CTile::Op2() const { return {}; }
void CTile::setOp2(const QVariant&) {}
QVariant CTile::Operator() const { return {}; }
void CTile::setOperator(const QVariant&) {}
void CTile::DrawEquation() {}
QVariant CTile::MathAnswer() const { return {}; }
void CTile::setMathAnswer(const QVariant&) {}
color_t CTile::FrontColor() const { return BrightWhite; }
void CTile::setFrontColor(color_t) {}
color_t CTile::BackColor() const { return Blue; }
void CTile::setBackColor(color_t) {}
void CTile::FlashTile() {}
std::int32_t CTile::ForeColor() const { return 0; }
void CTile::setForeColor(std::int32_t) {}
void CTile::UserControl_InitProperties() {}
void CTile::UserControl_ReadProperties(const PropertyBag&) {}
void CTile::UserControl_WriteProperties(PropertyBag&) {}
void CTile::UserControl_Resize() {}
}
