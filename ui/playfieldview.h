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
//
// Enlarged (the whole window in fullscreen) it shows each raster pixel as a
// square block where the screen's pixels make whole blocks; between whole
// sizes it enlarges to the next whole size and shrinks that smoothly, so that
// every block comes out the same size, with soft edges a screen pixel wide,
// rather than blocks of two sizes side by side. The raster stays the same.
class PlayfieldView : public QWidget {
    Q_OBJECT
public:
    PlayfieldView(const Playfield& field, QWidget* parent);

    // Shows the raster `scale` times its size; what covers the view (the
    // pause) covers it at its new size too.
    void SetScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MarkChanged(const QRect& rect);
    void AddChange(const QRect& rect);
    void ShowChanged();
    QRect RasterArea(const QRect& area) const;
    QRect ViewArea(const QRect& raster) const;
    void PaintScaled(QPainter& painter, const QRect& rect);
    void PaintSmoothed(QPainter& painter, const QRect& rect);

    QImage image_;
    qreal scale_ = 1;
    std::vector<QRect> changed_;
    bool paintDue_ = false;
    QElapsedTimer sinceShown_; // since the last paint
    QTimer showLate_;
};
