// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

// What every platform's save shares (savingname.cpp): the names of the files
// a save writes into before they take the score file's place,
// "<file>.saving-XXXXXX", which RemoveStaleTemporaries knows again.

// A fresh random name beside `target`.
QByteArray TemporaryName(const QByteArray& target);

// Whether `name` is one of those names for the file `fileName`, both
// without their folder.
bool IsTemporaryNameOf(const QString& fileName, const QString& name);

// Tries fresh random names until `attempt` takes one: 0, or the reason none
// was taken. `attempt` leaves the C library's error number in errno when it
// fails; EEXIST tries the next name.
template <class Attempt>
int WithFreshName(const QByteArray& target, QByteArray& name, Attempt attempt)
{
    int error = EEXIST;
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        name = TemporaryName(target);
        if (attempt(name.constData()))
            return 0;
        error = errno;
    }
    name.clear();
    return error;
}
