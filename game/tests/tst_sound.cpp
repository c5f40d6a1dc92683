// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled-in media are what the game expects of them, and the sound layer
// plays them by name without ever holding the game up.
#include <game/sound.h>
#include <game/wave.h>

#include "pulseprotocol.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

using tallyhop::SoundPlayer;

namespace {

// By hue, since the ball is shaded: its far side is a dark magenta, still not green.
bool isMagentaish(QRgb c)
{
    // fromRgba keeps the alpha, which the check below needs; a QColor built straight from the QRgb
    // would count as opaque.
    const QColor colour = QColor::fromRgba(c);
    // Pure magenta has hue 300, so the band reaches 20 degrees down and 30 up. A grey pixel has
    // hue -1 and fails whatever its brightness.
    return colour.alpha() == 255 && colour.hsvHue() >= 280 && colour.hsvHue() <= 330 &&
           colour.hsvSaturation() >= 150 && colour.value() >= 100;
}

// Translucent pixels more than two pixels away from the solid ball: its motion
// streaks. The ball's own anti-aliased rim lies closer and does not count.
QList<QPoint> streakPixels(const QImage& image)
{
    // A solid pixel finds itself at dx = dy = 0 and counts as near, so the list holds translucent
    // pixels only. With a lone solid pixel at (10, 10), a translucent one at (12, 12) still
    // belongs to the rim, while one at (13, 10) is a streak.
    QList<QPoint> streaks;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            bool nearBall = false;
            // The window reaches past the picture's edge for border pixels, so valid() has to come
            // before pixel(). Both loops stop at the first solid neighbour.
            for (int dy = -2; dy <= 2 && !nearBall; ++dy)
                for (int dx = -2; dx <= 2 && !nearBall; ++dx)
                    nearBall =
                        image.valid(x + dx, y + dy) && qAlpha(image.pixel(x + dx, y + dy)) == 255;
            if (!nearBall)
                streaks.append(QPoint(x, y));
        }
    }
    return streaks;
}

// Whether a shared library whose file name starts with stem is mapped into
// this process; nullopt where the process map cannot be read.
std::optional<bool> libraryLoaded(const QByteArray& stem)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QByteArray text = maps.readAll();
    // The slash ties the stem to the start of a file name, while the end stays open: "libpulse.so"
    // finds "/usr/lib/libpulse.so.0" but not a library that merely contains those letters further
    // on.
    const QByteArray path = '/' + stem;
    return text.contains(path);
}

QString resourceText(const QString& path)
{
    // A page that cannot be opened gives an empty text, so a caller must look for something it
    // expects in the text before it checks what is absent.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The tests share the one SoundPlayer of the process, and its muted state and loaded module carry
// over from test to test. Each test that plays therefore sets the muting it needs first. Qt Test
// runs the slots in the order declared here, and each _data slot fills the table for the test of
// the same name.
class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Has to stay ahead of the tests that unmute and preload: it starts from a process in which
    // the module is not mapped yet.
    void audioLibrariesLoadOnlyWhenASoundIsWanted();
    void wavesAreShortEightBitMonoSounds_data();
    void wavesAreShortEightBitMonoSounds();
    void ballPicturesShowTheBallAndWhereItFlies_data();
    void ballPicturesShowTheBallAndWhereItFlies();
    void iconsComeInEverySize_data();
    void iconsComeInEverySize();
    void helpPageNeedsNothingFromOutside_data();
    void helpPageNeedsNothingFromOutside();
    void playMatchesNamesRegardlessOfCase_data();
    void playMatchesNamesRegardlessOfCase();
    void unknownNamesPlayNothing_data();
    void unknownNamesPlayNothing();
    void aNewSoundDoesNotWaitForTheOnePlaying();
    void wavesAreReadFromTheirChunks_data();
    void wavesAreReadFromTheirChunks();
    void serverSocketsAreFoundAsOnADesktop_data();
    void serverSocketsAreFoundAsOnADesktop();
    void theCookieIsReadOnlyFromAFile_data();
    void theCookieIsReadOnlyFromAFile();
};

void TestSound::initTestCase()
{
    // Before the first use of the player, so that it starts the way a muted run does.
    qputenv("TALLYHOP_MUTE", "1");
    // The folder is a compile definition naming a build directory, so the module can be found
    // there without being installed. It is set before instance() is first called.
    SoundPlayer::setBackendFolders({QStringLiteral(TALLYHOP_SOUND_PLUGIN_BUILD_DIR)});
    QVERIFY(SoundPlayer::instance().isMuted());
}

void TestSound::audioLibrariesLoadOnlyWhenASoundIsWanted()
{
    SoundPlayer& player = SoundPlayer::instance();
    const QByteArray module = QByteArrayLiteral("libtallyhop-sound.so");
    // Three outcomes: no value skips the test, true fails it because something loaded the module
    // too early, and false lets it go on.
    const std::optional<bool> atStart = libraryLoaded(module);
    if (!atStart)
        QSKIP("this system does not show a process its own libraries");
    QVERIFY2(!*atStart, "the sound layer links its module: every start loads it");

    // Muted, a request is reported and loads nothing.
    player.setMuted(true);
    // A muted play() still returns true for a name it knows; the result tells whether the request
    // was accepted, not whether anything was heard.
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    player.preload();
    QVERIFY(!player.hasBackend());
    // Compared as an optional, so a process map that has become unreadable fails here too and does
    // not pass for "not loaded".
    QCOMPARE(libraryLoaded(module), std::optional<bool>(false));

    player.setMuted(false);
    // The checks follow with no event loop in between, so preload() must have the module in place
    // by the time it returns.
    player.preload();
    QVERIFY(player.hasBackend());
    QCOMPARE(libraryLoaded(module), std::optional<bool>(true));
    // The module speaks to the server itself: not through the server's client
    // library and the codecs it brings, nor through Qt Multimedia.
    QCOMPARE(libraryLoaded(QByteArrayLiteral("libpulse.so")), std::optional<bool>(false));
    QCOMPARE(libraryLoaded(QByteArrayLiteral("libsndfile.so")), std::optional<bool>(false));
    QCOMPARE(libraryLoaded(QByteArrayLiteral("libQt6Multimedia.so")), std::optional<bool>(false));
    // The player outlives this test; it is left muted for the ones that follow.
    player.setMuted(true);
}

void TestSound::wavesAreShortEightBitMonoSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    // The lengths are nominal, and the test allows a tenth either way: 0.077 s accepts about 0.069
    // to 0.085, and 2.8 s accepts 2.52 to 3.08.
    QTest::newRow("right") << "right_answer_sound" << 0.077;
    QTest::newRow("wrong") << "wrong_answer_sound" << 0.2;
    QTest::newRow("clapping") << "clapping_sound" << 2.8;
}

void TestSound::wavesAreShortEightBitMonoSounds()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);

    // This executable links only the static media library: the resources must
    // survive that link.
    QFile file(QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const std::optional<tallyhop::Wave> read = tallyhop::readWave(file.readAll());
    QVERIFY(read); // plain PCM
    const tallyhop::Wave& wave = *read;
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.bits, 8);
    // The band is meant for the usual 11025 Hz, with room for a header that rounds it slightly
    // differently.
    QVERIFY2(wave.rate >= 11000 && wave.rate <= 11100, qPrintable(QString::number(wave.rate)));
    const double duration = wave.seconds();
    QVERIFY2(qAbs(duration - seconds) <= 0.1 * seconds, qPrintable(QString::number(duration)));

    // 8-bit samples are unsigned around 128; a file of one value would be silence.
    const auto [lo, hi] = std::minmax_element(wave.samples.cbegin(), wave.samples.cend(),
                                              [](char a, char b) { return uchar(a) < uchar(b); });
    // The casts matter wherever char is signed: a sample of 200 would read as -56 and sort below
    // one of 100. As uchar the two are promoted to int, so the difference cannot wrap.
    QVERIFY2(uchar(*hi) - uchar(*lo) >= 100, "the sound is close to silent");
    QVERIFY(uchar(*lo) < 128 && uchar(*hi) > 128);
}

// The side is where the streaks lie as seen from the ball, so it is opposite to the flight. The
// enum stands outside the class because Q_DECLARE_METATYPE must be used at file scope, and the
// test table can hold the type only once it is declared so.
enum class Streaks { None, OnTheRight, OnTheLeft };
Q_DECLARE_METATYPE(Streaks)

void TestSound::ballPicturesShowTheBallAndWhereItFlies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Streaks>("streaks");
    QTest::newRow("round ball") << ":/pictures/ball.png" << Streaks::None;
    QTest::newRow("flying out left") << ":/pictures/ball_out_left.png" << Streaks::OnTheRight;
    QTest::newRow("flying out right") << ":/pictures/ball_out_right.png" << Streaks::OnTheLeft;
}

void TestSound::ballPicturesShowTheBallAndWhereItFlies()
{
    QFETCH(QString, path);
    QFETCH(Streaks, streaks);

    // Converting a null image gives a null image, so a missing picture is still caught by the
    // check after the conversion.
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(32, 32));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QVERIFY(isMagentaish(image.pixel(16, 16)));

    // The solid part is the ball itself: round, so as wide as it is high.
    QRect solid;
    // Uniting one-pixel rectangles gives the bounding box of the solid pixels; the null rectangle
    // at the start adds nothing. Solid pixels at (4, 5) and (27, 28) alone would give a box 24
    // wide and 24 high.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                solid |= QRect(x, y, 1, 1);
    QVERIFY2(qAbs(solid.width() - solid.height()) <= 1, "the ball is not round");
    // Also catches a picture without any solid pixel: its box is 0 by 0, which the comparison of
    // width and height lets through.
    QVERIFY(solid.width() >= 16);

    const QList<QPoint> trail = streakPixels(image);
    if (streaks == Streaks::None) {
        QVERIFY2(trail.isEmpty(), "a round ball has no motion streaks");
        return;
    }
    // Without a minimum, a picture that had lost its streaks would pass the loop below, which
    // would have nothing to look at.
    QVERIFY2(trail.size() >= 10, qPrintable(QString::number(trail.size())));
    // Column 16 is the first of the right half of a picture 32 wide. Each streak pixel has to lie
    // in the expected half, so a single stray one fails.
    const bool right = streaks == Streaks::OnTheRight;
    for (const QPoint p : trail)
        QVERIFY2(right ? p.x() >= 16 : p.x() < 16,
                 qPrintable(QStringLiteral("streak at %1,%2").arg(p.x()).arg(p.y())));
    // Flying away from its streaks, the ball sits on the other side.
    QVERIFY(right ? solid.center().x() < 16 : solid.center().x() > 16);
}

void TestSound::iconsComeInEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestSound::iconsComeInEverySize()
{
    QFETCH(int, size);
    const QImage icon = QImage(QStringLiteral(":/icons/tallyhop-%1.png").arg(size))
                            .convertToFormat(QImage::Format_ARGB32);
    // An icon missing from the resources is a null image of size 0 by 0 and fails here, before any
    // pixel is read.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(isMagentaish(icon.pixel(size / 2, size / 2))); // the ball in the middle
    QVERIFY(qAlpha(icon.pixel(0, 0)) < 128);               // rounded corners
}

void TestSound::helpPageNeedsNothingFromOutside_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "directions.html"
                             << "How to play Tallyhop";
    QTest::newRow("German") << "directions_de.html"
                            << "So spielst du Tallyhop";
    // Qt Test turns these literals into QString as UTF-8, so the accented title matches only while
    // this source is saved in that encoding.
    QTest::newRow("French") << "directions_fr.html"
                            << "Comment jouer à Tallyhop";
}

void TestSound::helpPageNeedsNothingFromOutside()
{
    QFETCH(QString, title);
    QFETCH(QString, page);
    // From here on page holds the text and no longer the file name.
    page = resourceText(QStringLiteral(":/help/") + page);
    // Comes before the search for forbidden text, since an empty page contains none of it and
    // would pass.
    QVERIFY(page.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")));
    // Plain substrings in any case. "src=" rules out every embedded picture or frame, even one
    // from the resources, while a relative link in an href is still allowed.
    for (const char* outside : {"http:", "https:", "<script", "src="})
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
}

void TestSound::playMatchesNamesRegardlessOfCase_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("reported");
    QTest::newRow("as requested by the game") << "right_answer_sound"
                                              << "right_answer_sound";
    QTest::newRow("as named in the resources") << "WRONG_ANSWER_SOUND"
                                               << "wrong_answer_sound";
    QTest::newRow("mixed") << "Clapping_Sound"
                           << "clapping_sound";
}

void TestSound::playMatchesNamesRegardlessOfCase()
{
    QFETCH(QString, requested);
    QFETCH(QString, reported);
    SoundPlayer& player = SoundPlayer::instance();
    player.setMuted(true);
    QSignalSpy spy(&player, &SoundPlayer::played);

    // Goes through the free function PlaySound, not the player's own play(), so this covers the
    // path from that function to the signal as well.
    QVERIFY(tallyhop::PlaySound(requested));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), reported);
}

void TestSound::unknownNamesPlayNothing_data()
{
    // Near misses. Only letter case is forgiven: the name is not trimmed, completed, stripped of
    // its extension or read as a path.
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("part of a name") << "clapping";
    QTest::newRow("with the extension") << "right_answer_sound.wav";
    QTest::newRow("a resource path") << ":/sounds/right_answer_sound.wav";
    QTest::newRow("a relative path") << "../sounds/right_answer_sound";
    QTest::newRow("padded") << " right_answer_sound";
}

void TestSound::unknownNamesPlayNothing()
{
    QFETCH(QString, name);
    // Unknown names must be refused before muting makes a difference. Each pass has its own spy,
    // so the second count starts from zero too.
    for (bool muted : {true, false}) {
        SoundPlayer& player = SoundPlayer::instance();
        player.setMuted(muted);
        QSignalSpy spy(&player, &SoundPlayer::played);
        QVERIFY(!player.play(name));
        QCOMPARE(spy.count(), 0);
    }
}

void TestSound::aNewSoundDoesNotWaitForTheOnePlaying()
{
    SoundPlayer& player = SoundPlayer::instance();
    player.setMuted(false);
    // Loading happens here, ahead of the two requests.
    player.preload();
    QSignalSpy spy(&player, &SoundPlayer::played);

    QVERIFY(player.play(QStringLiteral("clapping_sound")));
    QVERIFY(player.play(QStringLiteral("right_answer_sound")));
    // No event loop has run since the first request, so both signals must have been sent from
    // within play() itself, the second without waiting for the 2.8 s of clapping to end.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("clapping_sound"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("right_answer_sound"));
}

namespace {

// Builds one RIFF chunk: four id bytes, a little-endian size, the body and, after an odd body, a
// pad byte that the size does not count. "xyz" is stored with size 3 but takes 4 + 4 + 3 + 1 = 12
// bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    // Exactly four bytes are taken, so a shorter id has to be filled with a space, as in "fmt ".
    QByteArray c(id, 4);
    const auto size = qToLittleEndian<quint32>(quint32(body.size()));
    c.append(reinterpret_cast<const char*>(&size), 4);
    c.append(body);
    if (body.size() % 2)
        c.append('\0');
    return c;
}

QByteArray format(quint16 encoding, quint16 channels, quint32 rate, quint16 bits)
{
    // The 16-byte body of a PCM format chunk. The type of each value decides how many bytes are
    // written, hence the casts: an uncast product would be an int and spill four bytes into a
    // two-byte field. For 44100 Hz, 2 channels and 16 bits, the bytes per second are 176400 and
    // the bytes per frame 4.
    QByteArray f(16, '\0');
    qToLittleEndian(encoding, f.data());
    qToLittleEndian(channels, f.data() + 2);
    qToLittleEndian(rate, f.data() + 4);
    qToLittleEndian(quint32(rate * channels * bits / 8), f.data() + 8);
    qToLittleEndian(quint16(channels * bits / 8), f.data() + 12);
    qToLittleEndian(bits, f.data() + 14);
    return chunk("fmt ", f);
}

QByteArray riff(const QByteArray& chunks)
{
    QByteArray head("RIFF");
    // The size counts the "WAVE" tag but not the eight bytes before it. A 24-byte format chunk and
    // a 12-byte data chunk give 24 + 12 + 4 = 40 in a file of 48 bytes.
    const auto size = qToLittleEndian<quint32>(quint32(chunks.size() + 4));
    head.append(reinterpret_cast<const char*>(&size), 4);
    return head + "WAVE" + chunks;
}

} // namespace

void TestSound::wavesAreReadFromTheirChunks_data()
{
    // In the rows that must be refused the rate is only a filler: the test returns before
    // comparing it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples"); // empty: not a wave to play

    const QByteArray mono8 = format(1, 1, 11025, 8);
    // Three samples are followed by a pad byte in the file, which must not turn up as a fourth.
    QTest::newRow("plain") << riff(mono8 + chunk("data", "abc")) << 11025 << QByteArray("abc");
    // A reader that forgot the pad after "xyz" would start the next chunk one byte early and never
    // recognise "data".
    QTest::newRow("a chunk before the samples, odd-sized and padded")
        << riff(mono8 + chunk("LIST", "xyz") + chunk("data", "abcd")) << 11025
        << QByteArray("abcd");
    QTest::newRow("samples before the format")
        << riff(chunk("data", "ab") + format(1, 1, 8000, 8)) << 8000 << QByteArray("ab");
    // A frame is 2 channels of 2 bytes, so 4 bytes. Seven bytes hold one whole frame, and the last
    // three are dropped.
    QTest::newRow("16-bit stereo cut to whole frames")
        << riff(format(1, 2, 44100, 16) + chunk("data", "0123456")) << 44100 << QByteArray("0123");
    QByteArray cut = riff(mono8 + chunk("data", "abcdef"));
    // The data chunk still claims 6 bytes, but only 4 are left; what is there is played.
    cut.chop(2);
    QTest::newRow("data longer than the file") << cut << 11025 << QByteArray("abcd");
    QTest::newRow("compressed") << riff(format(2, 1, 11025, 8) + chunk("data", "ab")) << 0
                                << QByteArray();
    QTest::newRow("12-bit") << riff(format(1, 1, 11025, 12) + chunk("data", "ab")) << 0
                            << QByteArray();
    // Such a frame is 0 bytes long, so a reader must refuse it before dividing by the frame size.
    QTest::newRow("no channels") << riff(format(1, 0, 11025, 8) + chunk("data", "ab")) << 0
                                 << QByteArray();
    QTest::newRow("no format") << riff(chunk("data", "ab")) << 0 << QByteArray();
    QTest::newRow("no samples") << riff(mono8 + chunk("data", "")) << 0 << QByteArray();
    QTest::newRow("a short format")
        << riff(chunk("fmt ", "12345678") + chunk("data", "ab")) << 0 << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX....WAVE") + mono8 << 0 << QByteArray();
    QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
}

void TestSound::wavesAreReadFromTheirChunks()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);
    const std::optional<tallyhop::Wave> wave = tallyhop::readWave(file);
    if (samples.isEmpty()) {
        QVERIFY(!wave);
        return;
    }
    QVERIFY(wave);
    QCOMPARE(wave->rate, rate);
    QCOMPARE(wave->samples, samples);
}

// Where the sound module looks for the server, by what the session says.
void TestSound::serverSocketsAreFoundAsOnADesktop_data()
{
    // In the first three columns a null QByteArray() leaves the variable unset, while QByteArray("
    // ") sets it to a blank.
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("runtimePath");
    QTest::addColumn<QByteArray>("userRuntime");
    QTest::addColumn<QList<QByteArray>>("sockets");
    const QByteArray system = "/var/run/pulse/native";
    QTest::newRow("the user's runtime folder, then the system's")
        << QByteArray() << QByteArray() << QByteArray("/run/user/1000")
        << QList<QByteArray>{"/run/user/1000/pulse/native", system};
    // This folder holds the socket directly, without a "pulse" level, and takes the place of the
    // user's runtime folder; the system's socket is still tried last.
    QTest::newRow("the server's own runtime setting first")
        << QByteArray() << QByteArray("/tmp/pa") << QByteArray("/run/user/1000")
        << QList<QByteArray>{"/tmp/pa/native", system};
    QTest::newRow("no runtime folder")
        << QByteArray() << QByteArray() << QByteArray() << QList<QByteArray>{system};
    QTest::newRow("a blank server setting is no setting")
        << QByteArray(" ") << QByteArray() << QByteArray("/r")
        << QList<QByteArray>{"/r/pulse/native", system};
    // A prefix in braces is dropped, and "unix:" is optional before an absolute path. Once a
    // server is named, neither the user's nor the system's default socket is added.
    QTest::newRow("named sockets only, in order")
        << QByteArray("unix:/a/native {0123abcd}unix:/b /c") << QByteArray() << QByteArray("/r")
        << QList<QByteArray>{"/a/native", "/b", "/c"};
    QTest::newRow("network servers left out")
        << QByteArray("tcp:host:4713 tcp6:[::1] host /d") << QByteArray() << QByteArray("/r")
        << QList<QByteArray>{"/d"};
    QTest::newRow("only a network server: none, not the local one")
        << QByteArray("tcp:host") << QByteArray() << QByteArray("/r") << QList<QByteArray>{};
    // With no closing brace the damaged entry ends at the space, and the one after it still
    // counts.
    QTest::newRow("an unclosed machine prefix") << QByteArray("{abc unix:/e") << QByteArray()
                                                << QByteArray("/r") << QList<QByteArray>{"/e"};
}

void TestSound::serverSocketsAreFoundAsOnADesktop()
{
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, runtimePath);
    QFETCH(QByteArray, userRuntime);
    QFETCH(QList<QByteArray>, sockets);
    // Tests for null and not for empty, so that a row can still set a variable to a blank value.
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    set("PULSE_SERVER", server);
    set("PULSE_RUNTIME_PATH", runtimePath);
    set("XDG_RUNTIME_DIR", userRuntime);
    const QList<QByteArray> found = tallyhop::pulse::serverSockets();
    // The environment is put back before the comparison, because a failing QCOMPARE returns from
    // the function at once and would leave the row's settings to the tests after it.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    set("XDG_RUNTIME_DIR", savedRuntime.isEmpty() ? QByteArray() : savedRuntime);
    QCOMPARE(found, sockets);
}

// The cookie is a secret of the session's; whatever stands in its place, the
// module goes on with zeros (a server of the same user lets it in by its
// credentials) and never waits on it.
void TestSound::theCookieIsReadOnlyFromAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("a cookie") << "file" << true;
    QTest::newRow("a short file") << "short" << false;
    // Opening a pipe for reading normally blocks until someone opens it for writing, which nobody
    // does here; an authCookie() that did so would hang the test.
    QTest::newRow("a pipe with no writer") << "pipe" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("nothing") << "missing" << false;
}

void TestSound::theCookieIsReadOnlyFromAFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cookie"));
    QByteArray cookie(tallyhop::pulse::kCookieSize, '\0');
    // Gives 1, 8, 15 and so on, wrapping modulo 256. Since 7 is odd, no value repeats within 256
    // bytes, so a shifted or partly read cookie cannot compare equal, nor can one of zeros.
    for (int i = 0; i < cookie.size(); ++i)
        cookie[i] = char(i * 7 + 1);
    if (kind == QLatin1String("file") || kind == QLatin1String("short")) {
        // Scoped to this block so that the file is flushed and closed before authCookie() opens
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first 100 bytes make a short file only as long as kCookieSize is larger than that.
        file.write(kind == QLatin1String("file") ? cookie : cookie.left(100));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cookie")));
    }
    // The other places a cookie is looked for are empty too.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("PULSE_COOKIE", QFile::encodeName(path));
    // Neither folder is created, so a cookie in the real home of whoever runs the test cannot be
    // picked up instead.
    qputenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    const QByteArray got = tallyhop::pulse::authCookie();
    qunsetenv("PULSE_COOKIE");
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    // A refused cookie still has the full length, so a caller gets kCookieSize bytes either way.
    QCOMPARE(got, read ? cookie : QByteArray(tallyhop::pulse::kCookieSize, '\0'));
}

// Supplies main(), which creates the application object and runs the slots. The .moc included
// after it is needed because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestSound)
#include "tst_sound.moc"
