// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help menu: the directions and the About box.
#include <game/mainwindow.h>

#include <game/aboutdialog.h>
#include <game/helpwindow.h>

namespace tallyhop {

void MainWindow::mnuDirections_Click()
{
    // One help window per play window: asking again brings it back to the top
    // of the directions.
    auto* help = findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new HelpWindow(this);
    help->showContents(helpFilePath());
}

void MainWindow::mnuAbout_Click()
{
    AboutDialog about(this);
    about.exec();
}

} // namespace tallyhop
