// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

class Playfield;

// The image IH: shows the arena raster one to one. A drawn box only marks
// its area; Qt repaints the marked areas together at its next paint.
class PlayfieldView : public QWidget {
    Q_OBJECT
public:
    PlayfieldView(Playfield& field, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
