// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's keys read as the classic codes the answer boxes' and the name box's
// handlers take: what a key types, and which key it is.
#include <game/keycodes.h>

#include <QTest>

using namespace tallyhop;

// Checks the translation from Qt key events to classic codes as plain function calls, with no
// window or event involved. Two of the tests are table-driven: Qt Test runs the slot once for each
// row of the _data slot that shares its name, so a new case is a new row. The key code depends on
// the key and its modifiers, while the character code also takes the text the event carries.
class TestKeyCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyCodeNamesTheKey_data();
    void keyCodeNamesTheKey();
    void characterCodeIsWhatTheKeyTypes_data();
    void characterCodeIsWhatTheKeyTypes();
    void shiftStateAddsUp();
};

void TestKeyCodes::keyCodeNamesTheKey_data()
{
    // Keys and modifiers travel as int, and each row must stream its values in this column order
    // and with these types, or QFETCH stops the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << int(Qt::Key_0) << 0 << 48;
    QTest::newRow("9") << int(Qt::Key_9) << 0 << 57;
    // Qt reports the same key for both digit 7s; only the keypad modifier tells 103 (96 + 7) from
    // the top row's 55 (48 + 7).
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
    // Shift leaves a letter's key code alone: Z is 90 with or without it.
    QTest::newRow("Z, shifted") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 36;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46;
    QTest::newRow("point") << int(Qt::Key_Period) << 0 << 190;
    QTest::newRow("keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 110;
    // Zero stands for a key that has no classic code.
    QTest::newRow("a key with no code") << int(Qt::Key_VolumeUp) << 0 << 0;
}

void TestKeyCodes::keyCodeNamesTheKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QCOMPARE(int(keys::keyCode(key, Qt::KeyboardModifiers(modifiers))), code);
}

void TestKeyCodes::characterCodeIsWhatTheKeyTypes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("digit") << int(Qt::Key_4) << 0 << "4" << 52;
    QTest::newRow("point") << int(Qt::Key_Period) << 0 << "." << 46;
    // The character follows the text, so q gives 113, where its key code would be that of the
    // capital, 81.
    QTest::newRow("letter") << int(Qt::Key_Q) << 0 << "q" << 113;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("an arrow types nothing") << int(Qt::Key_Left) << 0 << "" << 0;
    // The event does carry text here, the control character 22, yet the expected code is 0.
    QTest::newRow("Ctrl+V types nothing")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 0;
    // 0x9000 is 36864, over the 32767 a signed 16-bit integer holds, so a question mark, 63, is
    // expected instead.
    QTest::newRow("beyond 16 bits") << int(Qt::Key_unknown) << 0 << QString(QChar(0x9000)) << 63;
}

void TestKeyCodes::characterCodeIsWhatTheKeyTypes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(int(keys::characterCode(key, Qt::KeyboardModifiers(modifiers), text)), code);
}

void TestKeyCodes::shiftStateAddsUp()
{
    QCOMPARE(keys::shiftState(Qt::NoModifier), std::int16_t{0});
    // Shift counts 1 and Alt 4, which add up to 5.
    QCOMPARE(keys::shiftState(Qt::ShiftModifier | Qt::AltModifier), std::int16_t{5});
    // Control counts 2 and the keypad modifier adds nothing.
    QCOMPARE(keys::shiftState(Qt::ControlModifier | Qt::KeypadModifier), std::int16_t{2});
}

// A core application is enough, as no widget is created.
QTEST_GUILESS_MAIN(TestKeyCodes)
#include "tst_keycodes.moc"
