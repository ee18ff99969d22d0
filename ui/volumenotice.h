// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QTimer>

// A line that tells a new volume for a moment, below the arena beside the
// buttons, where it covers neither the arena nor a control; screen readers
// hear it too.
class VolumeNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShownMs = 1500;

    explicit VolumeNotice(QWidget& window);

    void Tell(const QString& text);

private:
    QTimer hide_;
};
