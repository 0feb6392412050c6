#pragma once

#include "pdfbottomcontrolbar.h"
#include "pdfdocumentactions.h"
#include "pdfdocumentview.h"
#include "pdftabcontroller.h"
#include "pdfviewersignatures.h"
#include "pdfviewmode.h"

#include <QWidget>

class PdfAnnotationLayer;
class PdfAnnotationModel;
class PdfCommentsPanel;
class PdfDocumentActions;
class PdfDocumentModel;
class PdfDocumentSession;
class PdfFindBar;
class PdfOperationSidePanel;
class PdfOutlinePanel;
class PdfPageInteraction;
class PdfPageManagerView;
class PdfReadingHistory;
class PdfReadingModes;
class PdfRenderManager;
class PdfSignatureBar;
class PdfSignaturesPanel;
class PdfSignatureStatus;
class PdfTabController;
class PdfThumbnailPanel;
class PdfTopToolBar;
class PdfUndoManager;
class QSplitter;
class QStackedWidget;

// The content of one PDF tab: lays out the tool bars and views over its controller (the
// document session with its model, undo and renders, and the document's commands) and wires
// them together; the questions the commands ask go through its document actions.
class PdfViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PdfViewerWidget(QWidget *parent = nullptr);
    ~PdfViewerWidget() override;

    // The document's commands: the controller carries them out, the document actions ask the
    // user first where they need to.
    PdfTabController *controller() const { return m_tab; }
    PdfDocumentActions *actions() const { return m_actions; }
    bool openDocument(const QString &path, const QString &password = QString())
    {
        return m_actions->open(path, password);
    }
    bool confirmClose() { return m_actions->confirmClose(); }
    QString documentName() const { return m_tab->documentName(); }
    bool save() { return m_actions->save(); }
    bool saveAsWithDialog() { return m_actions->saveAsWithDialog(); }
    bool saveAs(const QString &path) { return m_actions->saveAs(path); }
    void insertPdfFiles(const QStringList &files, int beforeRow)
    {
        m_actions->insertFiles(files, beforeRow);
    }
    void chooseAndInsertPdf(int beforeRow) { m_actions->chooseAndInsert(beforeRow); }
    void showInsertMenu(int beforeRow, const QPoint &globalPosition)
    {
        m_actions->showInsertMenu(beforeRow, globalPosition);
    }
    void revealInFolder() { m_actions->revealInFolder(); }
    void printDocument() { m_actions->print(); }
    // Numbers every page as one undoable edit; the dialog variant asks how first.
    bool addPageNumbers(const PdfPageNumbering &numbering)
    {
        return m_tab->setPageNumbering(numbering);
    }
    void addPageNumbersWithDialog() { m_actions->addPageNumbersWithDialog(); }
    void showDocumentProperties() { m_actions->showProperties(); }
    // Write the selected pages, or the document cut at split points, into new files; the
    // document itself stays as it is.
    void extractPages(bool combineIntoOne, const QString &outputDirectory)
    {
        m_actions->extractPages(combineIntoOne, outputDirectory);
    }
    void splitDocument(bool everyPage, const QList<int> &beforeRows, const QString &outputDirectory)
    {
        m_actions->splitDocument(everyPage, beforeRows, outputDirectory);
    }
    // Signs the saved file into a new one chosen by the user and shows that (asks for unsaved
    // changes to be saved first).
    void signDocument() { m_signatures->sign(); }
    // A read-only tab neither annotates, fills forms nor saves over its file.
    void setReadOnly(bool readOnly)
    {
        m_tab->setReadOnly(readOnly);
        m_signatures->refresh();
    }
    bool isReadOnly() const { return m_tab->isReadOnly(); }
    bool isSaving() const { return m_tab->isSaving(); }
    void showBackendError(const QString &title, PdfBackendError error, const QString &message)
    {
        m_actions->showBackendError(title, error, message);
    }
    void openExternalLink(const QString &uri) { m_actions->openExternalLink(uri); }

    PdfDocumentSession *session() const { return m_tab->session(); }
    PdfDocumentModel *documentModel() const { return m_tab->model(); }
    PdfRenderManager *renderManager() const { return m_tab->renderManager(); }
    PdfUndoManager *undoManager() const { return m_tab->undoManager(); }
    PdfAnnotationModel *annotationModel() const { return m_tab->annotations(); }
    PdfSignatureStatus *signatureStatus() const { return m_tab->signatureStatus(); }
    PdfTopToolBar *topToolBar() const { return m_topToolBar; }
    PdfDocumentView *documentView() const { return m_documentView; }
    PdfAnnotationLayer *annotationLayer() const { return m_annotationLayer; }
    PdfCommentsPanel *commentsPanel() const { return m_commentsPanel; }
    PdfThumbnailPanel *thumbnailPanel() const { return m_thumbnailPanel; }
    PdfPageManagerView *pageManagerView() const { return m_pageManagerView; }
    PdfBottomControlBar *bottomBar() const { return m_bottomBar; }
    PdfReadingHistory *history() const { return m_history; }
    PdfReadingModes *readingModes() const { return m_readingModes; }
    PdfPageInteraction *pageInteraction() const { return m_pageInteraction; }
    PdfFindBar *findBar() const { return m_findBar; }
    PdfSignatureBar *signatureBar() const { return m_signatureBar; }
    PdfSignaturesPanel *signaturesPanel() const { return m_signaturesPanel; }
    QSplitter *splitter() const { return m_splitter; }
    QStackedWidget *viewStack() const { return m_viewStack; }
    PdfViewMode viewMode() const { return m_viewMode; }
    PdfWorkspaceMode workspaceMode() const { return m_workspaceMode; }
    bool isBottomBarWanted() const { return m_bottomBar->isWanted(); }

Q_SIGNALS:
    void currentPageChanged(int page);
    void pageCountChanged(int count);
    void zoomChanged(double zoom);
    void zoomFactorChanged(double zoom);
    void modifiedChanged(bool modified);
    void documentLoaded(const QString &path);
    void documentClosed();
    void convertPdfToOfficeRequested(const QString &path);
    void externalToolRequested(const QString &toolId, const QString &path);
    // The document now lives in another file (saved under a new name).
    void documentPathChanged(const QString &path);
    // A file to show in a tab of its own, read-only: the version a signature covers.
    void readOnlyCopyRequested(const QString &path, const QString &password);

public Q_SLOTS:
    void setCurrentPage(int page) { goToPage(page); }
    void goToPage(int page) { m_documentView->goToPage(page); }
    void setZoomFactor(double factor) { m_documentView->setZoomFactor(factor); }
    void zoomIn() { m_documentView->zoomIn(); }
    void zoomOut() { m_documentView->zoomOut(); }
    void fitWidth() { m_documentView->fitWidth(); }
    void fitPage() { m_documentView->fitPage(); }
    void fitHeight() { fitPage(); }
    void showThumbnailPanel(bool show);
    void setViewMode(PdfViewMode mode);
    void setWorkspaceMode(PdfWorkspaceMode mode);

private:
    void buildLayout();
    void wire();
    void wireOrganising();
    void wireReading();
    void onOpened(bool reloaded);
    void updatePageCount();
    void showPageManagerFor(PdfWorkspaceMode mode);
    void applyWorkspaceMode(PdfWorkspaceMode mode);

    PdfTabController *m_tab = nullptr;
    PdfDocumentActions *m_actions = nullptr;
    PdfViewerSignatures *m_signatures = nullptr;
    PdfTopToolBar *m_topToolBar = nullptr;
    QSplitter *m_splitter = nullptr;
    PdfThumbnailPanel *m_thumbnailPanel = nullptr;
    QStackedWidget *m_viewStack = nullptr;
    PdfDocumentView *m_documentView = nullptr;
    PdfPageManagerView *m_pageManagerView = nullptr;
    PdfOperationSidePanel *m_sidePanel = nullptr;
    PdfBottomControlBar *m_bottomBar = nullptr;
    PdfOutlinePanel *m_outlinePanel = nullptr;
    PdfPageInteraction *m_pageInteraction = nullptr;
    PdfAnnotationLayer *m_annotationLayer = nullptr;
    PdfCommentsPanel *m_commentsPanel = nullptr;
    PdfFindBar *m_findBar = nullptr;
    PdfSignatureBar *m_signatureBar = nullptr;
    PdfSignaturesPanel *m_signaturesPanel = nullptr;
    PdfReadingHistory *m_history = nullptr;
    PdfReadingModes *m_readingModes = nullptr;
    PdfViewMode m_viewMode = PdfViewMode::DocumentView;
    PdfWorkspaceMode m_workspaceMode = PdfWorkspaceMode::Browse;
    bool m_thumbnailsWanted = true;
};
