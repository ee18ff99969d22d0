#include "controls.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>

QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

QFont DisplayFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void SetLabelCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

void SetLabelColour(QLabel* label, Colour colour)
{
    QPalette palette = label->palette();
    const QColor text = colour == clWindowText ? QApplication::palette().color(QPalette::WindowText)
                                               : QColor::fromRgb(colour);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, int left, int top, int width, int height, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(left, top, width, height);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}
