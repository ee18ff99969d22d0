// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "savestopped.h"

#include <QByteArray>
#include <QList>

// The order of the table: descending in a whole-line comparison in the
// default locale with letter case ignored, so digits come before letters,
// zero-filled scores come highest first, and among equal scores the name
// that sorts last comes first. Lines that compare equal end in no defined
// order. Each function throws SaveStopped once `stop` asks.

// The lines in that order.
QList<QByteArray> SortedDescending(const QList<QByteArray>& lines, const StopRequest& stop = {});

// Whether the lines stand in that order already.
bool InDescendingOrder(const QList<QByteArray>& lines, const StopRequest& stop = {});

// `lines`, with each of `added` put in its place: when `lines` stand in
// order (`inOrder` says they are known to), a few comparisons for each
// added line; otherwise everything is sorted.
QList<QByteArray> MergedDescending(QList<QByteArray> lines, const QList<QByteArray>& added, bool inOrder,
                                   const StopRequest& stop = {});
