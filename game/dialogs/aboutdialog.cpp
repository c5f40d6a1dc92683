// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box.
#include <game/aboutdialog.h>
#include <game/fonts.h>

#include <game/buildconfig.h>
#include <game/pictures.h>
#include <game/readertree.h>

#include <pipwick/twips.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tallyhop {

QString versionLine()
{
    //: %1 is the release number, such as 1.0.0. The splash gives this line little room.
    return AboutDialog::tr("v%1").arg(QLatin1String(buildconfig::version));
}

QString creditsLine()
{
    //: The splash gives this line little room.
    return AboutDialog::tr("© Tallyhop team");
}

namespace {

// Our own pictures of the usual sizes up to largest, read only when a size is
// asked for, and the scalable one beyond them.
QIcon ownIconUpTo(int largest)
{
    QList<int> sizes;
    for (int side : {16, 32, 48, 64, 128, 256})
        if (side <= largest)
            sizes.append(side);
    return pictureIcon(QStringLiteral(":/icons/tallyhop-%1.png"), sizes,
                       QStringLiteral(":/icons/tallyhop.svg"));
}

} // namespace

QIcon ownProgramIcon()
{
    return ownIconUpTo(256);
}

QIcon programWindowIcon()
{
    // The largest picture alone has three times the pixels of all the others,
    // each read, converted and sent to the window system as the window is made.
    return ownIconUpTo(128);
}

QIcon themedProgramIcon()
{
    // An icon theme of the user's may draw the game's icon in its own style.
    // It is looked for where themes keep application icons, file by file:
    // asking the theme by name reads its whole index and its parents' first,
    // a sixth of all the work of a start. The hicolor theme holds our own
    // pictures, which are built in.
    const QString theme = QIcon::themeName();
    QIcon themed;
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        return themed;
    for (const QString& base : QIcon::themeSearchPaths()) {
        const QDir dir(base + QLatin1Char('/') + theme);
        if (!dir.exists())
            continue;
        for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256, 512}) {
            for (const QString& folder :
                 {QStringLiteral("%1x%1/apps"), QStringLiteral("apps/%1")}) {
                const QString path =
                    dir.filePath(folder.arg(size) + QStringLiteral("/tallyhop.png"));
                if (QFileInfo::exists(path))
                    themed.addFile(path, QSize(size, size));
            }
        }
        const QString scalable = dir.filePath(QStringLiteral("scalable/apps/tallyhop.svg"));
        if (QFileInfo::exists(scalable))
            themed.addFile(scalable);
    }
    return themed;
}

QIcon programIcon()
{
    const QIcon themed = themedProgramIcon();
    return themed.isNull() ? ownProgramIcon() : themed;
}

QFont dialogFont()
{
    return sansSerifFont(8);
}

void widenToFit(QLabel* label)
{
    const double needed = (label->fontMetrics().horizontalAdvance(label->text()) +
                           2 * (label->margin() + label->frameWidth())) *
                          pipwick::TwipsPerPixel;
    QRectF place = pipwick::geometry(label);
    if (needed <= place.width())
        return;
    const double room =
        label->parentWidget() ? pipwick::geometry(label->parentWidget()).width() : needed;
    const double width = std::min(needed, room);
    const double left = std::clamp(place.center().x() - width / 2, 0.0, room - width);
    place.setLeft(left);
    place.setWidth(width);
    pipwick::setGeometry(label, place);
}

namespace {

QLabel* centredLabel(QWidget* parent, const QString& objectName, const QRectF& twips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    pipwick::setGeometry(label, twips);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The line between the texts only draws: a reader has nothing to meet there.
    readertree::setRole(this, QAccessible::Dialog);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(dialogFont());
    setFixedSize(pipwick::pixelRect(QRectF(0, 0, 4596, 2124)).size());

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QRect iconBox = pipwick::pixelRect(QRectF(360, 240, 384, 384));
    picIcon->setGeometry(iconBox);
    picIcon->setPixmap(programIcon().pixmap(iconBox.size()));
    // A picture read out as what it is, not as a nameless image.
    picIcon->setAccessibleName(tr("Tallyhop icon"));

    lblTitle = centredLabel(this, QStringLiteral("lblTitle"), QRectF(1344, 120, 2160, 408));
    QFont titleFont(QStringLiteral("Courier New"), 18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = centredLabel(this, QStringLiteral("lblVersion"), QRectF(1785, 600, 1365, 240));

    linSeparator = new QFrame(this);
    linSeparator->setObjectName(QStringLiteral("linSeparator"));
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Sunken);
    readertree::leaveOut(linSeparator);
    // The line runs along y = 960; the sunken pair of pixels sits on it.
    pipwick::setGeometry(linSeparator, QRectF(120, 960, 4320, 30));

    lblCredits = centredLabel(this, QStringLiteral("lblCredits"), QRectF(1140, 1200, 2376, 192));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    pipwick::setGeometry(cmdOK, QRectF(1680, 1680, 1260, 345));
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);

    Form_Load();
}

void AboutDialog::Form_Load()
{
    setWindowTitle(tr("About Tallyhop"));
    lblTitle->setText(QStringLiteral("Tallyhop"));
    lblVersion->setText(versionLine());
    lblCredits->setText(creditsLine());
    for (QLabel* line : {lblTitle, lblVersion, lblCredits})
        widenToFit(line);
}

void AboutDialog::cmdOK_Click()
{
    accept();
}

} // namespace tallyhop
