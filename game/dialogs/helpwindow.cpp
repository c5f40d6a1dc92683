// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window and the help-file setting.
#include <game/helpwindow.h>

#include <game/buildconfig.h>
#include <game/translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tallyhop {

namespace {

const QString kBuiltInFolder = QStringLiteral(":/help");
const QString kPageName = QStringLiteral("directions");
// The size the page reads best at, where the screen has room for it.
constexpr QSize kPreferredSize(560, 640);

QString& helpFileSetting()
{
    static QString path;
    return path;
}

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

QUrl urlOf(const QString& path)
{
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QString localPathOf(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

// What a link may lead to: another page of the help itself, never anything
// outside the program.
bool isLocalPage(const QUrl& url)
{
    const QString path = localPathOf(url);
    return !path.isEmpty() && isReadableFile(path);
}

// Reads pages and what they show only from the program's own resources and
// local files, never more than HelpWindow::MaxFileSize of one; a page beyond
// that is replaced by a message saying so, anything else beyond it is left out.
class HelpViewer : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = source().resolved(name);
        const QString path = localPathOf(url);
        // isFile() first: opening a named pipe would wait for a writer.
        if (path.isEmpty() || !isReadableFile(path))
            return {};
        QFile file(path);
        if (file.size() <= HelpWindow::MaxFileSize && file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.read(HelpWindow::MaxFileSize + 1);
            if (bytes.size() <= HelpWindow::MaxFileSize)
                return bytes;
        }
        if (type != QTextDocument::HtmlResource)
            return {};
        return HelpWindow::tr("<h2>The directions could not be opened</h2>"
                              "<p>The page <b>%1</b> is larger than %2 MiB, far more than any "
                              "page of the directions, so it has not been read.</p>")
            .arg(QDir::toNativeSeparators(path).toHtmlEscaped(),
                 QLocale().toString(HelpWindow::MaxFileSize / (1024 * 1024)));
    }
};

} // namespace

QString defaultHelpFilePath()
{
    return defaultHelpFilePath(QLocale());
}

QString defaultHelpFilePath(const QLocale& locale)
{
    // The user's languages first (directions_de.html), English last; a page in a
    // better language wins over a better place.
    QStringList names;
    for (const QString& language : translationNames(locale))
        names << kPageName + QLatin1Char('_') + language + QStringLiteral(".html");
    names << kPageName + QStringLiteral(".html");
    // Relative to the program first, so a moved or staged installation finds
    // its own page rather than one installed elsewhere.
    const QDir beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                      QString::fromUtf8(buildconfig::helpDirFromBinDir));
    const QDir installed(QString::fromUtf8(buildconfig::helpDirInstalled));
    const QDir builtIn(kBuiltInFolder);
    for (const QString& name : std::as_const(names)) {
        for (const QDir& folder : {beside, installed}) {
            const QString path = folder.filePath(name);
            if (isReadableFile(path))
                return QDir::cleanPath(path);
        }
        const QString path = builtIn.filePath(name);
        if (isReadableFile(path))
            return path;
    }
    return builtIn.filePath(kPageName + QStringLiteral(".html"));
}

QString helpFilePath()
{
    const QString& path = helpFileSetting();
    return path.isEmpty() ? defaultHelpFilePath() : path;
}

void setHelpFilePath(const QString& path)
{
    helpFileSetting() = path;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmDirections"));
    setWindowTitle(untitled());

    viewer = new HelpViewer(this);
    viewer->setObjectName(QStringLiteral("viewer"));
    // The page is paper: its headings and tips carry colours of their own,
    // chosen for black text on white, which a dark desktop scheme would put
    // on a dark ground.
    QPalette paper = viewer->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Link, QColor(0, 0, 238));
    paper.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    viewer->setPalette(paper);
    viewer->setOpenExternalLinks(false);
    viewer->setOpenLinks(false);
    connect(viewer, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(viewer, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewer);
    resize(kPreferredSize);

    // Escape puts the directions away, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::placeOnScreen()
{
    QWidget* owner = parentWidget();
    const QScreen* s = owner ? owner->screen() : screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // This window's frame is not known before it is shown; the owner's, framed
    // by the same window manager, stands in for it.
    const QSize frame = owner && owner->isVisible() ? owner->frameGeometry().size() - owner->size()
                                                    : frameGeometry().size() - size();
    resize(kPreferredSize.boundedTo(area.size() - frame));
    QRect placed(QPoint(), size() + frame);
    placed.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center()
                                                  : area.center());
    // Whole within the area: the title bar (and its close button) never off the top.
    placed.moveLeft(qBound(area.left(), placed.left(), area.right() + 1 - placed.width()));
    placed.moveTop(qBound(area.top(), placed.top(), area.bottom() + 1 - placed.height()));
    move(placed.topLeft());
}

void HelpWindow::showContents(const QString& path)
{
    if (isReadableFile(path)) {
        const QUrl url = urlOf(path);
        // reload() also rereads a page whose loading failed or was replaced by
        // the message below.
        if (viewer->source() == url)
            viewer->reload();
        else
            viewer->setSource(url, QTextDocument::HtmlResource);
    } else {
        viewer->setHtml(tr("<h2>The directions could not be opened</h2>"
                           "<p>There is no readable help file at <b>%1</b>.</p>"
                           "<p>Start Tallyhop with <tt>--help-file</tt> and the path of the "
                           "directions page to read them from another place.</p>")
                            .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    }
    updateTitle();
    viewer->verticalScrollBar()->setValue(0);
    viewer->horizontalScrollBar()->setValue(0);
    viewer->moveCursor(QTextCursor::Start);

    if (!m_placed) {
        // Over the play window the first time; after that where the user left it.
        m_placed = true;
        placeOnScreen();
    }
    show();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl& link)
{
    const QUrl target = viewer->source().resolved(link);
    if (target.adjusted(QUrl::RemoveFragment) == viewer->source().adjusted(QUrl::RemoveFragment)) {
        if (target.hasFragment())
            viewer->scrollToAnchor(target.fragment());
        return;
    }
    if (isLocalPage(target))
        viewer->setSource(target, QTextDocument::HtmlResource);
}

void HelpWindow::updateTitle()
{
    const QString title = viewer->documentTitle();
    setWindowTitle(title.isEmpty() ? untitled() : title);
}

QString HelpWindow::untitled()
{
    // The window system adds the program's name to titles that do not end with it.
    //: The title of a directions page that has none of its own.
    return tr("Directions for Tallyhop");
}

} // namespace tallyhop
