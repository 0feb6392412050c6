#include "inkwell.h"

#include "batchsupport.h"
#include "compression.h"
#include "croptool.h"
#include "imageconversion.h"
#include "mergetool.h"
#include "officeconversion.h"
#include "outputreservations.h"
#include "pagelayout.h"
#include "passwordtool.h"
#include "pdftoimagetool.h"
#include "pdftooffice.h"
#include "textrecognition.h"

#include <exception>
#include <new>
#include <utility>

namespace {

// Failures are answered, never thrown: a job that runs out of memory or meets a library error
// has failed like any other.
template<typename Operation>
bool guarded(const TaskRequest &request, JobContext &job, Operation operation)
{
    job.outcome() = BatchOutcome();
    try {
        const bool done = operation();
        if (done)
            job.outcome().failure = BatchFailure::None;
        else if (job.outcome().failure == BatchFailure::None)
            job.outcome().failure = BatchFailure::Unknown;
        return done;
    } catch (const std::bad_alloc &) {
        return batchsupport::fail(job, request, BatchFailure::OutOfMemory, QString(),
                                  QStringLiteral("out of memory"));
    } catch (const std::exception &e) {
        QString file;
        const BatchFailure failure = batchsupport::exceptionFailure(e, &file);
        return batchsupport::fail(job, request, failure, file, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return batchsupport::fail(job, request, QStringLiteral("unexpected error"));
    }
}

template<typename Tool, auto... arguments> bool runTool(const TaskRequest &request, JobContext &job)
{
    return Tool(arguments...).execute(request, job);
}

// The engine function of each row of the tool table, by task type.
struct Operation
{
    TaskType task;
    bool (*run)(const TaskRequest &, JobContext &);
    // Offered through CreateTool as well.
    bool asTool = false;
};

constexpr Operation operations[] = {
    {TaskType::Merge, runTool<MergeTool>, true},
    {TaskType::Encrypt, runTool<PasswordTool, PasswordTool::Mode::Encrypt>, true},
    {TaskType::Decrypt, runTool<PasswordTool, PasswordTool::Mode::Decrypt>, true},
    {TaskType::PdfToImage, runTool<PdfToImageTool>, true},
    {TaskType::ImageToPdf, imageconversion::imagesToPdf},
    {TaskType::Compress, compression::compress},
    {TaskType::OfficeToPdf, officeconversion::convert},
    {TaskType::PdfToOffice, pdftooffice::convert},
    {TaskType::RecognizeText, textrecognition::recognise},
    {TaskType::NUp, pagelayout::nUp},
    {TaskType::Booklet, pagelayout::booklet},
    {TaskType::Crop, croptool::crop},
};

const Operation *operation(int task)
{
    for (const Operation &row : operations) {
        if (row.task == task)
            return &row;
    }
    return nullptr;
}

class GuardedTool final : public IPfdfTool
{
public:
    explicit GuardedTool(const Operation *operation)
        : m_operation(operation)
    {}
    bool execute(const TaskRequest &request, JobContext &job) override
    {
        return guarded(request, job, [&] { return m_operation->run(request, job); });
    }

private:
    const Operation *m_operation;
};

bool runAs(TaskRequest request, TaskType type, JobContext &job)
{
    request.type = type;
    return Inkwell::run(request, job);
}

// A job of its own for callers that have none.
bool runAlone(TaskRequest request, TaskType type)
{
    JobContext job(request.taskId);
    return runAs(std::move(request), type, job);
}

} // namespace

bool Inkwell::run(const TaskRequest &request, JobContext &job)
{
    const Operation *row = operation(request.type);
    if (!row) {
        job.outcome() = BatchOutcome();
        job.outcome().failure = BatchFailure::Unknown;
        return false;
    }
    return guarded(request, job, [&] { return row->run(request, job); });
}

bool Inkwell::run(const TaskRequest &request)
{
    JobContext job(request.taskId);
    return run(request, job);
}

bool Inkwell::compress(TaskRequest request, JobContext &job)
{
    return runAs(std::move(request), TaskType::Compress, job);
}

bool Inkwell::compress(TaskRequest request)
{
    return runAlone(std::move(request), TaskType::Compress);
}

bool Inkwell::imageToPdf(TaskRequest request, JobContext &job)
{
    return runAs(std::move(request), TaskType::ImageToPdf, job);
}

bool Inkwell::imageToPdf(TaskRequest request)
{
    return runAlone(std::move(request), TaskType::ImageToPdf);
}

bool Inkwell::officeToPdf(TaskRequest request, JobContext &job)
{
    return runAs(std::move(request), TaskType::OfficeToPdf, job);
}

bool Inkwell::officeToPdf(TaskRequest request)
{
    return runAlone(std::move(request), TaskType::OfficeToPdf);
}

bool Inkwell::pdfToOffice(TaskRequest request, JobContext &job)
{
    return runAs(std::move(request), TaskType::PdfToOffice, job);
}

bool Inkwell::pdfToOffice(TaskRequest request)
{
    return runAlone(std::move(request), TaskType::PdfToOffice);
}

bool Inkwell::recognizeText(TaskRequest request, JobContext &job)
{
    return runAs(std::move(request), TaskType::RecognizeText, job);
}

bool Inkwell::recognizeText(TaskRequest request)
{
    return runAlone(std::move(request), TaskType::RecognizeText);
}

QString Inkwell::officeSuffix(OfficeFormat format)
{
    return pdftooffice::suffix(format);
}

QString Inkwell::officeProgram()
{
    return officeconversion::officeProgram();
}

QStringList Inkwell::officeSuffixes()
{
    return officeconversion::suffixes();
}

bool Inkwell::reserveOutput(const QString &path, const QString &owner)
{
    return outputreservations::reserve(path, owner);
}

bool Inkwell::isOutputReserved(const QString &path)
{
    return outputreservations::isReservedByOther(path, QString());
}

void Inkwell::releaseOutputs(const QString &owner)
{
    outputreservations::release(owner);
}

std::shared_ptr<IPfdfTool> Inkwell::CreateTool(int type)
{
    const Operation *row = operation(type);
    if (!row || !row->asTool)
        return {};
    return std::make_shared<GuardedTool>(row);
}
