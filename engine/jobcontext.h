#pragma once

#include "batchtypes.h"

#include <QString>

#include <atomic>
#include <functional>

// One engine job as its steps see it: whose it is (the owner of the output names it takes), the
// flag that asks it to stop, where it reports progress, and what it came to. Whoever starts the
// job makes it and hands it down; threads the job starts share it, but only read the flag and
// report progress, the outcome belongs to the job's own thread.
class JobContext
{
public:
    JobContext() = default;
    explicit JobContext(QString owner, const std::atomic<bool> *cancelFlag = nullptr,
                        std::function<void(int)> progress = {});

    const QString &owner() const { return m_owner; }
    // May be null: nothing stops the job then.
    const std::atomic<bool> *cancelFlag() const { return m_cancelFlag; }
    bool cancelled() const { return m_cancelFlag && m_cancelFlag->load(); }
    // Progress from 0 to 100, from any thread; nothing happens without a sink.
    void progress(int percent) const
    {
        if (m_progress)
            m_progress(percent);
    }

    BatchOutcome &outcome() { return m_outcome; }
    const BatchOutcome &outcome() const { return m_outcome; }
    // Records why the job failed and answers false. The first reason recorded stands, and a job
    // asked to stop was cancelled, whatever went wrong after.
    bool fail(BatchFailure failure, const QString &argument = QString());

private:
    QString m_owner;
    const std::atomic<bool> *m_cancelFlag = nullptr;
    std::function<void(int)> m_progress;
    BatchOutcome m_outcome;
};
