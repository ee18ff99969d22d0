// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorelist.h"

#include "highscoretext.h"

// Feeds a list view from raw byte lines: Show swaps them inside a model reset, so attached views
// read everything again, and data converts one row when asked.
HighscoreListModel::HighscoreListModel(QObject* parent) : QAbstractListModel(parent) {}

void HighscoreListModel::Show(const QList<QByteArray>& lines)
{
    beginResetModel();
    lines_ = lines;
    endResetModel();
}

int HighscoreListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; only the invisible root does.
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant HighscoreListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size())
        return {};
    return ShownHighscoreLine(lines_[index.row()]);
}
