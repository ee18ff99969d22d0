// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

// The high-score table as the list shows it: one row for each line, top
// first. A row is decoded only when the list draws it or is asked for it,
// so a table of millions of lines is shown anew at the cost of a short one.
class HighscoreListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HighscoreListModel(QObject* parent);

    // Empties the list and shows `lines` instead.
    void Show(const QList<QByteArray>& lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<QByteArray> lines_;
};
