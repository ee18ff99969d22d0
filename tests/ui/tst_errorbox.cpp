// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include <QTest>

// Checks when a message text gets a closing full stop; Qt Test runs the comparison once for each
// row of the data function.
class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void errorBoxText_data();
    void errorBoxText();
};

// The last character's code decides: above '.' (46) a full stop is added, so '/' (47) gets one and
// '-' (45) does not.
void TestErrorBox::errorBoxText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Kein MCI-Gerät geöffnet" << "Kein MCI-Gerät geöffnet.";
    QTest::newRow("full stop") << "Fertig." << "Fertig.";
    QTest::newRow("digit") << "Fehler 5" << "Fehler 5.";
    QTest::newRow("slash comes after the dot") << "Pfad a/" << "Pfad a/.";
    QTest::newRow("exclamation mark comes before") << "Achtung!" << "Achtung!";
    QTest::newRow("hyphen comes before") << "Ende -" << "Ende -";
    QTest::newRow("space comes before") << "Ende " << "Ende ";
    QTest::newRow("umlaut comes after") << "schön" << "schön.";
    // No last character to compare, so the text stays empty.
    QTest::newRow("empty") << "" << "";
}

void TestErrorBox::errorBoxText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(text), shown);
}

// Only a QCoreApplication exists here, so the tested call must not create widgets.
QTEST_GUILESS_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
