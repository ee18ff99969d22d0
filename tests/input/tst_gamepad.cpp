// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "padsfixture.h"
#include "recordedpadactions.h"

#include <QTest>

#include <memory>

// The pads through SDL, on their own thread, up to the actions they ask for.
class TestGamepad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void controls_data();
    void controls();
    void padsComeAndGoWhileTheGameRuns();

private:
    // mapping_ is bound to actions_, and the callback given to pads_ uses mapping_, so this order
    // must stay: pads_ is destroyed first.
    RecordedPadActions actions_;
    PadMapping mapping_{actions_};
    PadsFixture pads_;
};

void TestGamepad::initTestCase()
{
    // A failed check inside SetUp only leaves SetUp, so code added after this call would still
    // run.
    pads_.SetUp([this](const PadEvent& event) { mapping_.Handle(event); });
}

// Runs before every test and every data row, because all of them share one recorder. A test must
// also let go of what it pressed, or the release would turn up in a later list.
void TestGamepad::init()
{
    actions_.said.clear();
}

void TestGamepad::cleanupTestCase()
{
    pads_.TearDown();
}

void TestGamepad::controls_data()
{
    QTest::addColumn<SDL_GameControllerButton>("button");
    QTest::addColumn<QStringList>("said");
    // A, B and Start act on the press alone, so they have one entry; the others report press and
    // release.
    QTest::newRow("A") << SDL_CONTROLLER_BUTTON_A << QStringList{"confirm"};
    QTest::newRow("B") << SDL_CONTROLLER_BUTTON_B << QStringList{"cancel"};
    QTest::newRow("X") << SDL_CONTROLLER_BUTTON_X << QStringList{"down W", "up W"};
    QTest::newRow("Y") << SDL_CONTROLLER_BUTTON_Y << QStringList{"down S", "up S"};
    QTest::newRow("LB") << SDL_CONTROLLER_BUTTON_LEFTSHOULDER << QStringList{"down A", "up A"};
    QTest::newRow("RB") << SDL_CONTROLLER_BUTTON_RIGHTSHOULDER << QStringList{"down D", "up D"};
    QTest::newRow("Start") << SDL_CONTROLLER_BUTTON_START << QStringList{"pause"};
    QTest::newRow("D-pad up") << SDL_CONTROLLER_BUTTON_DPAD_UP << QStringList{"down up", "up up"};
    QTest::newRow("D-pad down") << SDL_CONTROLLER_BUTTON_DPAD_DOWN << QStringList{"down down", "up down"};
    QTest::newRow("D-pad left") << SDL_CONTROLLER_BUTTON_DPAD_LEFT << QStringList{"down left", "up left"};
    QTest::newRow("D-pad right") << SDL_CONTROLLER_BUTTON_DPAD_RIGHT << QStringList{"down right", "up right"};
}

// Back does nothing: pressed first, it must leave no trace before the button's.
void TestGamepad::controls()
{
    QFETCH(SDL_GameControllerButton, button);
    QFETCH(QStringList, said);
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_BACK);
    pads_.pad->Release(SDL_CONTROLLER_BUTTON_BACK);
    pads_.pad->Press(button);
    // The pads work on their own thread, so the result has to be waited for. Waiting for the first
    // entry before releasing shows that it came from the press.
    QTRY_COMPARE(actions_.said, said.mid(0, 1));
    pads_.pad->Release(button);
    QTRY_COMPARE(actions_.said, said);
}

// The stick goes through SDL as well; a pad that goes lets go of what it
// held, and the other one plays on.
void TestGamepad::padsComeAndGoWhileTheGameRuns()
{
    auto second = std::make_unique<VirtualPad>();
    QTRY_VERIFY(second->Taken());
    second->Tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // Half the dead zone must not count as a direction, so only the left tilt is reported.
    second->Tilt(SDL_CONTROLLER_AXIS_LEFTY, PadMapping::StickDeadZone / 2);
    QTRY_COMPARE(actions_.said, QStringList{"down left"});
    second.reset();
    QTRY_COMPARE(actions_.said, (QStringList{"down left", "up left"}));

    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Waits for the list to grow before looking at its last entry, which would otherwise still be
    // the old one.
    QTRY_COMPARE(actions_.said.size(), 3);
    QCOMPARE(actions_.said.last(), "down down");
    pads_.pad->Detach();
    QTRY_COMPARE(actions_.said.size(), 4);
    QCOMPARE(actions_.said.last(), "up down");

    // Replaces the detached pad in the fixture itself, so that whatever runs next finds one that
    // works.
    pads_.pad = std::make_unique<VirtualPad>();
    QTRY_VERIFY(pads_.pad->Taken());
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_A);
    QTRY_COMPARE(actions_.said.size(), 5);
    QCOMPARE(actions_.said.last(), "confirm");
    pads_.pad->Release(SDL_CONTROLLER_BUTTON_A);
}

QTEST_MAIN(TestGamepad)
#include "tst_gamepad.moc"
