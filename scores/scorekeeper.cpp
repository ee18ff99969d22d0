// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorekeeper.h"

#include "failure.h"
#include "highscores.h"
#include "savestopped.h"
#include "scorefilereader.h"

#include <QScopeGuard>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace {
// Read and split in a few milliseconds even on a slow machine.
constexpr long long LargestReadAtOnce = 1 << 20;
// How often a save that found another copy of the game saving tries again.
constexpr int RetryMs = 1000;
// Of the time the end gives the lines still unsaved, what their wait for
// the lock may take.
constexpr int LockWaitAtEndMs = ScoreKeeper::AppendAtEndMs * 2 / 3;
} // namespace

bool ReadsInBackground(const QString& fileName)
{
    const std::optional<FileStamp> stamp = StampOf(fileName);
    return stamp && stamp->size > LargestReadAtOnce;
}

// What the worker tells the keeper after each piece of work.
struct ScoreKeeper::Outcome {
    QList<QByteArray> lines;
    bool loaded = false;  // the background reading has ended
    bool changed = false; // the table is another one now
    bool waitsForLock = false;
    bool hasUnsaved = false;
    std::exception_ptr readFailure;
    QList<std::exception_ptr> failures;
};

// What the keeper's thread, the worker and the reading share; it lives as
// long as the longest of them, so that a reading or a save the end leaves
// behind finds it still there. The table is the worker's alone once it
// runs; the rest is guarded by the mutex.
struct ScoreKeeper::Shared {
    explicit Shared(QString fileName) : table(std::move(fileName)) {}

    void Read(const QString& fileName);
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    bool tableKnown = false; // the table holds what the reading found
    bool readingEnded = false;
    std::optional<StoredHighscores> read; // what the background reading found, until the worker takes it
    std::exception_ptr readFailure;
    QList<std::pair<QString, int>> waiting; // scores the worker has not taken yet
    bool retry = false;
    bool ending = false;
    bool workerDone = false;
    std::function<void(Outcome)> report; // to the keeper's thread; empty once the keeper has gone
    std::stop_source stop;                // the end breaks off a save under way
    HighscoreTable table;

private:
    struct Job {
        bool loaded = false;
        std::optional<StoredHighscores> read;
        std::exception_ptr readFailure;
        QList<std::pair<QString, int>> scores;
        bool retry = false;
    };

    bool HasWork() const;
    Job TakeJob();
    Outcome Run(Job job);
    void KeepWhatWaits();
};

// On the reading's own thread.
void ScoreKeeper::Shared::Read(const QString& fileName)
{
    std::optional<StoredHighscores> stored;
    std::exception_ptr failure;
    try {
        stored = ReadStoredHighscores(fileName);
    } catch (...) { // a Failure, or whatever else ended the reading
        failure = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    read = std::move(stored);
    readFailure = failure;
    readingEnded = true;
    changed.notify_all();
}

// On the worker's thread: one piece of work after the other, until the end.
void ScoreKeeper::Shared::Work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return ending || HasWork(); });
        if (ending)
            break;
        Job job = TakeJob();
        lock.unlock();
        Outcome outcome = Run(std::move(job));
        lock.lock();
        if (report)
            report(std::move(outcome));
    }
    lock.unlock();
    KeepWhatWaits();
    lock.lock();
    workerDone = true;
    changed.notify_all();
}

bool ScoreKeeper::Shared::HasWork() const
{
    return tableKnown ? !waiting.isEmpty() || retry : readingEnded;
}

ScoreKeeper::Shared::Job ScoreKeeper::Shared::TakeJob()
{
    Job job;
    if (!tableKnown) {
        job.loaded = true;
        job.read = std::exchange(read, std::nullopt);
        job.readFailure = std::exchange(readFailure, nullptr);
        tableKnown = true;
    }
    job.scores = std::exchange(waiting, {});
    job.retry = std::exchange(retry, false);
    return job;
}

namespace {
// A failure of one save does not keep the next from being tried.
void Attempt(QList<std::exception_ptr>& failures, const std::function<void()>& save)
{
    try {
        save();
    } catch (const SaveStopped&) {
        // the end takes the line over
    } catch (...) {
        failures.append(std::current_exception());
    }
}
} // namespace

// A table that cannot be read stays empty, and so the scores that waited for
// it are not saved, as with any save into an empty table.
ScoreKeeper::Outcome ScoreKeeper::Shared::Run(Job job)
{
    Outcome outcome;
    const QList<QByteArray> before = table.Lines();
    outcome.loaded = job.loaded;
    outcome.readFailure = job.readFailure;
    if (job.read)
        table.TakeStored(std::move(*job.read));
    for (const auto& [name, score] : std::as_const(job.scores))
        Attempt(outcome.failures, [&] { table.Add(name, score, stop.get_token()); });
    if (job.retry && table.WaitsForLock())
        Attempt(outcome.failures, [&] { table.SaveUnsaved(stop.get_token()); });
    outcome.lines = table.Lines();
    outcome.changed = outcome.lines != before;
    outcome.waitsForLock = table.WaitsForLock();
    outcome.hasUnsaved = table.HasUnsaved();
    return outcome;
}

// The end, on the worker's thread. There is no time left for a save (a huge
// table, a slow disk), and the reading of a huge file may not even be over:
// so what the file does not hold yet, the scores that wait for the table and
// the lines of a save that was stopped or refused, is put onto the end of
// the file as it stands, under the lock, without reading it. Every line of the file
// stays; the next save sorts the new ones in. A table that is still being
// read counts as one that takes scores: only a file of at least 1 MB is
// read so, and only a damaged one of that size has fewer than two lines.
// Whatever fails now has nobody to be told: the window has gone.
void ScoreKeeper::Shared::KeepWhatWaits()
{
    std::unique_lock lock(mutex);
    const QList<std::pair<QString, int>> scores = std::exchange(waiting, {});
    if (!tableKnown && readingEnded) { // just now; a failed reading leaves the table empty
        if (read)
            table.TakeStored(std::move(*read));
        tableKnown = true;
    }
    const bool takesScores = !tableKnown || table.Lines().size() >= 2;
    lock.unlock();
    QList<QByteArray> lines;
    if (takesScores) {
        for (const auto& [name, score] : scores)
            lines.append(HighscoreTable::LineFor(name, score));
    }
    try {
        table.AppendUnsaved(lines, LockWaitAtEndMs);
    } catch (...) {
    }
}

ScoreKeeper::ScoreKeeper(QString fileName, TimeSource& time, Screen& screen)
    : shared_(std::make_shared<Shared>(std::move(fileName))), screen_(screen),
      retry_(time, RetryMs, false, [this] { AskForRetry(); })
{
    shared_->report = [this](Outcome outcome) {
        QMetaObject::invokeMethod(
            &receiver_, [this, outcome = std::move(outcome)] { Report(outcome); }, Qt::QueuedConnection);
    };
}

// A save under way may finish as it would; past SaveAtEndMs it is stopped,
// and its lines go onto the end of the file with the others that wait. A
// disk that does not answer even then keeps the worker or the reading: the
// program ends without them.
ScoreKeeper::~ScoreKeeper()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->report = nullptr;
        shared_->ending = true;
    }
    shared_->changed.notify_all();
    if (worker_.joinable()) {
        if (!WaitForWorker(SaveAtEndMs)) {
            shared_->stop.request_stop();
            WaitForWorker(AppendAtEndMs);
        }
        const std::lock_guard lock(shared_->mutex);
        shared_->workerDone ? worker_.join() : worker_.detach();
    }
    if (reading_.joinable()) {
        const std::lock_guard lock(shared_->mutex);
        shared_->readingEnded ? reading_.join() : reading_.detach();
    }
}

bool ScoreKeeper::WaitForWorker(int ms)
{
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return shared_->workerDone; });
}

void ScoreKeeper::Load()
{
    const QString fileName = shared_->table.FileName();
    if (ReadsInBackground(fileName)) {
        reading_ = std::thread([shared = shared_, fileName] { shared->Read(fileName); });
        StartWorker();
        return;
    }
    shared_->tableKnown = true;
    const auto startWorker = qScopeGuard([this] { StartWorker(); }); // also after a failed reading
    shared_->table.Load();
    lines_ = shared_->table.Lines();
    screen_.HighscoresLoaded();
}

void ScoreKeeper::StartWorker()
{
    worker_ = std::thread([shared = shared_] { shared->Work(); });
}

void ScoreKeeper::Save(const QString& name, int score)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting.append({name, score});
    shared_->changed.notify_all();
}

void ScoreKeeper::AskForRetry()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->retry = true;
    shared_->changed.notify_all();
}

void ScoreKeeper::Report(const Outcome& outcome)
{
    lines_ = outcome.lines;
    hasUnsaved_ = outcome.hasUnsaved;
    retry_.SetEnabled(outcome.waitsForLock);
    if (outcome.readFailure)
        RunReportingFailures([&] { std::rethrow_exception(outcome.readFailure); });
    else if (outcome.loaded)
        RunReportingFailures([this] { screen_.HighscoresLoaded(); });
    else if (outcome.changed)
        RunReportingFailures([this] { screen_.HighscoresChanged(); });
    for (const std::exception_ptr& failure : outcome.failures)
        RunReportingFailures([&] { std::rethrow_exception(failure); });
}
