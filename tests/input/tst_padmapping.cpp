// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "padinput.h"
#include "recordedpadactions.h"

#include <QTest>

namespace {

// Feeds pad events to a PadMapping and compares the actions it reports, as short texts such as
// "down left" or "music 1", with an expected list. Each test builds its own Pads, so no held
// button or stick carries over from one test or table row to the next. The helpers wrap a button,
// a stick position or a removal in a PadEvent and hand it to the mapping, which reports to the
// recorder. Tests read the record with Take() and count on it starting empty again afterwards, so
// a Take() whose result is dropped just clears away the setup.
struct Pads {
    RecordedPadActions actions;
    // Built from actions, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    PadMapping mapping{actions};

    void Button(PadButton button, bool down, int pad = 0)
    {
        mapping.Handle({down ? PadEvent::ButtonDown : PadEvent::ButtonUp, pad, button});
    }
    void Stick(PadAxis axis, int value, int pad = 0)
    {
        // The button comes before the axis in the event's list, so PadButton::Other fills that
        // place for a stick.
        mapping.Handle({PadEvent::AxisMoved, pad, PadButton::Other, axis, value});
    }
    void Remove(int pad) { mapping.Handle({PadEvent::Removed, pad}); }
};

} // namespace

// Lets Qt's meta-type system carry the enum, since addColumn and QFETCH pass table values through
// it. It has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PadButton)
Q_DECLARE_METATYPE(PadAxis)

class TestPadMapping : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds a table by its name: the slot with "_data" added runs first, then the test
    // runs once for each row.
    void buttons_data();
    void buttons();
    void stickDeadZone_data();
    void stickDeadZone();
    void stickFlipReleasesBeforeItPresses();
    void arrowHeldByAnyControlOfAnyPad();
    void removedPadLetsGo();
    void onlyWhileActive();
    void volumeStick_data();
    void volumeStick();
};

void TestPadMapping::buttons_data()
{
    QTest::addColumn<PadButton>("button");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QStringList>("released");
    // An empty released list marks a button that acts once, on the press; letting it go must
    // report nothing.
    QTest::newRow("A") << PadButton::A << QStringList{"confirm"} << QStringList{};
    QTest::newRow("B") << PadButton::B << QStringList{"cancel"} << QStringList{};
    // Shoulder buttons, X and Y report a press and a release, like a held key. The letter in "down
    // A" is not the pad's A button, which gives "confirm".
    QTest::newRow("LB: previous song") << PadButton::LeftShoulder << QStringList{"down A"} << QStringList{"up A"};
    QTest::newRow("RB: next song") << PadButton::RightShoulder << QStringList{"down D"} << QStringList{"up D"};
    QTest::newRow("X: music pause") << PadButton::X << QStringList{"down W"} << QStringList{"up W"};
    QTest::newRow("Y: loop") << PadButton::Y << QStringList{"down S"} << QStringList{"up S"};
    QTest::newRow("Start") << PadButton::Start << QStringList{"pause"} << QStringList{};
    QTest::newRow("Back: fullscreen") << PadButton::Back << QStringList{"fullscreen"} << QStringList{};
    QTest::newRow("right stick's click: mute") << PadButton::RightStick << QStringList{"mute"} << QStringList{};
    QTest::newRow("Guide does nothing") << PadButton::Guide << QStringList{} << QStringList{};
    QTest::newRow("D-pad left") << PadButton::DpadLeft << QStringList{"down left"} << QStringList{"up left"};
    QTest::newRow("D-pad up") << PadButton::DpadUp << QStringList{"down up"} << QStringList{"up up"};
    QTest::newRow("D-pad right") << PadButton::DpadRight << QStringList{"down right"} << QStringList{"up right"};
    QTest::newRow("D-pad down") << PadButton::DpadDown << QStringList{"down down"} << QStringList{"up down"};
}

void TestPadMapping::buttons()
{
    QFETCH(PadButton, button);
    QFETCH(QStringList, pressed);
    QFETCH(QStringList, released);
    Pads pads;
    pads.Button(button, true);
    // Taken before the release, so an action reported at the wrong moment fails even if the whole
    // sequence would look right.
    QCOMPARE(pads.actions.Take(), pressed);
    pads.Button(button, false);
    QCOMPARE(pads.actions.Take(), released);
}

void TestPadMapping::stickDeadZone_data()
{
    constexpr int Edge = PadMapping::StickDeadZone;
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("held");
    QTest::newRow("at rest") << 0 << 0 << QStringList{};
    QTest::newRow("drifting") << 3000 << -2500 << QStringList{};
    QTest::newRow("right, on the edge") << Edge << 0 << QStringList{};
    // Together with the row before it this pins the comparison: a value equal to StickDeadZone is
    // still at rest, one more is a push.
    QTest::newRow("right, just beyond") << Edge + 1 << 0 << QStringList{"down right"};
    QTest::newRow("left, on the edge") << -Edge << 0 << QStringList{};
    // The 16-bit minimum has no positive counterpart of the same size: its magnitude is 32768,
    // while the other end stops at 32767.
    QTest::newRow("left, all the way") << -32768 << 0 << QStringList{"down left"};
    QTest::newRow("up") << 0 << -32768 << QStringList{"down up"};
    QTest::newRow("down") << 0 << 32767 << QStringList{"down down"};
    QTest::newRow("right with a slip up") << 32767 << -Edge << QStringList{"down right"};
    // Both directions are held at once. "down right" comes first because the test moves the X axis
    // before the Y axis.
    QTest::newRow("diagonal") << 30000 << 30000 << QStringList{"down right", "down down"};
}

void TestPadMapping::stickDeadZone()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, held);
    Pads pads;
    pads.Stick(PadAxis::LeftX, x);
    pads.Stick(PadAxis::LeftY, y);
    QCOMPARE(pads.actions.Take(), held);
    // Back to rest lets go of everything; the right stick moves nothing.
    pads.Stick(PadAxis::LeftX, 0);
    pads.Stick(PadAxis::LeftY, 0);
    pads.Stick(PadAxis::Other, 32767);
    // Only the number is compared: one release for each press, so two for the diagonal. An entry
    // caused by the Other axis would also make the count wrong.
    QCOMPARE(pads.actions.Take().size(), held.size());
    QVERIFY(pads.actions.said.isEmpty());
}

void TestPadMapping::stickFlipReleasesBeforeItPresses()
{
    Pads pads;
    pads.Stick(PadAxis::LeftX, -32768);
    pads.actions.Take();
    // One event jumps from end to end with no rest position between, so the mapping has to report
    // the release of left itself, and before the press of right.
    pads.Stick(PadAxis::LeftX, 32767);
    QCOMPARE(pads.actions.Take(), (QStringList{"up left", "down right"}));
}

// The square keeps going while any control still holds its direction.
void TestPadMapping::arrowHeldByAnyControlOfAnyPad()
{
    Pads pads;
    pads.Button(PadButton::DpadLeft, true, 1);
    pads.Stick(PadAxis::LeftX, -32768, 1);
    pads.Button(PadButton::DpadLeft, true, 2);
    // Three controls now hold left, two on pad 1 and one on pad 2, but only the first of them
    // reports a press.
    QCOMPARE(pads.actions.Take(), QStringList{"down left"});
    pads.Button(PadButton::DpadLeft, false, 1);
    pads.Stick(PadAxis::LeftX, 0, 1);
    QVERIFY(pads.actions.said.isEmpty());
    pads.Button(PadButton::DpadLeft, false, 2);
    QCOMPARE(pads.actions.Take(), QStringList{"up left"});
}

void TestPadMapping::removedPadLetsGo()
{
    Pads pads;
    pads.Button(PadButton::DpadUp, true, 1);
    pads.Stick(PadAxis::LeftX, 32767, 2);
    pads.actions.Take();
    pads.Remove(1);
    // Only pad 1's direction goes up; the right held by pad 2's stick must not appear until that
    // pad is removed too.
    QCOMPARE(pads.actions.Take(), QStringList{"up up"});
    pads.Remove(2);
    QCOMPARE(pads.actions.Take(), QStringList{"up right"});
    pads.Remove(3); // never seen
    QVERIFY(pads.actions.said.isEmpty());
}

// Away, nothing goes down and the held arrows go up; back, the arrows still
// held go down again, the ones let go meanwhile stay up.
void TestPadMapping::onlyWhileActive()
{
    Pads pads;
    pads.Button(PadButton::DpadLeft, true);
    pads.Stick(PadAxis::LeftY, 32767);
    pads.actions.Take();
    pads.mapping.SetActive(false);
    QCOMPARE(pads.actions.Take(), (QStringList{"up left", "up down"}));

    // Pressed while inactive. A, B, Start and, below, Back are never let go, so the final check
    // also shows that coming back does not fire them late.
    for (PadButton button : {PadButton::A, PadButton::B, PadButton::X, PadButton::Start, PadButton::DpadRight})
        pads.Button(button, true);
    pads.Stick(PadAxis::LeftX, 32767);
    // This push is still held at the end, yet no "music 1" may follow when the mapping becomes
    // active again.
    pads.Stick(PadAxis::RightY, -32768);
    pads.Button(PadButton::Back, true);
    pads.Button(PadButton::X, false);
    pads.Button(PadButton::DpadLeft, false);
    // Right stays held all the same, by the left stick pushed above; left has no control holding
    // it any more.
    pads.Button(PadButton::DpadRight, false);
    QVERIFY2(pads.actions.said.isEmpty(), qPrintable(pads.actions.said.join(", ")));

    pads.mapping.SetActive(true);
    // Right was first pushed while inactive and is still reported, so stick positions are tracked
    // during that time. Down was held throughout, and left was let go and stays up.
    QCOMPARE(pads.actions.Take(), (QStringList{"down right", "down down"}));
}

// Each push of the right stick past its dead zone is one step, however long
// it is held; it steps again only after coming back to rest.
void TestPadMapping::volumeStick_data()
{
    constexpr int Past = PadMapping::StickDeadZone + 1;
    constexpr int Inside = PadMapping::StickDeadZone;
    QTest::addColumn<PadAxis>("axis");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("steps");
    // Up is negative on the Y axis but counts as louder, so the step has the opposite sign to the
    // position. On the X axis the signs agree.
    QTest::newRow("up: music louder") << PadAxis::RightY << QList<int>{-Past} << QStringList{"music 1"};
    QTest::newRow("down: music quieter") << PadAxis::RightY << QList<int>{Past} << QStringList{"music -1"};
    QTest::newRow("right: sounds louder") << PadAxis::RightX << QList<int>{Past} << QStringList{"sounds 1"};
    QTest::newRow("left: sounds quieter") << PadAxis::RightX << QList<int>{-Past} << QStringList{"sounds -1"};
    QTest::newRow("inside the dead zone: nothing") << PadAxis::RightY << QList<int>{-Inside, Inside} << QStringList{};
    QTest::newRow("held: one step") << PadAxis::RightY << QList<int>{-Past, -32768, -Past} << QStringList{"music 1"};
    QTest::newRow("pushed twice") << PadAxis::RightY << QList<int>{-Past, 0, -Past}
                                  << QStringList{"music 1", "music 1"};
    // Crossing straight to the other side counts as a new push, even without a rest position
    // between.
    QTest::newRow("flipped") << PadAxis::RightX << QList<int>{Past, -Past} << QStringList{"sounds 1", "sounds -1"};
}

void TestPadMapping::volumeStick()
{
    QFETCH(PadAxis, axis);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, steps);
    Pads pads;
    for (int position : positions)
        pads.Stick(axis, position);
    // Taken once after the last position, so the list shows the number of steps as well as their
    // order.
    QCOMPARE(pads.actions.Take(), steps);
}

QTEST_GUILESS_MAIN(TestPadMapping)
#include "tst_padmapping.moc"
