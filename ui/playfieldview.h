// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

class Playfield;
class QPainter;

// The image IH: shows the arena raster one to one, on a scaled screen with
// each device pixel showing the raster pixel under its centre. A drawn box
// only marks its area; the marked areas are repainted together, at most once
// per frame of a 60 Hz screen.
class PlayfieldView : public QWidget {
    Q_OBJECT
public:
    PlayfieldView(const Playfield& field, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MarkChanged(const QRect& rect);
    void AddChange(const QRect& rect);
    void ShowChanged();
    void PaintScaled(QPainter& painter, const QRect& rect);

    QImage image_;
    std::vector<QRect> changed_;
    bool paintDue_ = false;
    QElapsedTimer sinceShown_; // since the last paint
    QTimer showLate_;
};
