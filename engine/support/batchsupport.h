#pragma once

#include "batchtypes.h"
#include "jobcontext.h"
#include "pdftypes.h"
#include "taskrequest.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcBatch)

namespace qpdfsupport {
struct Source;
}

// Reading of batch requests, shared by the engine's batch operations.
namespace batchsupport {

// The single source of a compress, encrypt or unlock job (inputFile, else the only entry of
// inputFiles), cleaned; empty when there is none.
QString singleSource(const TaskRequest &request);

// The request's inputFiles, cleaned, in order.
QStringList sources(const TaskRequest &request);

// Opens source with the request's first password for a job that writes it anew keeping its
// protection; null, the failure recorded, when it cannot be read, or when it is protected and
// only a repaired copy (which is decrypted) could be read.
std::shared_ptr<qpdfsupport::Source> openToRewrite(JobContext &job, const TaskRequest &request,
                                                   const QString &source, bool forceRepair = false);

// The request's save option; anything but ReplaceSource keeps the original.
SaveMode saveMode(const TaskRequest &request);

// Logs why the job failed, records the reason in its outcome and answers false. The first
// reason recorded for a job stands.
bool fail(JobContext &job, const TaskRequest &request, const QString &why);
bool fail(JobContext &job, const TaskRequest &request, BatchFailure failure,
          const QString &argument, const QString &why);

// fail() with the reason a staged output gives.
template<typename Staged>
bool failStaged(JobContext &job, const TaskRequest &request, const Staged &staged)
{
    return fail(job, request, staged.failure(), staged.folder(), staged.errorString());
}

// The reason an engine error gives for file.
BatchFailure failureOf(PdfBackendError error);
// The reason a failed write of a PDF into folder gives.
BatchFailure writeFailureOf(PdfBackendError error, const QString &folder);
// The reason a library exception gives: damaged input (naming the file where it can), else
// unknown.
BatchFailure exceptionFailure(const std::exception &e, QString *file);
// Why writing into folder failed: no space, no permission, or a write failure.
BatchFailure writeFailure(const QString &folder);

// Copies the bytes of from into the file to (a staged output); false with *message on failure.
bool copyFile(const QString &from, const QString &to, QString *message);

} // namespace batchsupport
