#include "pdftabcontroller.h"

#include "pathidentity.h"
#include "pdfannotationmodel.h"
#include "pdfdocumentmodel.h"
#include "pdfdocumentsession.h"
#include "pdffileregistry.h"
#include "pdfpagelabels.h"
#include "pdfrendermanager.h"
#include "pdfundomanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

PdfTabController::PdfTabController(QObject *parent)
    : QObject(parent)
    , m_session(new PdfDocumentSession(this))
    , m_model(m_session->model())
    , m_undoManager(m_session->undoManager())
    , m_renderManager(m_session->renderManager())
    , m_annotations(new PdfAnnotationModel(m_model, m_undoManager, this))
    , m_pageLabels(new PdfPageLabels(m_model, this))
{}

PdfTabController::~PdfTabController() = default;

PdfSignatureStatus *PdfTabController::signatureStatus() const
{
    return m_session->signatureStatus();
}

void PdfTabController::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_annotations->setReadOnly(readOnly);
}

bool PdfTabController::isSaving() const
{
    return m_session->isSaving();
}

QString PdfTabController::documentName() const
{
    const QString path = m_model->documentPath();
    return path.isEmpty() ? QCoreApplication::translate("PdfTabController", "未命名.pdf")
                          : QFileInfo(path).fileName();
}

void PdfTabController::rotateSelection(int degrees)
{
    m_undoManager->rotatePages(m_model->selectedPageIds().values(), degrees);
}

void PdfTabController::selectAll(bool selected)
{
    if (selected)
        m_model->selectAll();
    else
        m_model->clearSelection();
}

bool PdfTabController::removePages(const QList<PdfPageId> &ids)
{
    // Deleting every page would leave a blank page in their place.
    if (!ids.isEmpty() && ids.size() >= m_model->pageCount())
        return false;
    m_undoManager->removePages(ids);
    return true;
}

void PdfTabController::insertBlankPage(int beforeRow)
{
    QSizeF size = PdfDocumentModel::DefaultBlankPageSize;
    m_model->ensurePageSizes();
    const int count = m_model->pageCount();
    if (count > 0) {
        const int row = std::max(std::min(count, beforeRow) - 1, 0);
        if (const auto entry = m_model->pageAt(row))
            size = PdfDocumentModel::displaySize(*entry);
    }
    m_undoManager->insertBlankPage(beforeRow, size);
}

bool PdfTabController::setPageNumbering(const PdfPageNumbering &numbering)
{
    if (m_model->pageCount() == 0 || isSaving())
        return false;
    return m_undoManager->setPageNumbering(numbering);
}

int PdfTabController::rowOfSourcePage(const QString &file, int pageIndex) const
{
    const QList<PdfPageEntry> pages = m_model->pages();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).sourcePageIndex == pageIndex &&
            pathidentity::same(pages.at(i).sourcePath, file))
            return int(i);
    }
    return -1;
}

QStringList PdfTabController::filesInUse() const
{
    QStringList files = m_session->referencedFiles();
    files.append(m_session->registry()->filesInUse(m_session));
    return files;
}

QTemporaryDir *PdfTabController::recognisedFolder()
{
    if (!m_recognised)
        m_recognised =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(u"velmora-recognised-XXXXXX"_s));
    return m_recognised.get();
}
