// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "failure.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    // A size in pixels, not points, keeps the text in step with the pixel positions at any screen
    // resolution; FullScreen scales this same pixel size.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
} // namespace

QFont WindowFont()
{
    return PixelFont(QStringLiteral("Liberation Sans"), 11, false);
}

QFont DisplayFont(int pixelSize, bool bold)
{
    return PixelFont(QStringLiteral("Liberation Sans"), pixelSize, bold);
}

QFont StartButtonFont()
{
    return PixelFont(QStringLiteral("Leckerli One"), 24, true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(left, top);
    // Comes after the font is set, because the size is worked out from the text in the current
    // font.
    label->adjustSize();
    return label;
}

void SetLabelCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    // A label outside a layout keeps its old size when the text changes, so a longer caption would
    // be cut off; the top left corner stays put.
    label->adjustSize();
}

void SetLabelColour(QLabel* label, Colour colour)
{
    // Changing a copy of the label's own palette leaves its other colour roles as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

void OnClick(QPushButton* button, std::function<void()> handler)
{
    // The connection keeps the handler and ends with the button, so whatever the handler refers to
    // must live as long.
    QObject::connect(button, &QPushButton::clicked, button, [handler = std::move(handler)] { RunReportingFailures(handler); });
}
