// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The picture that hides the arena during a pause, so that a pause gives no
// time to plan the next moves: the pause sign and how to go on.
class PauseCover : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of `arena`; hidden until shown.
    explicit PauseCover(QWidget* arena);

    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize drawnSize_; // the arena's own size: an enlarged arena enlarges the picture
};
