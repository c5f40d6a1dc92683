// The Help menu: the directions and the About box.
#include <game/mainwindow.h>

namespace tallyhop {

void MainWindow::mnuDirections_Click() {}

void MainWindow::mnuAbout_Click() {}

} // namespace tallyhop
