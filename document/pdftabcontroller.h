#pragma once

#include "pdfpageentry.h"

#include <QObject>
#include <QStringList>

#include <memory>

class PdfAnnotationModel;
class PdfDocumentModel;
class PdfDocumentSession;
class PdfPageLabels;
class PdfRenderManager;
class PdfSignatureStatus;
class PdfUndoManager;
class QTemporaryDir;

// One document tab without its widgets: the session with its model, undo and renders, the
// comments and form values, the page labels, and the commands the tab's bars and menus give on
// the document. Questions to the user stay with the tab's widgets.
class PdfTabController : public QObject
{
    Q_OBJECT

public:
    explicit PdfTabController(QObject *parent = nullptr);
    ~PdfTabController() override;

    PdfDocumentSession *session() const { return m_session; }
    PdfDocumentModel *model() const { return m_model; }
    PdfUndoManager *undoManager() const { return m_undoManager; }
    PdfRenderManager *renderManager() const { return m_renderManager; }
    PdfAnnotationModel *annotations() const { return m_annotations; }
    PdfPageLabels *pageLabels() const { return m_pageLabels; }
    PdfSignatureStatus *signatureStatus() const;

    // A read-only tab neither annotates, fills forms nor saves over its file.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    bool isSaving() const;
    // The file's name as the user knows it, for questions about this document.
    QString documentName() const;

    void rotateSelection(int degrees);
    void selectAll(bool selected);
    // False, changing nothing, for every page at once: a document keeps one.
    bool removePages(const QList<PdfPageId> &ids);
    // A blank page the size of the page before it (of the first page at the start).
    void insertBlankPage(int beforeRow);
    bool setPageNumbering(const PdfPageNumbering &numbering);
    // The row showing page pageIndex of file, -1 when no row does.
    int rowOfSourcePage(const QString &file, int pageIndex) const;
    // Files extract and split must not write over: what this tab and every other tab read.
    QStringList filesInUse() const;
    // Where recognised versions of the pages are kept: as long as the tab, since its pages and
    // history read them.
    QTemporaryDir *recognisedFolder();

private:
    PdfDocumentSession *m_session = nullptr;
    PdfDocumentModel *m_model = nullptr;
    PdfUndoManager *m_undoManager = nullptr;
    PdfRenderManager *m_renderManager = nullptr;
    PdfAnnotationModel *m_annotations = nullptr;
    PdfPageLabels *m_pageLabels = nullptr;
    std::unique_ptr<QTemporaryDir> m_recognised;
    bool m_readOnly = false;
};
