// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulefolder.h"

#include <QTest>

// The modules come from one folder only, inside the install or the build tree
// the program lives in: never from a folder beside or above it that someone
// else could create.
class TestModuleFolder : public QObject {
    Q_OBJECT
private slots:
    void oneFolderInsideTheProgramsOwnTree_data();
    void oneFolderInsideTheProgramsOwnTree();
};

void TestModuleFolder::oneFolderInsideTheProgramsOwnTree_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("moduleFolder");
    const QString game = QStringLiteral(BK_INSTALL_GAMEDIR), modules = QStringLiteral(BK_INSTALL_MODULEDIR);
    QTest::newRow("installed in /usr") << "/usr/" + game << "/usr/" + modules;
    QTest::newRow("installed in a prefix of its own") << "/tmp/x/usr/" + game << "/tmp/x/usr/" + modules;
    QTest::newRow("installed in /") << "/" + game << "/" + modules;
    QTest::newRow("the build tree's game") << "/tmp/build/ui" << "/tmp/build/ui";
    QTest::newRow("a build tree's test") << "/tmp/build/tests/ui" << "/tmp/build/tests/ui";
    QTest::newRow("a folder that only ends like the install's")
        << "/tmp/x" + game << "/tmp/x" + game;
    QTest::newRow("the game folder's last name alone") << "/tmp/brambleknot" << "/tmp/brambleknot";
}

void TestModuleFolder::oneFolderInsideTheProgramsOwnTree()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, moduleFolder);
    QCOMPARE(ModuleFolder(programFolder), moduleFolder);
}

QTEST_GUILESS_MAIN(TestModuleFolder)
#include "tst_modulefolder.moc"
