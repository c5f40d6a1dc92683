// The About box.
#include <game/aboutdialog.h>

#include <game/buildconfig.h>
#include <game/pictures.h>

#include <pipwick/twips.h>

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tallyhop {

// Builds a modal About box of fixed size, taking its version, credits, icon and font from small
// free functions. The constructor creates the child widgets and places them in twips, then calls
// Form_Load to fill in the caption and texts. The OK button ends the dialog through cmdOK_Click.
QString versionLine()
{
    return QStringLiteral("v") + QLatin1String(buildconfig::version);
}

QString creditsLine()
{
    return QStringLiteral("\u00A9 Tallyhop team");
}

QIcon programIcon()
{
    return pictureIcon(QStringLiteral(":/icons/tallyhop-%1.png"), {16, 32, 48, 64, 128, 256});
}

QFont dialogFont()
{
    // The substitution holds for the whole application and is used where the first family is not
    // installed; repeated calls add no duplicate.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

namespace {

QLabel* centredLabel(QWidget* parent, const QString& objectName, const QRectF& twips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    // Shows the text as it stands, so a "<" or "&lt;" is never read as markup.
    label->setTextFormat(Qt::PlainText);
    pipwick::setGeometry(label, twips);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(dialogFont());
    setFixedSize(pipwick::pixelRect(QRectF(0, 0, 4596, 2124)).size());

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QRect iconBox = pipwick::pixelRect(QRectF(360, 240, 384, 384));
    picIcon->setGeometry(iconBox);
    // QIcon may return a smaller pixmap than asked for; the label then shows it unstretched.
    picIcon->setPixmap(programIcon().pixmap(iconBox.size()));

    lblTitle = centredLabel(this, QStringLiteral("lblTitle"), QRectF(1344, 120, 2160, 408));
    QFont titleFont(QStringLiteral("Courier New"), 18);
    titleFont.setBold(true);
    // A font of its own keeps the title from inheriting the dialog's 8-point one.
    lblTitle->setFont(titleFont);

    lblVersion = centredLabel(this, QStringLiteral("lblVersion"), QRectF(1785, 600, 1365, 240));

    linSeparator = new QFrame(this);
    linSeparator->setObjectName(QStringLiteral("linSeparator"));
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Sunken);
    // The line runs along y = 960; the sunken pair of pixels sits on it.
    pipwick::setGeometry(linSeparator, QRectF(120, 960, 4320, 30));

    lblCredits = centredLabel(this, QStringLiteral("lblCredits"), QRectF(1140, 1200, 2376, 192));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    pipwick::setGeometry(cmdOK, QRectF(1680, 1680, 1260, 345));
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);

    // Must come after the labels are created, since it writes through their pointers.
    Form_Load();
}

void AboutDialog::Form_Load()
{
    setWindowTitle(QStringLiteral("About Tallyhop"));
    lblTitle->setText(QStringLiteral("Tallyhop"));
    lblVersion->setText(versionLine());
    lblCredits->setText(creditsLine());
}

// Closes with the result Accepted, whereas Escape or the caption's close button gives Rejected.
void AboutDialog::cmdOK_Click()
{
    accept();
}

} // namespace tallyhop
