// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorereading.h"

#include <QThread>

namespace {
// Read and split in a few milliseconds even on a slow machine.
constexpr long long LargestReadAtOnce = 1 << 20;
} // namespace

bool ReadsInBackground(const QString& fileName)
{
    const std::optional<FileStamp> stamp = StampOf(fileName);
    return stamp && stamp->size > LargestReadAtOnce;
}

HighscoreReading::HighscoreReading(const QString& fileName, std::function<void()> done)
{
    thread_.reset(QThread::create([this, fileName] {
        try {
            stored_ = ReadStoredHighscores(fileName);
        } catch (...) { // a Failure, or the memory running out
            failure_ = std::current_exception();
        }
    }));
    thread_->setObjectName(QStringLiteral("scores"));
    // Queued to the receiver's thread, and dropped with the receiver.
    QObject::connect(thread_.get(), &QThread::finished, &receiver_, std::move(done), Qt::QueuedConnection);
    thread_->start();
}

HighscoreReading::~HighscoreReading()
{
    thread_->wait();
}

StoredHighscores HighscoreReading::Take()
{
    if (failure_)
        std::rethrow_exception(failure_);
    return std::move(stored_);
}
