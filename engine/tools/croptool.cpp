#include "croptool.h"

#include "annotationgeometry.h"
#include "batchsupport.h"
#include "cropspec.h"
#include "jobcontext.h"
#include "jobrunner.h"
#include "pagerange.h"
#include "pathidentity.h"
#include "pdfeditorbackend.h"
#include "qpdfsupport.h"
#include "stagedfile.h"

#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <atomic>
#include <vector>

using namespace batchsupport;

namespace croptool {
namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
// Darker than this is ink; paper, scanner haze and JPEG ringing are lighter.
constexpr int InkLevel = 200;
// A row or column holds content when this share of it is ink (a speck of dust does not).
constexpr double InkShare = 0.004;
// Renderings for auto-crop: enough pixels to find a margin to a point or two.
constexpr int RenderLongSide = 1000;
// What a crop must leave of a page's width and height.
constexpr double LeastKept = 0.05;

QMarginsF points(const QMarginsF &mm)
{
    return mm * PointsPerMm;
}

} // namespace

std::optional<QMarginsF> contentMargins(const QImage &image, const QSizeF &size, double room)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int height = gray.height();
    if (width == 0 || height == 0)
        return std::nullopt;
    QList<int> rowInk(height, 0);
    QList<int> columnInk(width, 0);
    for (int y = 0; y < height; ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] < InkLevel) {
                ++rowInk[y];
                ++columnInk[x];
            }
        }
    }
    const int rowNeed = std::max(2, int(width * InkShare));
    const int columnNeed = std::max(2, int(height * InkShare));
    const auto first = [](const QList<int> &ink, int need) {
        const auto it = std::find_if(ink.cbegin(), ink.cend(), [need](int n) { return n >= need; });
        return it == ink.cend() ? -1 : int(it - ink.cbegin());
    };
    const auto last = [](const QList<int> &ink, int need) {
        for (qsizetype i = ink.size() - 1; i >= 0; --i) {
            if (ink.at(i) >= need)
                return int(i);
        }
        return -1;
    };
    const int top = first(rowInk, rowNeed);
    const int left = first(columnInk, columnNeed);
    if (top < 0 || left < 0)
        return std::nullopt;
    const int bottom = last(rowInk, rowNeed);
    const int right = last(columnInk, columnNeed);
    const double sx = size.width() / width;
    const double sy = size.height() / height;
    const auto cut = [room](double value) {
        return std::max(0.0, value - room);
    };
    return QMarginsF(cut(left * sx), cut(top * sy), cut((width - 1 - right) * sx),
                     cut((height - 1 - bottom) * sy));
}

bool crop(const TaskRequest &request, JobContext &job)
{
    const QString source = singleSource(request);
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return fail(job, request, BatchFailure::SourceMissing, source,
                    QStringLiteral("the source does not exist: %1").arg(source));
    const QString target = pathidentity::internal(request.outputPath);
    if (target.isEmpty())
        return fail(job, request, BatchFailure::OutputFolderMissing, QString(),
                    QStringLiteral("no output file"));
    if (pathidentity::same(source, target))
        return fail(job, request, BatchFailure::OutputIsInput, source,
                    QStringLiteral("the output would overwrite the source"));
    const std::optional<cropspec::Crop> spec =
        cropspec::parse(request.options.value(TaskOption::Crop).toString());
    if (!spec)
        return fail(job, request, BatchFailure::Unknown, QString(),
                    QStringLiteral("unreadable crop: %1")
                        .arg(request.options.value(TaskOption::Crop).toString()));

    const QString password = inputPassword(request.options, 0);
    PdfBackendError error = PdfBackendError::NoError;
    QString message;
    std::shared_ptr<qpdfsupport::Source> input = openToRewrite(job, request, source);
    if (!input)
        return false;
    QPDF &pdf = *input->pdf;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    const QList<int> chosen = pagerange::pages(
        request.options.value(TaskOption::PageRange).toString(), int(pages.size()));
    if (chosen.isEmpty())
        return fail(job, request, BatchFailure::NoPages, source,
                    QStringLiteral("no pages in the range"));

    // The pages' geometry is read here, since qpdf is for one thread; the renderings of an
    // auto-crop are made on as many threads as the budget gives.
    struct Page
    {
        QPDFObjectHandle object;
        QRectF box;
        int rotation = 0;
        QSizeF shown;
        std::optional<QMarginsF> margins;
        QString error;
    };
    std::vector<Page> places;
    places.reserve(size_t(chosen.size()));
    for (const int index : chosen) {
        Page place;
        place.object = pages[size_t(index)].getObjectHandle();
        place.box = annotationgeometry::visibleBox(place.object);
        place.rotation = qpdfsupport::ownRotation(place.object);
        place.shown = place.rotation % 180 ? place.box.size().transposed() : place.box.size();
        place.margins = points(spec->millimetres);
        places.push_back(place);
    }
    if (spec->automatic) {
        const int count = int(places.size());
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        const double room = points(spec->millimetres).left();
        const auto worker = [&] {
            for (int n = next++; n < count && !job.cancelled(); n = next++) {
                Page &place = places[size_t(n)];
                PdfSourcePage drawn;
                drawn.filePath = source;
                drawn.password = password;
                drawn.pageIndex = chosen.at(n);
                drawn.pageSize = place.shown;
                const QSize pixels =
                    place.shown.scaled(RenderLongSide, RenderLongSide, Qt::KeepAspectRatio)
                        .toSize();
                PdfBackendError drawError = PdfBackendError::NoError;
                const QImage image =
                    PdfEditorBackend::renderPage(drawn, pixels, &drawError, &place.error);
                place.margins =
                    image.isNull() ? std::nullopt : contentMargins(image, place.shown, room);
                if (image.isNull() && place.error.isEmpty())
                    place.error = QStringLiteral("page %1 could not be drawn").arg(n + 1);
                job.progress(100 * ++done / count);
            }
        };
        jobs::runInParallel(
            std::clamp(QThread::idealThreadCount(), 1, count), worker,
            [&] { return next.load() < count; }, job.cancelFlag());
        if (job.cancelled())
            return fail(job, request, BatchFailure::Cancelled, QString(),
                        QStringLiteral("cancelled"));
        for (const Page &place : places) {
            if (!place.error.isEmpty())
                return fail(job, request, BatchFailure::NotPdf, source, place.error);
        }
    }
    for (Page &place : places) {
        const QRectF kept = place.margins
                                ? QRectF(QPointF(), place.shown).marginsRemoved(*place.margins)
                                : QRectF();
        if (kept.width() < place.shown.width() * LeastKept ||
            kept.height() < place.shown.height() * LeastKept)
            continue;
        const QRectF user = annotationgeometry::shownToUserRect(place.box, place.rotation, kept);
        place.object.replaceKey("/CropBox",
                                QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                    user.left(), user.top(), user.right(), user.bottom())));
    }

    StagedFile staged(QFileInfo(target).absolutePath(), &job);
    if (!staged.isValid())
        return failStaged(job, request, staged);
    // Written as read, so the file keeps its protection.
    const bool written = qpdfsupport::writeStaged(
        pdf, staged.path(), [](QPDFWriter &writer) { writer.setObjectStreamMode(qpdf_o_preserve); },
        &error, &message);
    if (!written)
        return fail(job, request, writeFailureOf(error, staged.folder()), staged.folder(), message);
    return staged.commitTo(target) || failStaged(job, request, staged);
}

} // namespace croptool
