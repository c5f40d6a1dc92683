// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sounds as a player hears them: a sound server of the test's own
// (PulseAudio, with a null sink), what it plays recorded from the sink's
// monitor, and every sound of a game found whole in the recording, in order.
#include <game/globals.h>
#include <game/mainwindow.h>
#include <game/sound.h>
#include <game/wave.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

using tallyhop::MainWindow;
using tallyhop::SoundPlayer;

namespace {

// The sink plays at the waves' own rate and channel count, so what the
// server plays is each wave's samples unchanged (widened to 16 bits), and a
// sound cut short or preceded by a stutter cannot match.
constexpr int kRate = 11025;
constexpr char kSink[] = "tallyhop";
// Below this a recorded sample counts as silence (an 8-bit wave's step is 256).
constexpr int kSilence = 600;
// Generous for a loaded machine: these are limits, not expectations.
constexpr int kStartMs = 20000;
// Long enough for a short sound (at most 0.2 s) to have played out, and for
// the applause (2.8 s), before the next is asked for: a new sound cuts off
// the one playing.
constexpr int kPlayOutMs = 800;
constexpr int kApplauseMs = 4000;

QString runtimeDir()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

// The server's socket is the runtime folder's pulse/native, and a socket's
// path holds at most 107 bytes: in a test's home deep in a build folder the
// server and its clients would cut it short alike, and the server, restarted,
// could not clear the socket it left. The folder is a short one of its own.
bool useShortRuntimeFolder(const QTemporaryDir& folder)
{
    if (!folder.isValid() || folder.path().toLocal8Bit().size() + int(sizeof "/pulse/native") >
                                 int(sizeof(sockaddr_un{}.sun_path)))
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    return true;
}

// What the server said, for a start that failed.
QByteArray serverLog()
{
    QFile log(QDir(runtimeDir()).filePath(QStringLiteral("server.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("no server log");
}

// A PulseAudio server of the test's own, on the runtime folder's default
// socket, where the game's client looks for it as on a desktop.
class SoundServer
{
public:
    ~SoundServer()
    {
        stopRecording();
        kill();
    }

    bool start()
    {
        m_server = std::make_unique<QProcess>();
        m_server->setStandardOutputFile(QProcess::nullDevice());
        m_server->setStandardErrorFile(QDir(runtimeDir()).filePath(QStringLiteral("server.log")),
                                       QIODevice::Append);
        m_server->start(QStringLiteral(TALLYHOP_PULSEAUDIO),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--system=no"), QStringLiteral("--log-level=warning"),
                         QStringLiteral("-L"),
                         // Without rewinds: a rewound sink plays a new stream at
                         // once, and its monitor, which cannot take back what it
                         // has recorded, misses that stream's first milliseconds.
                         QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1 "
                                        "format=s16le norewinds=1")
                             .arg(QLatin1String(kSink))
                             .arg(kRate),
                         QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix")});
        if (!m_server->waitForStarted(kStartMs))
            return false;
        // Up once its sink takes a stream: a silent one that keeps the sink
        // running, so that the monitor's recording keeps time between sounds.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kStartMs) {
            if (startSilence() && startRecording())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void kill()
    {
        if (!m_server)
            return;
        m_server->kill();
        m_server->waitForFinished(kStartMs);
        m_server.reset();
        stopRecording();
        if (m_silence) {
            m_silence->kill();
            m_silence->waitForFinished(kStartMs);
            m_silence.reset();
        }
    }

    // The monitor's samples since the recording started, and a new recording.
    std::vector<double> takeRecording()
    {
        // What the server played last is still on its way to the recorder.
        QTest::qWait(500);
        stopRecording();
        QFile file(m_recordingPath);
        std::vector<double> samples;
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            const auto* data = reinterpret_cast<const qint16*>(bytes.constData());
            samples.assign(data, data + bytes.size() / 2);
        }
        startRecording();
        return samples;
    }

private:
    bool startSilence()
    {
        if (m_silence) {
            m_silence->kill();
            m_silence->waitForFinished(kStartMs);
        }
        m_silence = std::make_unique<QProcess>();
        m_silence->setStandardInputFile(QStringLiteral("/dev/zero"));
        m_silence->setStandardOutputFile(QProcess::nullDevice());
        m_silence->setStandardErrorFile(QProcess::nullDevice());
        m_silence->start(QStringLiteral(TALLYHOP_PACAT),
                         {QStringLiteral("--playback"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                          QStringLiteral("--channels=1")});
        return m_silence->waitForStarted(kStartMs) && !m_silence->waitForFinished(300);
    }

    bool startRecording()
    {
        stopRecording();
        m_recordingPath =
            QDir(runtimeDir()).filePath(QStringLiteral("monitor-%1.raw").arg(++m_count));
        m_recorder = std::make_unique<QProcess>();
        m_recorder->setStandardOutputFile(m_recordingPath);
        m_recorder->start(QStringLiteral(TALLYHOP_PAREC),
                          {QStringLiteral("--verbose"),
                           QStringLiteral("--device=%1.monitor").arg(QLatin1String(kSink)),
                           QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                           QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                           QStringLiteral("--latency-msec=20")});
        m_recorder->setReadChannel(QProcess::StandardError);
        if (!m_recorder->waitForStarted(kStartMs))
            return false;
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (m_recorder->state() == QProcess::Running && waited.elapsed() < kStartMs) {
            m_recorder->waitForReadyRead(100);
            said += m_recorder->readAllStandardError();
            // Ready once the samples flow.
            if (said.contains("Stream successfully created") &&
                QFileInfo(m_recordingPath).size() > 0)
                return true;
        }
        m_recorder.reset();
        return false;
    }

    void stopRecording()
    {
        if (!m_recorder)
            return;
        m_recorder->terminate();
        if (!m_recorder->waitForFinished(kStartMs))
            m_recorder->kill();
        m_recorder.reset();
    }

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_recorder;
    std::unique_ptr<QProcess> m_silence;
    QString m_recordingPath;
    int m_count = 0;
};

// A wave's samples as the sink plays them.
std::vector<double> played(const QString& name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    std::vector<double> samples;
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    const std::optional<tallyhop::Wave> wave = tallyhop::readWave(file.readAll());
    if (!wave)
        return samples;
    for (const char s : wave->samples)
        samples.push_back((int(uchar(s)) - 128) * 256.0);
    return samples;
}

double correlation(const std::vector<double>& heard, std::size_t at,
                   const std::vector<double>& wave, std::size_t from, std::size_t to)
{
    double both = 0, heardEnergy = 0, waveEnergy = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double h = at + i < heard.size() ? heard[at + i] : 0.0;
        both += h * wave[i];
        heardEnergy += h * h;
        waveEnergy += wave[i] * wave[i];
    }
    return heardEnergy > 0 && waveEnergy > 0 ? both / std::sqrt(heardEnergy * waveEnergy) : 0.0;
}

std::size_t firstSound(const std::vector<double>& samples, std::size_t from)
{
    while (from < samples.size() && std::abs(samples[from]) < kSilence)
        ++from;
    return from;
}

// Finds the named sounds in the recording one after the other, each whole
// (both halves of it, at its own level) and nothing else around them; says
// what was wrong with the first that is not, or nothing.
QString findInOrder(const std::vector<double>& heard, const QStringList& names)
{
    std::size_t pos = 0;
    for (int n = 0; n < names.size(); ++n) {
        const std::vector<double> wave = played(names[n]);
        if (wave.empty())
            return QStringLiteral("no wave %1").arg(names[n]);
        const QString which =
            QStringLiteral("%1 (sound %2 of %3)").arg(names[n]).arg(n + 1).arg(names.size());
        const std::size_t onset = firstSound(heard, pos);
        if (onset >= heard.size())
            return which + QStringLiteral(" was not heard");
        const std::size_t waveOnset = firstSound(wave, 0);
        // The best alignment near the onset, over the whole wave.
        const auto base = qsizetype(onset) - qsizetype(waveOnset);
        double best = -1;
        std::size_t at = 0;
        for (qsizetype start = std::max<qsizetype>(0, base - 16); start <= base + 16; ++start) {
            const double c = correlation(heard, std::size_t(start), wave, 0, wave.size());
            if (c > best) {
                best = c;
                at = std::size_t(start);
            }
        }
        const std::size_t half = wave.size() / 2;
        const double first = correlation(heard, at, wave, 0, half);
        const double second = correlation(heard, at, wave, half, wave.size());
        double heardEnergy = 0, waveEnergy = 0;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const double h = at + i < heard.size() ? heard[at + i] : 0.0;
            heardEnergy += h * h;
            waveEnergy += wave[i] * wave[i];
        }
        const double level = std::sqrt(heardEnergy / waveEnergy);
        if (first < 0.95 || second < 0.95 || level < 0.9 || level > 1.1)
            return which +
                   QStringLiteral(" at %1 s: first half matches %2, second half %3, level %4")
                       .arg(double(at) / kRate, 0, 'f', 3)
                       .arg(first, 0, 'f', 2)
                       .arg(second, 0, 'f', 2)
                       .arg(level, 0, 'f', 2);
        pos = at + wave.size();
    }
    const std::size_t after = firstSound(heard, pos);
    if (after < heard.size())
        return QStringLiteral("something more was heard at %1 s")
            .arg(double(after) / kRate, 0, 'f', 3);
    return QString();
}

// Answers each modal window that opens with act(window), once it has been up
// for a while: long enough for the sound that came with it to play out, as a
// player takes a moment to answer.
class ModalAnswers
{
public:
    using Act = std::function<void(QWidget*)>;
    explicit ModalAnswers(QHash<QString, std::pair<int, Act>> acts) : m_acts(std::move(acts))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_answered)
                return;
            if (modal != m_seen) {
                m_seen = modal;
                m_since.start();
            }
            const auto act = m_acts.constFind(modal->objectName());
            if (act == m_acts.cend()) {
                unexpected << modal->objectName();
                modal->close();
                return;
            }
            if (m_since.elapsed() < act->first)
                return;
            m_answered = modal;
            answered << modal->objectName();
            act->second(modal);
        });
        m_timer.start(20);
    }
    QStringList answered;
    QStringList unexpected;

private:
    QHash<QString, std::pair<int, Act>> m_acts;
    QPointer<QWidget> m_seen;
    QPointer<QWidget> m_answered;
    QElapsedTimer m_since;
    QTimer m_timer;
};

// Everything written to the standard error stream from the call on, by Qt or
// by any library underneath.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { release(); }

    QByteArray release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestSoundServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aServerThatStartsAfterTheGameIsUsedAtTheNextSound();
    void everySoundOfAGameIsHeardWholeAndInOrder();
    void aServerThatDiesAndComesBackIsUsedAtTheNextSound();
    void aNewSoundCutsOffTheOnePlaying();
    void mutedNothingIsHeard();

private:
    void expectHeard(const QStringList& names);

    QTemporaryDir m_runtime{QStringLiteral("/tmp/tallyhop-sound-XXXXXX")};
    std::unique_ptr<StandardErrorCapture> m_stderr;
    SoundServer m_server;
};

void TestSoundServer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(useShortRuntimeFolder(m_runtime), qPrintable(m_runtime.path()));
    SoundPlayer::setBackendFolders({QStringLiteral(TALLYHOP_SOUND_PLUGIN_BUILD_DIR)});
    QVERIFY(!SoundPlayer::instance().isMuted());
    m_stderr = std::make_unique<StandardErrorCapture>();
}

void TestSoundServer::init()
{
    // Whatever the toolkit or the game would print is a failure too.
    // (Not the offscreen platform's own notice that it has no window manager.)
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
}

void TestSoundServer::cleanupTestCase()
{
    m_server.kill();
    const QByteArray printed = m_stderr->release();
    QVERIFY2(printed.isEmpty(), printed.constData());
}

void TestSoundServer::expectHeard(const QStringList& names)
{
    const QString wrong = findInOrder(m_server.takeRecording(), names);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSoundServer::aServerThatStartsAfterTheGameIsUsedAtTheNextSound()
{
    // The window loads nothing of the sound; Start does, with nothing to
    // connect to: silent, and quietly so.
    SoundPlayer& player = SoundPlayer::instance();
    {
        MainWindow window;
        window.Form_Load();
        window.tmrMove->blockSignals(true);
        QVERIFY(!player.hasBackend());
        window.cmdStart->click();
        QVERIFY(player.hasBackend());
    }
    QVERIFY(player.play(QStringLiteral("wrong_answer_sound")));
    QTest::qWait(300);

    QVERIFY2(m_server.start(), serverLog().constData());
    QVERIFY(player.play(QStringLiteral("wrong_answer_sound")));
    QTest::qWait(kPlayOutMs);
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    QTest::qWait(kPlayOutMs);
    expectHeard({QStringLiteral("wrong_answer_sound"), QStringLiteral("right_answer_sound")});
}

void TestSoundServer::everySoundOfAGameIsHeardWholeAndInOrder()
{
    tallyhop::GameState& g = tallyhop::globals();
    MainWindow window;
    window.Form_Load();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The highest operand of 20 scores two a right answer: three make a record.
    g.HighestOperand = 20;
    g.PointsPerAnswer = 2;
    window.ResetGame();
    // The ticks are given by hand, each crossing at once, with a pause after
    // each arrival for its sound.
    window.tmrMove->blockSignals(true);
    const auto crossing = [&window](bool answer) {
        for (int i = 0; i < 149; ++i)
            window.tmrMove_Timer();
        if (answer)
            QTest::keyClicks(QApplication::focusWidget(), QString::number(window.ComputeAnswer()));
        window.tmrMove_Timer();
    };

    ModalAnswers answers(
        {{QStringLiteral("frmGetName"),
          {1000,
           [](QWidget* dialog) {
               auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtPlayersName"));
               QTest::keyClicks(box, QStringLiteral("Ada"));
               QTest::keyClick(box, Qt::Key_Return);
           }}},
         // Each applause plays out before the next window is answered.
         {QStringLiteral("hofPlayAgain"),
          {kApplauseMs,
           [](QWidget* box) {
               qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
           }}},
         {QStringLiteral("hofRecords"), {kApplauseMs, [](QWidget* table) { table->close(); }}}});
    window.cmdStart->click();
    for (int right = 0; right < 3; ++right) {
        crossing(true);
        QTest::qWait(kPlayOutMs);
    }
    QCOMPARE(g.Player1Score, 6);
    crossing(false);
    window.mnuDisplayHallOfFame->trigger();
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.answered,
             (QStringList{QStringLiteral("frmGetName"), QStringLiteral("hofPlayAgain"),
                          QStringLiteral("hofRecords")}));
    expectHeard({QStringLiteral("right_answer_sound"), QStringLiteral("right_answer_sound"),
                 QStringLiteral("right_answer_sound"), QStringLiteral("wrong_answer_sound"),
                 QStringLiteral("clapping_sound"), QStringLiteral("clapping_sound")});
}

void TestSoundServer::aServerThatDiesAndComesBackIsUsedAtTheNextSound()
{
    SoundPlayer& player = SoundPlayer::instance();
    // Connected and playing when the server goes.
    QVERIFY(player.play(QStringLiteral("clapping_sound")));
    QTest::qWait(300);
    m_server.kill();
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    QTest::qWait(300);

    QVERIFY2(m_server.start(), serverLog().constData());
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    QTest::qWait(kPlayOutMs);
    QVERIFY(player.play(QStringLiteral("wrong_answer_sound")));
    QTest::qWait(kPlayOutMs);
    expectHeard({QStringLiteral("right_answer_sound"), QStringLiteral("wrong_answer_sound")});
}

void TestSoundServer::aNewSoundCutsOffTheOnePlaying()
{
    SoundPlayer& player = SoundPlayer::instance();
    QVERIFY(player.play(QStringLiteral("clapping_sound")));
    QTest::qWait(300);
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    QTest::qWait(kPlayOutMs);
    const std::vector<double> heard = m_server.takeRecording();

    // The applause's start, then the right answer's sound whole, and no more.
    const std::vector<double> applause = played(QStringLiteral("clapping_sound"));
    const std::vector<double> right = played(QStringLiteral("right_answer_sound"));
    const std::size_t onset = firstSound(heard, 0);
    QVERIFY(onset < heard.size());
    const std::size_t tenth = kRate / 10;
    QVERIFY(correlation(heard, onset - firstSound(applause, 0), applause, 0, tenth) > 0.95);
    double best = 0;
    std::size_t at = 0;
    for (std::size_t i = onset; i + right.size() < heard.size(); ++i) {
        const double c = correlation(heard, i, right, 0, right.size());
        if (c > best) {
            best = c;
            at = i;
        }
    }
    QVERIFY2(best > 0.95, qPrintable(QString::number(best)));
    const double cutAfter = double(at - onset) / kRate;
    QVERIFY2(cutAfter > 0.1 && cutAfter < 1.5, qPrintable(QString::number(cutAfter)));
    QCOMPARE(firstSound(heard, at + right.size()), heard.size());
}

void TestSoundServer::mutedNothingIsHeard()
{
    SoundPlayer& player = SoundPlayer::instance();
    // A sound cut off by muting, and one asked for while muted.
    QVERIFY(player.play(QStringLiteral("clapping_sound")));
    QTest::qWait(100);
    player.setMuted(true);
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    QTest::qWait(kPlayOutMs);
    player.setMuted(false);
    const std::vector<double> heard = m_server.takeRecording();
    // Only the start of the applause, ended by the mute.
    const std::size_t onset = firstSound(heard, 0);
    QVERIFY(onset < heard.size());
    std::size_t last = onset;
    for (std::size_t i = onset; i < heard.size(); ++i)
        if (std::abs(heard[i]) >= kSilence)
            last = i;
    QVERIFY2(double(last - onset) / kRate < 0.6,
             qPrintable(QString::number(double(last - onset) / kRate)));
}

QTEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
