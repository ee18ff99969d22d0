// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The platform's part of saving the score file (scorefiletemporary.cpp; the
// files' calls in linux/ and windows/): the new text goes into a file beside
// the old one, which takes the old one's place only when it is complete; at
// the program's end, lines may instead go onto the end of the file as it is.

// Why no save can replace the file at all (a folder of that name, a
// read-only file), in the game's language; nothing when one may.
std::optional<QString> UnwritableReason(const QString& fileName);

// The new file of a save, until it takes the old one's place. What is not
// committed is gone when this is destroyed.
class ScoreFileTemporary {
public:
    enum Naming {
        // Where the file system allows it, the file has no name until it is
        // complete: a save killed half-way leaves nothing behind.
        UnnamedWherePossible,
        // "<file>.saving-XXXXXX", where it does not.
        Named
    };
    enum Outcome { Committed, WriteStopped, Refused };

    explicit ScoreFileTemporary(const QString& fileName, Naming naming = UnnamedWherePossible);
    ~ScoreFileTemporary();
    ScoreFileTemporary(const ScoreFileTemporary&) = delete;
    ScoreFileTemporary& operator=(const ScoreFileTemporary&) = delete;

    bool Created() const { return fd_ >= 0; }
    // Why the file could not be created or could not take the old one's
    // place, in the game's language.
    QString Reason() const;

    // False when the writing stopped part-way (the disk is full).
    bool Write(const char* data, qsizetype size);
    // Puts the complete file in the old one's place, with the old one's
    // permissions (a new file gets the usual ones).
    Outcome Commit();

private:
    Outcome Failed(int error);

    QByteArray target_;
    QByteArray name_; // empty while the file has none
    int fd_ = -1; // the C library's descriptor, on Windows too
    int error_ = 0;
};

// Removes the named files of saves killed half-way. Only a save that holds
// the lock may call it: no other save is running then, so each is stale.
void RemoveStaleTemporaries(const QString& fileName);

// The existing score file, open to take lines at its end.
class ScoreFileAppender {
public:
    enum Opening { Opened, Missing, Refused };

    explicit ScoreFileAppender(const QString& fileName);
    ~ScoreFileAppender();
    ScoreFileAppender(const ScoreFileAppender&) = delete;
    ScoreFileAppender& operator=(const ScoreFileAppender&) = delete;

    Opening Outcome() const { return outcome_; }
    QString Reason() const;

    // The file's last byte; nothing for an empty file.
    std::optional<char> LastByte();
    // False when the writing stopped part-way.
    bool Append(const QByteArray& text);

private:
    Opening outcome_ = Refused;
    int fd_ = -1;
    int error_ = 0;
};
