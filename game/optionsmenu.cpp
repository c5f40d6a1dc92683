// The Options menu: the number-of-players and equation-options dialogs.
#include <game/mainwindow.h>

namespace tallyhop {

void MainWindow::mnuNumberOfPlayers_Click() {}

void MainWindow::mnuEquationOptions_Click() {}

} // namespace tallyhop
