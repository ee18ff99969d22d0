// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

class Playfield;
class QPainter;

// The image IH: shows the arena raster one to one, on a scaled screen with
// each device pixel showing the raster pixel under its centre. A drawn box
// only marks its area; Qt repaints the marked areas together at its next paint.
class PlayfieldView : public QWidget {
    Q_OBJECT
public:
    PlayfieldView(const Playfield& field, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MarkChanged(const QRect& rect);
    void PaintScaled(QPainter& painter, const QRect& rect);

    QImage image_;
};
