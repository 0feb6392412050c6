#include "jobcontext.h"

#include <QDir>

#include <utility>

JobContext::JobContext(QString owner, const std::atomic<bool> *cancelFlag,
                       std::function<void(int)> progress)
    : m_owner(std::move(owner))
    , m_cancelFlag(cancelFlag)
    , m_progress(std::move(progress))
{}

bool JobContext::fail(BatchFailure failure, const QString &argument)
{
    if (m_outcome.failure == BatchFailure::None) {
        m_outcome.failure = cancelled() ? BatchFailure::Cancelled : failure;
        m_outcome.argument = QDir::toNativeSeparators(argument);
    }
    return false;
}
