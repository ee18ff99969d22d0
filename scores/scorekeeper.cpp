// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorekeeper.h"

#include "failure.h"
#include "highscorefilelock.h"
#include "highscores.h"
#include "savestopped.h"
#include "scorefilereader.h"

#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace {
// Read and split in a few milliseconds even on a slow machine.
constexpr long long LargestReadAtOnce = 1 << 20;
// How often a save that found another copy of the game saving tries again.
constexpr int RetryMs = 1000;

// Where the table stands. Once the worker runs, the table is its alone: a
// reading in the background hands what it found over through ReadingOver.
enum class TableState {
    Unknown,     // not read yet
    BeingRead,   // a huge file is read on a thread of its own
    ReadingOver, // that reading has ended; what it found waits for the worker
    Known,       // the table holds the file's lines, or the default ones
    Unreadable,  // the file could not be read: the table stays empty, takes no score
};

// What the worker does. The end moves it on from Idle or Saving; nothing
// else comes back from Ending.
enum class WorkerState {
    Idle,        // waits for work
    Saving,      // takes the table in, saves scores, or tries a held lock again
    Ending,      // the program ends: the work under way may finish, then what waits goes onto the file
    BreakingOff, // the end has waited long enough: a save under way breaks off
    Stopped,     // its last work is done
};
} // namespace

bool ReadsInBackground(const QString& fileName)
{
    const std::optional<FileStamp> stamp = StampOf(fileName);
    return stamp && stamp->size > LargestReadAtOnce;
}

// What the worker tells the keeper's thread after each step of its work.
struct ScoreKeeper::Outcome {
    enum Kind {
        Loaded,     // the table has been read
        ReadFailed, // the reading failed: `failure` says why
        Saved,      // a save has ended well
        Failed,     // a save failed: `failure` says why
        Unchanged,  // a held lock is held still, or the end broke a save off
    };
    Kind kind = Unchanged;
    QList<QByteArray> lines;
    bool waitsForLock = false;
    bool hasUnsaved = false;
    std::exception_ptr failure;
};

// What the keeper's thread, the worker and the reading share; it lives as
// long as the longest of them, so that a reading or a save the end leaves
// behind finds it still there. The rules are its functions, each a switch
// over the two states, called with the mutex held; the threads around them
// only wait and carry the work out.
struct ScoreKeeper::Shared {
    explicit Shared(QString fileName) : table(std::move(fileName)) {}

    void Read(const QString& fileName);
    void Work();

    bool HasWork() const;
    bool Settled() const;
    bool LinesWait() const;
    void AskToEnd();
    void AskToBreakOff();

    std::mutex mutex;
    std::condition_variable changed;
    TableState tableState = TableState::Unknown;
    // Changed under the mutex; a save under way asks it without.
    std::atomic<WorkerState> worker = WorkerState::Idle;
    std::optional<StoredHighscores> read; // while ReadingOver: what the reading found
    std::exception_ptr readFailure;       // or why it found nothing
    QList<std::pair<QString, int>> waiting; // scores the worker has not taken yet
    bool retry = false;
    std::function<void(Outcome)> report; // to the keeper's thread; empty once the keeper has gone
    HighscoreTable table;

private:
    struct Job {
        bool loaded = false;
        std::exception_ptr readFailure;
        QList<std::pair<QString, int>> scores;
        bool retry = false;
    };

    bool TableHasWork() const;
    std::exception_ptr TakeReading();
    Job TakeJob();
    void CarryOut(std::unique_lock<std::mutex>& lock);
    QList<Outcome> Run(const Job& job);
    Outcome Attempt(const std::function<bool()>& save);
    Outcome Now(Outcome::Kind kind, std::exception_ptr failure = nullptr) const;
    void KeepWhatWaits();
    bool TakesScoresAtEnd() const;

    const StopRequest breakOff_{[this] { return worker == WorkerState::BreakingOff; }};
};

bool ScoreKeeper::Shared::HasWork() const
{
    switch (worker) {
    case WorkerState::Idle:
        return TableHasWork();
    case WorkerState::Ending:
    case WorkerState::BreakingOff:
        return true;
    case WorkerState::Saving:
    case WorkerState::Stopped:
        break;
    }
    return false;
}

bool ScoreKeeper::Shared::TableHasWork() const
{
    switch (tableState) {
    case TableState::ReadingOver:
        return true;
    case TableState::Known:
    case TableState::Unreadable:
        return !waiting.isEmpty() || retry;
    case TableState::Unknown:
    case TableState::BeingRead:
        break;
    }
    return false;
}

// Nothing under way, and nothing the worker would take up now: scores may
// still wait for a reading.
bool ScoreKeeper::Shared::Settled() const
{
    return worker == WorkerState::Idle && !HasWork();
}

// Lines the player saved that the file does not hold yet. Asked only while
// the worker has settled, when the table is not in its hands.
bool ScoreKeeper::Shared::LinesWait() const
{
    switch (tableState) {
    case TableState::BeingRead:
    case TableState::ReadingOver:
        return !waiting.isEmpty();
    case TableState::Known:
        return table.HasUnsaved();
    case TableState::Unknown:
    case TableState::Unreadable:
        break;
    }
    return false;
}

void ScoreKeeper::Shared::AskToEnd()
{
    switch (worker) {
    case WorkerState::Idle:
    case WorkerState::Saving:
        worker = WorkerState::Ending;
        break;
    case WorkerState::Ending:
    case WorkerState::BreakingOff:
    case WorkerState::Stopped:
        break;
    }
}

// A worker that has stopped meanwhile stays stopped.
void ScoreKeeper::Shared::AskToBreakOff()
{
    if (worker == WorkerState::Ending)
        worker = WorkerState::BreakingOff;
}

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
    tableState = TableState::ReadingOver;
    changed.notify_all();
}

// On the worker's thread: one piece of work after the other, until the end.
void ScoreKeeper::Shared::Work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return HasWork(); });
        if (worker == WorkerState::Idle) {
            CarryOut(lock);
            continue;
        }
        lock.unlock();
        KeepWhatWaits();
        lock.lock();
        worker = WorkerState::Stopped;
        changed.notify_all();
        return;
    }
}

// A reading that failed leaves the table empty.
std::exception_ptr ScoreKeeper::Shared::TakeReading()
{
    if (read)
        table.TakeStored(std::move(*read));
    read.reset();
    tableState = readFailure ? TableState::Unreadable : TableState::Known;
    return std::exchange(readFailure, nullptr);
}

ScoreKeeper::Shared::Job ScoreKeeper::Shared::TakeJob()
{
    Job job;
    if (tableState == TableState::ReadingOver) {
        job.loaded = true;
        job.readFailure = TakeReading();
    }
    job.scores = std::exchange(waiting, {});
    job.retry = std::exchange(retry, false);
    worker = WorkerState::Saving;
    return job;
}

// Each step is told on its own, in order: the table as read comes before
// the save of the score that waited for it.
void ScoreKeeper::Shared::CarryOut(std::unique_lock<std::mutex>& lock)
{
    const Job job = TakeJob();
    lock.unlock();
    QList<Outcome> outcomes = Run(job);
    lock.lock();
    if (worker == WorkerState::Saving)
        worker = WorkerState::Idle;
    changed.notify_all();
    if (report) {
        for (Outcome& outcome : outcomes)
            report(std::move(outcome));
    }
}

// A table that cannot be read stays empty, and so the scores that waited for
// it are not saved, as with any save into an empty table.
QList<ScoreKeeper::Outcome> ScoreKeeper::Shared::Run(const Job& job)
{
    QList<Outcome> outcomes;
    if (job.loaded)
        outcomes.append(job.readFailure ? Now(Outcome::ReadFailed, job.readFailure) : Now(Outcome::Loaded));
    for (const std::pair<QString, int>& score : job.scores) {
        outcomes.append(Attempt([&] {
            table.Add(score.first, score.second, breakOff_);
            return true;
        }));
    }
    if (job.retry && table.WaitsForLock())
        outcomes.append(Attempt([this] { return table.SaveUnsaved(breakOff_); }));
    return outcomes;
}

// A failure of one save does not keep the next from being tried.
ScoreKeeper::Outcome ScoreKeeper::Shared::Attempt(const std::function<bool()>& save)
{
    try {
        return Now(save() ? Outcome::Saved : Outcome::Unchanged);
    } catch (const SaveStopped&) {
        return Now(Outcome::Unchanged); // the end takes the line over
    } catch (...) {
        return Now(Outcome::Failed, std::current_exception());
    }
}

ScoreKeeper::Outcome ScoreKeeper::Shared::Now(Outcome::Kind kind, std::exception_ptr failure) const
{
    return {.kind = kind,
            .lines = table.Lines(),
            .waitsForLock = table.WaitsForLock(),
            .hasUnsaved = table.HasUnsaved(),
            .failure = std::move(failure)};
}

// The end, on the worker's thread. There is no time left for a save (a huge
// table, a slow disk), and the reading of a huge file may not even be over:
// so what the file does not hold yet, the scores that wait for the table and
// the lines of a save that was stopped or refused, is put onto the end of
// the file as it stands, under the lock, without reading it. Every line of
// the file stays; the next save sorts the new ones in. Whatever fails now
// has nobody to be told: the window has gone.
void ScoreKeeper::Shared::KeepWhatWaits()
{
    std::unique_lock lock(mutex);
    const QList<std::pair<QString, int>> scores = std::exchange(waiting, {});
    if (tableState == TableState::ReadingOver) // just now
        TakeReading();
    const bool takesScores = TakesScoresAtEnd();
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

// A table that is still being read counts as one that takes scores: only a
// file of at least 1 MB is read so, and only a damaged one of that size has
// fewer than two lines.
bool ScoreKeeper::Shared::TakesScoresAtEnd() const
{
    switch (tableState) {
    case TableState::BeingRead:
        return true;
    case TableState::Known:
        return table.Lines().size() >= 2;
    case TableState::Unknown:
    case TableState::ReadingOver:
    case TableState::Unreadable:
        break;
    }
    return false;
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
        shared_->AskToEnd();
    }
    shared_->changed.notify_all();
    if (worker_.joinable())
        StopWorker();
    if (reading_.joinable()) {
        const std::lock_guard lock(shared_->mutex);
        shared_->tableState != TableState::BeingRead ? reading_.join() : reading_.detach();
    }
}

void ScoreKeeper::StopWorker()
{
    if (!WaitForWorker(SaveAtEndMs)) {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->AskToBreakOff();
        }
        WaitForWorker(AppendAtEndMs);
    }
    const std::lock_guard lock(shared_->mutex);
    shared_->worker == WorkerState::Stopped ? worker_.join() : worker_.detach();
}

bool ScoreKeeper::WaitForWorker(int ms)
{
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                     [this] { return shared_->worker == WorkerState::Stopped; });
}

// No other thread runs yet: the states need no lock.
void ScoreKeeper::Load()
{
    const QString fileName = shared_->table.FileName();
    if (ReadsInBackground(fileName)) {
        shared_->tableState = TableState::BeingRead;
        reading_ = std::thread([shared = shared_, fileName] { shared->Read(fileName); });
        StartWorker();
        return;
    }
    const auto startWorker = qScopeGuard([this] { StartWorker(); }); // also after a failed reading
    shared_->tableState = TableState::Unreadable; // until the reading has ended well
    shared_->table.Load();
    shared_->tableState = TableState::Known;
    lines_ = shared_->table.Lines();
    screen_.HighscoresLoaded();
}

const QString& ScoreKeeper::FileName() const
{
    return shared_->table.FileName();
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

// A save that has just found the lock held is let finish, so that its line
// counts. The lock is only looked at, on this thread, while the worker is
// idle: a holder that lets go within the wait lets the end save.
bool ScoreKeeper::LockKeepsLinesOut()
{
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait_for(lock, std::chrono::milliseconds(SettleBeforeEndMs),
                              [this] { return shared_->Settled(); });
    if (!shared_->Settled() || !shared_->LinesWait())
        return false;
    lock.unlock();
    try {
        return !TryLockHighscoreFile(shared_->table.FileName(), LockWaitAtEndMs);
    } catch (const Failure&) {
        return false; // no lock can be made here at all: no other copy holds one
    }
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
    switch (outcome.kind) {
    case Outcome::Loaded:
        RunReportingFailures([this] { screen_.HighscoresLoaded(); });
        break;
    case Outcome::Saved:
        RunReportingFailures([this] { screen_.HighscoresSaved(); });
        break;
    case Outcome::ReadFailed:
        RunReportingFailures([&] { std::rethrow_exception(outcome.failure); });
        break;
    case Outcome::Failed:
        RunReportingFailures([&] { std::rethrow_exception(outcome.failure); });
        if (!outcome.waitsForLock)
            RunReportingFailures([this] { screen_.HighscoresNotSaved(); });
        break;
    case Outcome::Unchanged:
        break;
    }
}
