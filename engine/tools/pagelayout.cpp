#include "pagelayout.h"

#include "batchsupport.h"
#include "jobcontext.h"
#include "pagerange.h"
#include "pathidentity.h"
#include "qpdfsupport.h"
#include "stagedfile.h"

#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace batchsupport;

namespace pagelayout {
namespace {

using Rectangle = QPDFObjectHandle::Rectangle;

// Around the sheet and between its pages, so that printers that cannot print to the edge keep
// every page whole; a booklet's pages meet at the fold.
constexpr double NUpMargin = 14.0;
constexpr double NUpGutter = 8.0;

struct Sheet
{
    double width = 0;
    double height = 0;
    int columns = 1;
    int rows = 1;
    double margin = 0;
    double gutter = 0;
};

// What a page shows, as it is shown: its visible box turned by its /Rotate.
QSizeF shownSize(QPDFPageObjectHelper page)
{
    const Rectangle box = page.getCropBox(true).getArrayAsRectangle();
    const double width = std::fabs(box.urx - box.llx);
    const double height = std::fabs(box.ury - box.lly);
    const int rotation = qpdfsupport::ownRotation(page.getObjectHandle());
    return rotation % 180 ? QSizeF(height, width) : QSizeF(width, height);
}

// The sheet for pages of size first: turned for 2 and 6 a sheet, so that the pages stand as they
// did, with the longer run of the grid along the sheet's longer side.
Sheet sheetFor(const QSizeF &first, int perSheet)
{
    const bool turned = perSheet == 2 || perSheet == 6;
    Sheet sheet;
    sheet.width = turned ? first.height() : first.width();
    sheet.height = turned ? first.width() : first.height();
    const int longRun = perSheet == 2 ? 2 : perSheet == 4 ? 2 : 3;
    const int shortRun = perSheet / longRun;
    const bool wide = sheet.width >= sheet.height;
    sheet.columns = wide ? longRun : shortRun;
    sheet.rows = wide ? shortRun : longRun;
    return sheet;
}

Rectangle cell(const Sheet &sheet, int column, int row)
{
    const double width =
        (sheet.width - 2 * sheet.margin - (sheet.columns - 1) * sheet.gutter) / sheet.columns;
    const double height =
        (sheet.height - 2 * sheet.margin - (sheet.rows - 1) * sheet.gutter) / sheet.rows;
    const double left = sheet.margin + column * (width + sheet.gutter);
    // Rows count from the top of the sheet.
    const double top = sheet.height - sheet.margin - row * (height + sheet.gutter);
    return Rectangle(left, top - height, left + width, top);
}

// Lays pages (by index into the source's pages, -1 for a blank place) out on sheets of
// places.size() / pagesPerSide places a side, and writes them to the request's output.
class Layout
{
public:
    Layout(const TaskRequest &request, JobContext &job)
        : m_request(request)
        , m_job(job)
    {}

    // Opens the source and reads which of its pages to place; false (failure recorded) when it
    // cannot.
    bool open()
    {
        m_source = singleSource(m_request);
        if (m_source.isEmpty() || !QFileInfo(m_source).isFile())
            return fail(m_job, m_request, BatchFailure::SourceMissing, m_source,
                        QStringLiteral("the source does not exist: %1").arg(m_source));
        m_target = pathidentity::internal(m_request.outputPath);
        if (m_target.isEmpty())
            return fail(m_job, m_request, BatchFailure::OutputFolderMissing, QString(),
                        QStringLiteral("no output file"));
        if (pathidentity::same(m_source, m_target))
            return fail(m_job, m_request, BatchFailure::OutputIsInput, m_source,
                        QStringLiteral("the output would overwrite the source"));
        m_input = openToRewrite(m_job, m_request, m_source);
        if (!m_input)
            return false;
        try {
            // Comments and form values are part of what a printed sheet shows.
            QPDFPageDocumentHelper(*m_input->pdf).flattenAnnotations();
        } catch (const std::exception &) {
        }
        m_pages = QPDFPageDocumentHelper(*m_input->pdf).getAllPages();
        m_chosen = pagerange::pages(m_request.options.value(TaskOption::PageRange).toString(),
                                    int(m_pages.size()));
        if (m_chosen.isEmpty())
            return fail(m_job, m_request, BatchFailure::NoPages, m_source,
                        QStringLiteral("no pages in the range"));
        return true;
    }

    const QList<int> &chosen() const { return m_chosen; }
    QSizeF firstSize() { return shownSize(m_pages.at(m_chosen.constFirst())); }

    // Places the chosen pages (by position in chosen(), -1 for a blank) on sheets.
    bool write(const Sheet &sheet, const QList<int> &places, bool borders, bool acrossFirst)
    {
        QPDF out;
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        const int perSide = sheet.columns * sheet.rows;
        std::vector<QPDFObjectHandle> forms(m_pages.size());
        for (qsizetype start = 0; start < places.size(); start += perSide) {
            if (m_job.cancelled())
                return fail(m_job, m_request, BatchFailure::Cancelled, QString(),
                            QStringLiteral("cancelled"));
            QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
            QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
            std::string content;
            for (int i = 0; i < perSide && start + i < places.size(); ++i) {
                const int at = places.at(start + i);
                if (at < 0)
                    continue;
                const int index = m_chosen.at(at);
                if (!forms[size_t(index)].isInitialized())
                    forms[size_t(index)] =
                        out.copyForeignObject(m_pages[size_t(index)].getFormXObjectForPage(true));
                const int column = acrossFirst ? i % sheet.columns : i / sheet.rows;
                const int row = acrossFirst ? i / sheet.columns : i % sheet.rows;
                const Rectangle place = cell(sheet, column, row);
                const std::string name = "/P" + std::to_string(i);
                xobjects.replaceKey(name, forms[size_t(index)]);
                QPDFMatrix matrix;
                QPDFPageObjectHelper sheetPage(QPDFObjectHandle::newDictionary());
                content += sheetPage.placeFormXObject(forms[size_t(index)], name, place, matrix,
                                                      false, true, true);
                if (borders) {
                    const Rectangle drawn = matrix.transformRectangle(
                        forms[size_t(index)].getDict().getKey("/BBox").getArrayAsRectangle());
                    content += "q 0.5 w 0.6 G " + QUtil::double_to_string(drawn.llx, 2) + " " +
                               QUtil::double_to_string(drawn.lly, 2) + " " +
                               QUtil::double_to_string(drawn.urx - drawn.llx, 2) + " " +
                               QUtil::double_to_string(drawn.ury - drawn.lly, 2) + " re S Q\n";
                }
            }
            resources.replaceKey("/XObject", xobjects);
            QPDFObjectHandle page = out.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Page /MediaBox [0 0 " + QUtil::double_to_string(sheet.width, 2) + " " +
                QUtil::double_to_string(sheet.height, 2) + "] >>"));
            page.replaceKey("/Resources", resources);
            page.replaceKey("/Contents", QPDFObjectHandle::newStream(&out, content));
            outPages.addPage(QPDFPageObjectHelper(page), false);
            m_job.progress(int(100 * (start + perSide) / std::max<qsizetype>(places.size(), 1)));
        }
        return save(out);
    }

private:
    bool save(QPDF &out)
    {
        StagedFile staged(QFileInfo(m_target).absolutePath(), &m_job);
        if (!staged.isValid())
            return failStaged(m_job, m_request, staged);
        PdfBackendError error = PdfBackendError::NoError;
        QString message;
        QPDF &source = *m_input->pdf;
        const bool written = qpdfsupport::writeStaged(
            out, staged.path(),
            [&source](QPDFWriter &writer) {
                writer.setObjectStreamMode(qpdf_o_generate);
                writer.setCompressStreams(true);
                // The result is protected as the source was.
                if (source.isEncrypted())
                    writer.copyEncryptionParameters(source);
            },
            &error, &message);
        if (!written)
            return fail(m_job, m_request, writeFailureOf(error, staged.folder()), staged.folder(),
                        message);
        if (!staged.commitTo(m_target))
            return failStaged(m_job, m_request, staged);
        return true;
    }

    const TaskRequest &m_request;
    JobContext &m_job;
    QString m_source;
    QString m_target;
    std::shared_ptr<qpdfsupport::Source> m_input;
    std::vector<QPDFPageObjectHelper> m_pages;
    QList<int> m_chosen;
};

} // namespace

QList<int> bookletOrder(int pageCount)
{
    const int places = (pageCount + 3) / 4 * 4;
    const auto page = [pageCount](int i) {
        return i < pageCount ? i : -1;
    };
    QList<int> order;
    for (int sheet = 0; sheet < places / 4; ++sheet) {
        // Front: the last unplaced page on the left, the first on the right; back: the other two.
        order << page(places - 1 - 2 * sheet) << page(2 * sheet);
        order << page(2 * sheet + 1) << page(places - 2 - 2 * sheet);
    }
    return order;
}

bool nUp(const TaskRequest &request, JobContext &job)
{
    Layout layout(request, job);
    if (!layout.open())
        return false;
    int perSheet = request.options.value(TaskOption::PagesPerSheet, 2).toInt();
    if (perSheet != 2 && perSheet != 4 && perSheet != 6 && perSheet != 9)
        perSheet = 2;
    Sheet sheet = sheetFor(layout.firstSize(), perSheet);
    sheet.margin = NUpMargin;
    sheet.gutter = NUpGutter;
    QList<int> places;
    for (int i = 0; i < layout.chosen().size(); ++i)
        places.append(i);
    const bool acrossFirst =
        PageOrder(request.options.value(TaskOption::PageOrder).toInt()) != PageOrder::DownFirst;
    return layout.write(sheet, places, request.options.value(TaskOption::Borders).toBool(),
                        acrossFirst);
}

bool booklet(const TaskRequest &request, JobContext &job)
{
    Layout layout(request, job);
    if (!layout.open())
        return false;
    const Sheet sheet = sheetFor(layout.firstSize(), 2);
    // A sheet that stands upright folds across; its two places lie one above the other.
    return layout.write(sheet, bookletOrder(int(layout.chosen().size())), false, true);
}

} // namespace pagelayout
