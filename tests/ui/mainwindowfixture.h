// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakemediaplayer.h"
#include "fakescreen.h"
#include "quelltext.h"
#include "unit2.h"
#include "virtualtime.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemModel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The real main window and score dialog on virtual time, started in an empty
// working folder, shown and active so that keys travel the real way.
struct MainWindowFixture {
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    VirtualTime time;
    FakeCrashSounds sounds;
    FakeMediaPlayer music;
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr; // the main window's own

    // `beforeCreation` may put files into the working folder, or run the
    // window's creation in a context of its own.
    explicit MainWindowFixture(const std::function<void(const std::function<void()>& create)>& beforeCreation = {})
    {
        QDir::setCurrent(folder.path());
        const auto create = [this] { form1 = std::make_unique<TForm1>(time, sounds, music); };
        beforeCreation ? beforeCreation(create) : create();
        form2 = Find<TForm2>("Form2");
        form1->show();
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    }

    ~MainWindowFixture()
    {
        form1.reset();
        QDir::setCurrent(previousFolder);
    }

    // A control of either window, by its name.
    template <class Control = QWidget>
    Control* Find(const char* name) const
    {
        auto* control = form1->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QListView* List() const { return Find<QListView>("LBAnzeige"); }
    // The high-score list's rows as it shows them, top first.
    int ListCount() const { return List()->model()->rowCount(); }
    QString ListRow(int row) const { return List()->model()->index(row, 0).data().toString(); }
    QLineEdit* NameField() const { return Find<QLineEdit>("EName"); }

    // A key as the window system delivers it: to whatever holds the focus.
    void Key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form1.get();
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { Key(QEvent::KeyPress, key, modifiers); }
    void Release(Qt::Key key) { Key(QEvent::KeyRelease, key); }
};
