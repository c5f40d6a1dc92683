// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A small program that drives the real Hall of Fame component the way the
// game does, so the fault tests can run it as a separate process: kill it
// mid-save, run two at once, starve it of disk. Every message box the
// component opens is printed and closed at once.
//
//   hof_probe            commands from standard input, one a line:
//                          load | add NAME SCORE | remove ROW | clear | save | list |
//                          delete (asks for the password) |
//                          choose PASSWORD (Delete with no password set: chooses one) |
//                          hold (takes the lock and keeps it) |
//                          fault STEP ERRNO TIMES (the next saves or reads fail) | quit
//   hof_probe churn      adds ever higher scores until killed, printing "saved N"
//   hof_probe burst NAME FIRST STEP COUNT GOFILE
//                        waits for GOFILE to exist, then adds COUNT scores
//
// Output lines: "ready FOLDER", "message NAME TEXT", "saved N", "row NAME SCORE DATE",
// "done". The data folder comes from XDG_DATA_HOME.
#include "safefile.h"
#include <halloffame/hof.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

using famery::HOF;

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString oneLine(QString text)
{
    return text.replace(u'\n', QStringLiteral("\\n"));
}

// The password the next "choose" types into the dialog that asks for one.
QString& passwordToChoose()
{
    static QString password;
    return password;
}

// Answers the component's modal windows from inside their own event loops:
// message boxes are printed and closed, the dialog choosing a password gets
// the one "choose" gave, every other window is cancelled.
void closeEveryModal()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog)
            return;
        if (dialog->objectName() == QLatin1String("hofChoosePassword") &&
            !passwordToChoose().isEmpty()) {
            for (const char* name : {"txtNewPassword", "txtConfirmPassword"}) {
                if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name)))
                    edit->setText(passwordToChoose());
            }
            passwordToChoose().clear();
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                buttons->button(QDialogButtonBox::Ok)->click();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(dialog);
        say(QStringLiteral("message ") + dialog->objectName() + u' ' +
            oneLine(box ? box->text() : QString()));
        dialog->done(QDialog::Rejected);
    });
    timer->start(1);
}

bool injectFault(const QStringList& words)
{
    using famery::detail::FaultStep;
    static const QHash<QString, FaultStep> steps = {
        {QStringLiteral("read"), FaultStep::Read},
        {QStringLiteral("create"), FaultStep::Create},
        {QStringLiteral("write"), FaultStep::Write},
        {QStringLiteral("syncfile"), FaultStep::SyncFile},
        {QStringLiteral("close"), FaultStep::Close},
        {QStringLiteral("rename"), FaultStep::Rename},
        {QStringLiteral("syncfolder"), FaultStep::SyncFolder},
        {QStringLiteral("lock"), FaultStep::Lock},
        {QStringLiteral("keepaside"), FaultStep::KeepAside}};
    if (words.size() != 4 || !steps.contains(words[1]))
        return false;
    famery::detail::injectFault(steps.value(words[1]), words[2].toInt(), words[3].toInt());
    return true;
}

// What the game does with a winning score (its threshold aside).
void addLikeTheGame(HOF& hof, const QString& name, int16_t score)
{
    const std::optional<int16_t> place = hof.placeFor(score);
    const int16_t count = hof.RecordCount();
    if (place) {
        const QString date = QStringLiteral("probe %1").arg(score);
        if (*place > count)
            hof.AddRecord(name, score, date);
        else
            hof.AddRecord(name, score, date, *place);
    }
    const int16_t now = hof.RecordCount();
    if (now > HOF::MaxRows)
        hof.RemoveRecord(now);
}

void list(const HOF& hof)
{
    for (int16_t row = 1; row <= hof.RecordCount(); ++row) {
        say(QStringLiteral("row ") + hof.GetRecordField(row, 1).toString() + u' ' +
            hof.GetRecordField(row, 2).toString() + u' ' + hof.GetRecordField(row, 3).toString());
    }
}

int churn(HOF& hof)
{
    hof.LoadRecords();
    int score = hof.RecordCount() > 0 ? hof.GetRecordField(1, 2).toInt() : 0;
    for (;;) {
        ++score;
        addLikeTheGame(hof, QStringLiteral("churn"), static_cast<int16_t>(score));
        say(QStringLiteral("saved %1").arg(score));
    }
}

int burst(HOF& hof, const QStringList& args)
{
    if (args.size() != 5)
        return 2;
    hof.LoadRecords();
    say(QStringLiteral("waiting"));
    while (!QFileInfo::exists(args[4]))
        QThread::usleep(200);
    const int first = args[1].toInt();
    const int step = args[2].toInt();
    for (int i = 0; i < args[3].toInt(); ++i) {
        const int score = first + i * step;
        addLikeTheGame(hof, args[0], static_cast<int16_t>(score));
        say(QStringLiteral("saved %1").arg(score));
    }
    say(QStringLiteral("done"));
    return 0;
}

int commands(HOF& hof)
{
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString& command = words.first();
        if (command == QLatin1String("quit"))
            break;
        if (command == QLatin1String("load"))
            hof.LoadRecords();
        else if (command == QLatin1String("add") && words.size() == 3)
            addLikeTheGame(hof, words[1], static_cast<int16_t>(words[2].toInt()));
        else if (command == QLatin1String("remove") && words.size() == 2)
            hof.RemoveRecord(static_cast<int16_t>(words[1].toInt()));
        else if (command == QLatin1String("clear"))
            hof.DeleteAllRecords();
        else if (command == QLatin1String("save"))
            hof.SaveRecords();
        else if (command == QLatin1String("delete"))
            hof.PromptForPassword();
        else if (command == QLatin1String("choose") && words.size() == 2) {
            passwordToChoose() = words[1];
            hof.PromptForPassword();
            passwordToChoose().clear();
        } else if (command == QLatin1String("fault")) {
            if (!injectFault(words))
                say(QStringLiteral("unknown ") + line);
        } else if (command == QLatin1String("list"))
            list(hof);
        else if (command == QLatin1String("hold")) {
            // Takes the table's lock as a save does and keeps it, so that a
            // test can kill the process while it is held.
            static famery::detail::FileLock lock(hof.dataFilePath());
            say(lock.lock() ? QStringLiteral("held") : QStringLiteral("not held"));
        } else
            say(QStringLiteral("unknown ") + line);
        say(QStringLiteral("done"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hof_probe"));
    closeEveryModal();
    HOF hof;
    say(QStringLiteral("ready ") + HOF::dataFolder());

    QStringList args = QApplication::arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == QLatin1String("churn"))
        return churn(hof);
    if (mode == QLatin1String("burst"))
        return burst(hof, args);
    return commands(hof);
}
