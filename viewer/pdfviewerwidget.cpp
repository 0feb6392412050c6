#include "pdfviewerwidget.h"

#include "pdfannotationlayer.h"
#include "pdfannotationmodel.h"
#include "pdfannotationtools.h"
#include "pdfbottomcontrolbar.h"
#include "pdfcommentspanel.h"
#include "pdfdocumentactions.h"
#include "pdfdocumentcommands.h"
#include "pdfdocumentmodel.h"
#include "pdfdocumentsession.h"
#include "pdfdocumentview.h"
#include "pdffindbar.h"
#include "pdfoperationsidepanel.h"
#include "pdfoutlinepanel.h"
#include "pdfpagecardmenu.h"
#include "pdfpageinteraction.h"
#include "pdfpagelabels.h"
#include "pdfpagemanagerview.h"
#include "pdfpagemenu.h"
#include "pdfpagetonemenu.h"
#include "pdfreadinghistory.h"
#include "pdfreadingmodes.h"
#include "pdfreadingplace.h"
#include "pdfrendermanager.h"
#include "pdftabcontroller.h"
#include "pdftextrecognition.h"
#include "pdfthumbnailpanel.h"
#include "pdftoptoolbar.h"
#include "pdfundomanager.h"
#include "pdfviewershortcuts.h"
#include "pdfviewersignatures.h"
#include "theme.h"
#include "tooltype.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How long a document just opened may keep its bottom bar back while its page labels are read.
constexpr int LabelWaitMs = 1000;

} // namespace

PdfViewerWidget::PdfViewerWidget(QWidget *parent)
    : QWidget(parent)
    , m_tab(new PdfTabController(this))
{
    qRegisterMetaType<PdfViewMode>("PdfViewMode");
    qRegisterMetaType<PdfWorkspaceMode>("PdfWorkspaceMode");
    setObjectName(u"pdfViewerWidget"_s);

    buildLayout();
    m_actions = new PdfDocumentActions({.host = this, .tab = m_tab, .view = m_documentView});
    connect(m_actions, &PdfDocumentActions::aboutToOpen, this,
            [this] { readingplace::remember(*m_tab->model(), *m_documentView, m_viewMode); });
    connect(m_actions, &PdfDocumentActions::opened, this, &PdfViewerWidget::onOpened);
    m_history = new PdfReadingHistory(m_documentView, m_tab->model(), this);
    m_bottomBar->setHistoryActions(m_history->backAction(), m_history->forwardAction());
    connect(this, &PdfViewerWidget::documentLoaded, m_history, &PdfReadingHistory::clear);
    wire();
    PdfDocumentView *view = m_documentView;
    auto *keys = new PdfViewerShortcuts({.host = this,
                                         .model = m_tab->model(),
                                         .view = m_documentView,
                                         .history = m_history,
                                         .toolBar = m_topToolBar,
                                         .viewStack = m_viewStack,
                                         .strip = m_thumbnailPanel,
                                         .grid = m_pageManagerView});
    connect(keys, &PdfViewerShortcuts::zoomInPressed, view, &PdfDocumentView::zoomIn);
    connect(keys, &PdfViewerShortcuts::zoomOutPressed, view, &PdfDocumentView::zoomOut);
    connect(keys, &PdfViewerShortcuts::zoomResetPressed, view,
            [view] { view->setZoomFactor(1.0); });
    connect(keys, &PdfViewerShortcuts::fitPagePressed, view, &PdfDocumentView::fitPage);
    connect(keys, &PdfViewerShortcuts::fitWidthPressed, view, &PdfDocumentView::fitWidth);
    connect(keys, &PdfViewerShortcuts::pageNumberPressed, this, [this] {
        if (m_bottomBar->isWanted())
            m_bottomBar->focusPageNumber();
    });
    m_readingModes = new PdfReadingModes({.host = this,
                                          .model = m_tab->model(),
                                          .renderManager = m_tab->renderManager(),
                                          .view = m_documentView,
                                          .history = m_history,
                                          .toolBar = m_topToolBar,
                                          .splitter = m_splitter,
                                          .viewStack = m_viewStack});
    connect(this, &PdfViewerWidget::pageCountChanged, m_readingModes,
            &PdfReadingModes::updateEnabled);
    PdfPageToneMenu::install(m_topToolBar, m_documentView);
    wireReading();
    updatePageCount();
}

PdfViewerWidget::~PdfViewerWidget()
{
    readingplace::remember(*m_tab->model(), *m_documentView, m_viewMode);
    // No late render result may reach a view that is being torn down.
    m_tab->renderManager()->cancelPending();
    // The undo stack clears itself as it goes, after the tool bar it would report to.
    m_tab->undoManager()->undoStack()->disconnect(m_topToolBar);
}

void PdfViewerWidget::buildLayout()
{
    PdfDocumentModel *model = m_tab->model();
    PdfRenderManager *renders = m_tab->renderManager();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_topToolBar = new PdfTopToolBar(this);
    layout->addWidget(m_topToolBar);

    auto *divider = new QFrame(this);
    divider->setObjectName(u"pdfToolbarViewDivider"_s);
    divider->setFixedHeight(1);
    divider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    divider->setStyleSheet(
        u"#pdfToolbarViewDivider { background: %1; border: none; }"_s.arg(Theme::border));
    layout->addWidget(divider);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"pdfViewerSplitter"_s);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    m_splitter->setStyleSheet(
        u"QSplitter#pdfViewerSplitter::handle { background: %1; }"_s.arg(Theme::border));
    layout->addWidget(m_splitter, 1);

    m_thumbnailPanel = new PdfThumbnailPanel(m_splitter);
    m_thumbnailPanel->setDocumentModel(model);
    m_thumbnailPanel->setRenderManager(renders);
    m_splitter->addWidget(m_thumbnailPanel);

    m_viewStack = new QStackedWidget(m_splitter);
    m_viewStack->setObjectName(u"pdfViewStack"_s);
    m_documentView = new PdfDocumentView(m_viewStack);
    m_documentView->setDocumentModel(model);
    m_documentView->setRenderManager(renders);
    m_viewStack->addWidget(m_documentView);
    m_findBar = new PdfFindBar(m_documentView, model, this);
    m_pageManagerView = new PdfPageManagerView(m_viewStack);
    m_pageManagerView->setDocumentModel(model);
    m_pageManagerView->setRenderManager(renders);
    m_viewStack->addWidget(m_pageManagerView);
    m_splitter->addWidget(m_viewStack);

    m_sidePanel = new PdfOperationSidePanel(m_splitter);
    m_sidePanel->setDocumentModel(model);
    m_splitter->addWidget(m_sidePanel);

    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setStretchFactor(2, 0);
    m_splitter->setSizes({210, 1000, 340});

    m_bottomBar = new PdfBottomControlBar(m_viewStack);
}

void PdfViewerWidget::wire()
{
    PdfDocumentModel *model = m_tab->model();
    PdfDocumentView *view = m_documentView;
    PdfBottomControlBar *bar = m_bottomBar;
    PdfTopToolBar *toolBar = m_topToolBar;

    connect(view, &PdfDocumentView::currentPageChanged, this, [this](int page) {
        m_thumbnailPanel->setCurrentPage(page);
        m_bottomBar->setCurrentPage(page);
        Q_EMIT currentPageChanged(page);
    });
    connect(view, &PdfDocumentView::zoomFactorChanged, this, [this](double factor) {
        m_bottomBar->showZoomFactor(factor);
        m_bottomBar->setFitMode(m_documentView->fitMode());
        Q_EMIT zoomChanged(factor);
        Q_EMIT zoomFactorChanged(factor);
    });

    // A page at a time, or a spread where pages stand in pairs.
    connect(bar, &PdfBottomControlBar::previousPageRequested, view, [view] { view->turnPage(-1); });
    connect(bar, &PdfBottomControlBar::nextPageRequested, view, [view] { view->turnPage(1); });
    connect(bar, &PdfBottomControlBar::pageRequested, m_history, &PdfReadingHistory::jumpTo);
    connect(bar, &PdfBottomControlBar::zoomRequested, view, &PdfDocumentView::setZoomFactor);
    connect(bar, &PdfBottomControlBar::actualSizeRequested, view,
            [view] { view->setZoomFactor(1.0); });
    connect(bar, &PdfBottomControlBar::fitWidthRequested, view, &PdfDocumentView::fitWidth);
    connect(bar, &PdfBottomControlBar::fitPageRequested, view, &PdfDocumentView::fitPage);
    connect(view, &PdfDocumentView::fitModeChanged, bar, &PdfBottomControlBar::setFitMode);

    connect(toolBar, &PdfTopToolBar::documentViewRequested, this,
            [this] { setViewMode(PdfViewMode::DocumentView); });
    connect(toolBar, &PdfTopToolBar::pageManageViewRequested, this,
            [this] { setViewMode(PdfViewMode::PageManageView); });
    connect(toolBar, &PdfTopToolBar::insertModeRequested, this,
            [this] { showPageManagerFor(PdfWorkspaceMode::Insert); });
    connect(toolBar, &PdfTopToolBar::extractModeRequested, this,
            [this] { showPageManagerFor(PdfWorkspaceMode::Extract); });
    connect(toolBar, &PdfTopToolBar::splitModeRequested, this,
            [this] { showPageManagerFor(PdfWorkspaceMode::Split); });
    connect(toolBar, &PdfTopToolBar::thumbnailToggled, this, &PdfViewerWidget::showThumbnailPanel);
    connect(toolBar, &PdfTopToolBar::handToolToggled, view, &PdfDocumentView::setHandToolEnabled);

    connect(toolBar, &PdfTopToolBar::convertToOfficeRequested, this,
            [this, model] { Q_EMIT convertPdfToOfficeRequested(model->documentPath()); });
    const auto forwardTool = [this, toolBar, model](void (PdfTopToolBar::*signal)(), int type) {
        const QString toolId = QString::fromLatin1(ToolType::info(type)->viewerId);
        connect(toolBar, signal, this, [this, toolId, model] {
            Q_EMIT externalToolRequested(toolId, model->documentPath());
        });
    };
    forwardTool(&PdfTopToolBar::compressRequested, ToolType::Compress);
    forwardTool(&PdfTopToolBar::convertToImagesRequested, ToolType::PdfToImages);
    forwardTool(&PdfTopToolBar::encryptRequested, ToolType::Encrypt);
    forwardTool(&PdfTopToolBar::decryptRequested, ToolType::Decrypt);
    forwardTool(&PdfTopToolBar::nUpRequested, ToolType::NUp);
    forwardTool(&PdfTopToolBar::bookletRequested, ToolType::Booklet);
    forwardTool(&PdfTopToolBar::cropRequested, ToolType::Crop);
    connect(toolBar, &PdfTopToolBar::searchRequested, m_findBar, &PdfFindBar::openBar);
    connect(m_findBar, &PdfFindBar::recognizeTextRequested, this, [this, model] {
        if (PdfTextRecognition::recognise(model, m_tab->undoManager(), m_tab->recognisedFolder(),
                                          this))
            m_findBar->openBar();
    });
    connect(m_findBar, &PdfFindBar::opening, this, [this, model] {
        if (m_viewMode != PdfViewMode::DocumentView && model->pageCount() > 0)
            setViewMode(PdfViewMode::DocumentView);
    });
    connect(toolBar, &PdfTopToolBar::signRequested, this, &PdfViewerWidget::signDocument);

    wireOrganising();

    connect(model, &PdfDocumentModel::pageListChanged, this, &PdfViewerWidget::updatePageCount);
    connect(model, &PdfDocumentModel::modifiedChanged, this, &PdfViewerWidget::modifiedChanged);
    connect(model, &PdfDocumentModel::documentPathChanged, this,
            &PdfViewerWidget::documentPathChanged);
    connect(m_tab->session(), &PdfDocumentSession::documentReplaced, this, [this] {
        m_documentView->refreshRenders();
        updatePageCount();
    });
}

void PdfViewerWidget::wireOrganising()
{
    PdfThumbnailPanel *strip = m_thumbnailPanel;
    PdfPageManagerView *grid = m_pageManagerView;

    connect(strip, &PdfThumbnailPanel::pageActivated, m_history, &PdfReadingHistory::jumpTo);
    // A reset (open, undo, redo) clears the strip's current card while the view may stay on its
    // page without saying so again.
    connect(m_tab->model(), &QAbstractItemModel::modelReset, strip, [this] {
        QTimer::singleShot(0, m_thumbnailPanel, [this] {
            m_thumbnailPanel->setCurrentPage(m_documentView->currentPage());
        });
    });
    const auto preview = [this](PdfPageId id) {
        setViewMode(PdfViewMode::DocumentView);
        m_history->jumpTo(m_tab->model()->rowOfPage(id));
    };
    connect(strip, &PdfThumbnailPanel::previewPageRequested, this, preview);
    connect(grid, &PdfPageManagerView::previewPageRequested, this, preview);
    documentcommands::connectAll({.tab = m_tab,
                                  .actions = m_actions,
                                  .toolBar = m_topToolBar,
                                  .strip = strip,
                                  .grid = grid,
                                  .side = m_sidePanel});
}

void PdfViewerWidget::onOpened(bool reloaded)
{
    if (!reloaded) {
        PdfPageLabels *labels = m_tab->pageLabels();
        m_bottomBar->holdWhile([labels] { return labels->isReading(); }, LabelWaitMs);
    }
    setViewMode(PdfViewMode::DocumentView);
    if (!reloaded) {
        m_documentView->fitWidth();
        m_documentView->goToPage(0);
    }
    updatePageCount();
    if (!reloaded) {
        if (readingplace::restore(*m_tab->model(), *m_documentView) == PdfViewMode::PageManageView)
            setViewMode(PdfViewMode::PageManageView);
        m_bottomBar->setFitMode(m_documentView->fitMode());
    }
    Q_EMIT documentLoaded(m_tab->model()->documentPath());
}

void PdfViewerWidget::updatePageCount()
{
    const int count = m_tab->model()->pageCount();
    m_bottomBar->setPageCount(count);
    m_bottomBar->setCurrentPage(std::min(std::max(count - 1, 0), m_documentView->currentPage()));
    m_bottomBar->setWanted(count > 0 && m_viewMode == PdfViewMode::DocumentView);
    m_topToolBar->setDocumentActionsEnabled(count >= 1);
    Q_EMIT pageCountChanged(count);
}

void PdfViewerWidget::applyWorkspaceMode(PdfWorkspaceMode mode)
{
    m_workspaceMode = mode;
    m_topToolBar->setWorkspaceMode(mode);
    m_pageManagerView->setWorkspaceMode(mode);
    m_sidePanel->setWorkspaceMode(mode);
}

void PdfViewerWidget::showPageManagerFor(PdfWorkspaceMode mode)
{
    setViewMode(PdfViewMode::PageManageView);
    applyWorkspaceMode(mode);
}

void PdfViewerWidget::setViewMode(PdfViewMode mode)
{
    m_viewMode = mode;
    const bool document = mode == PdfViewMode::DocumentView;
    m_viewStack->setCurrentIndex(document ? 0 : 1);
    m_thumbnailPanel->setVisible(document && m_thumbnailsWanted);
    m_bottomBar->setWanted(document && m_tab->model()->pageCount() > 0);
    m_topToolBar->setViewMode(mode);
    if (document)
        applyWorkspaceMode(PdfWorkspaceMode::Browse);
}

void PdfViewerWidget::setWorkspaceMode(PdfWorkspaceMode mode)
{
    applyWorkspaceMode(mode);
}

void PdfViewerWidget::showThumbnailPanel(bool show)
{
    m_thumbnailsWanted = show;
    m_thumbnailPanel->setVisible(show && m_viewMode == PdfViewMode::DocumentView);
    m_topToolBar->setThumbnailChecked(show);
    // The view's width changes once the splitter has laid out again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_documentView->fitMode() == PdfFitMode::FitWidth)
                m_documentView->fitWidth();
            else if (m_documentView->fitMode() == PdfFitMode::FitPage)
                m_documentView->fitPage();
            m_bottomBar->place();
        },
        Qt::QueuedConnection);
}

void PdfViewerWidget::wireReading()
{
    PdfDocumentModel *model = m_tab->model();
    m_outlinePanel = new PdfOutlinePanel(m_thumbnailPanel);
    m_outlinePanel->setDocumentModel(model);
    m_outlinePanel->attachTo(m_thumbnailPanel);
    connect(m_outlinePanel, &PdfOutlinePanel::pageRequested, m_history, &PdfReadingHistory::jumpTo);
    connect(m_outlinePanel, &PdfOutlinePanel::externalLinkRequested, m_actions,
            &PdfDocumentActions::openExternalLink);
    connect(m_documentView, &PdfDocumentView::currentPageChanged, m_outlinePanel,
            &PdfOutlinePanel::setCurrentPage);

    m_pageInteraction = new PdfPageInteraction(m_documentView, model);
    connect(m_pageInteraction, &PdfPageInteraction::pageRequested, m_history,
            &PdfReadingHistory::jumpTo);
    connect(m_findBar, &PdfFindBar::hitAboutToShow, m_history, &PdfReadingHistory::record);
    // Before the annotation tools, whose own right clicks on comments come first.
    auto *pageMenu = new PdfPageMenu({.host = this,
                                      .model = model,
                                      .view = m_documentView,
                                      .pages = m_pageInteraction,
                                      .findBar = m_findBar,
                                      .history = m_history});
    new PdfPageCardMenu(
        {.host = this,
         .model = model,
         .undo = m_tab->undoManager(),
         .toolBar = m_topToolBar,
         .views = {m_thumbnailPanel->findChild<QAbstractItemView *>(u"pdfThumbnailList"_s),
                   m_pageManagerView->findChild<QAbstractItemView *>(u"pdfPageGrid"_s)},
         .insertPdf = [this](int beforeRow) {
             m_actions->chooseAndInsert(beforeRow);
         }});
    PdfPageLabels *labels = m_tab->pageLabels();
    connect(labels, &PdfPageLabels::readingDone, m_bottomBar, &PdfBottomControlBar::place);
    connect(labels, &PdfPageLabels::labelsChanged, this, [this](const QStringList &list) {
        m_bottomBar->setPageLabels(list);
        m_thumbnailPanel->setPageLabels(list);
        m_pageManagerView->setPageLabels(list);
        m_findBar->setPageLabels(list);
        m_commentsPanel->setPageLabels(list);
        m_bottomBar->place();
    });
    connect(m_pageInteraction, &PdfPageInteraction::externalLinkRequested, m_actions,
            &PdfDocumentActions::openExternalLink);
    auto *annotationTools = new PdfAnnotationTools({.tab = m_tab,
                                                    .view = m_documentView,
                                                    .pages = m_pageInteraction,
                                                    .toolBar = m_topToolBar,
                                                    .outline = m_outlinePanel},
                                                   this);
    m_annotationLayer = annotationTools->layer();
    m_commentsPanel = annotationTools->commentsPanel();
    pageMenu->setAnnotations(m_tab->annotations(), m_annotationLayer);

    // The signature bar under the tool bar and its divider, across the pages and side panels.
    m_signatures = new PdfViewerSignatures({.host = this,
                                            .tab = m_tab,
                                            .actions = m_actions,
                                            .view = m_documentView,
                                            .pages = m_pageInteraction,
                                            .history = m_history,
                                            .layer = m_annotationLayer,
                                            .column = qobject_cast<QBoxLayout *>(layout()),
                                            .columnIndex = 2,
                                            .outline = m_outlinePanel});
    m_signatureBar = m_signatures->bar();
    m_signaturesPanel = m_signatures->panel();
    connect(m_signatures, &PdfViewerSignatures::documentViewWanted, this, [this](bool sidePanel) {
        if (m_viewMode != PdfViewMode::DocumentView)
            setViewMode(PdfViewMode::DocumentView);
        if (sidePanel && !m_thumbnailsWanted)
            showThumbnailPanel(true);
    });
    connect(m_signatures, &PdfViewerSignatures::readOnlyCopyRequested, this,
            &PdfViewerWidget::readOnlyCopyRequested);
    // What was chosen belongs to the file shown when it was chosen.
    connect(this, &PdfViewerWidget::documentLoaded, m_signatures, &PdfViewerSignatures::cancelBox);
}
