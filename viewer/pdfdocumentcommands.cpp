#include "pdfdocumentcommands.h"

#include "pdfdocumentactions.h"
#include "pdfdocumentmodel.h"
#include "pdfoperationsidepanel.h"
#include "pdfpagemanagerview.h"
#include "pdftabcontroller.h"
#include "pdfthumbnailpanel.h"
#include "pdftoptoolbar.h"
#include "pdfundomanager.h"

#include <QUndoStack>

namespace documentcommands {
namespace {

void connectToolBar(const Sources &s)
{
    PdfTabController *tab = s.tab;
    PdfDocumentActions *actions = s.actions;
    PdfTopToolBar *toolBar = s.toolBar;
    QObject::connect(toolBar, &PdfTopToolBar::rotateLeftRequested, tab,
                     [tab] { tab->rotateSelection(-90); });
    QObject::connect(toolBar, &PdfTopToolBar::rotateRightRequested, tab,
                     [tab] { tab->rotateSelection(90); });
    QObject::connect(toolBar, &PdfTopToolBar::deleteRequested, actions, [tab, actions] {
        actions->removePages(tab->model()->selectedPageIds().values());
    });
    QObject::connect(toolBar, &PdfTopToolBar::selectAllToggled, tab, &PdfTabController::selectAll);

    QUndoStack *stack = tab->undoManager()->undoStack();
    QObject::connect(toolBar, &PdfTopToolBar::undoRequested, stack, &QUndoStack::undo);
    QObject::connect(toolBar, &PdfTopToolBar::redoRequested, stack, &QUndoStack::redo);
    QObject::connect(stack, &QUndoStack::canUndoChanged, toolBar, [toolBar, stack](bool canUndo) {
        toolBar->setUndoRedoEnabled(canUndo, stack->canRedo());
    });
    QObject::connect(stack, &QUndoStack::canRedoChanged, toolBar, [toolBar, stack](bool canRedo) {
        toolBar->setUndoRedoEnabled(stack->canUndo(), canRedo);
    });

    QObject::connect(toolBar, &PdfTopToolBar::saveRequested, actions, &PdfDocumentActions::save);
    QObject::connect(toolBar, &PdfTopToolBar::saveAsRequested, actions,
                     &PdfDocumentActions::saveAsWithDialog);
    QObject::connect(toolBar, &PdfTopToolBar::printRequested, actions, &PdfDocumentActions::print);
    QObject::connect(toolBar, &PdfTopToolBar::revealInFolderRequested, actions,
                     &PdfDocumentActions::revealInFolder);
    QObject::connect(toolBar, &PdfTopToolBar::pageNumberRequested, actions,
                     &PdfDocumentActions::addPageNumbersWithDialog);
    QObject::connect(toolBar, &PdfTopToolBar::propertiesRequested, actions,
                     &PdfDocumentActions::showProperties);

    const PdfDocumentModel *model = tab->model();
    const auto selectionChanged = [toolBar, model] {
        const int selected = int(model->selectedPageIds().size());
        const int count = model->pageCount();
        toolBar->setSelectionActionsEnabled(selected >= 1);
        toolBar->setDeleteAllowed(selected < count);
        toolBar->setAllSelected(count > 0 && selected == count);
    };
    QObject::connect(model, &PdfDocumentModel::pageListChanged, toolBar, selectionChanged);
    QObject::connect(model, &PdfDocumentModel::selectionChanged, toolBar, selectionChanged);
}

void connectPages(const Sources &s)
{
    PdfTabController *tab = s.tab;
    PdfDocumentActions *actions = s.actions;
    const auto rotate = [tab](PdfPageId id) {
        tab->undoManager()->rotatePages({id}, 90);
    };
    const auto remove = [actions](PdfPageId id) {
        actions->removePages({id});
    };
    QObject::connect(s.strip, &PdfThumbnailPanel::rotatePageRequested, tab, rotate);
    QObject::connect(s.grid, &PdfPageManagerView::rotatePageRequested, tab, rotate);
    QObject::connect(s.strip, &PdfThumbnailPanel::deletePageRequested, actions, remove);
    QObject::connect(s.grid, &PdfPageManagerView::deletePageRequested, actions, remove);
    QObject::connect(s.grid, &PdfPageManagerView::duplicatePageRequested, tab,
                     [tab](PdfPageId id) { tab->undoManager()->duplicatePages({id}); });
    QObject::connect(s.strip, &PdfThumbnailPanel::chooseInsertFilesRequested, actions,
                     &PdfDocumentActions::chooseAndInsert);
    QObject::connect(s.strip, &PdfThumbnailPanel::insertFilesRequested, actions,
                     &PdfDocumentActions::insertFiles);
    QObject::connect(s.grid, &PdfPageManagerView::insertAtRequested, actions,
                     &PdfDocumentActions::showInsertMenu);
    QObject::connect(s.grid, &PdfPageManagerView::splitPointsChanged, s.side,
                     &PdfOperationSidePanel::setSplitPoints);
    QObject::connect(s.side, &PdfOperationSidePanel::everyPageSplitToggled, s.grid,
                     &PdfPageManagerView::setSplitEveryPage);
    QObject::connect(s.side, &PdfOperationSidePanel::extractRequested, actions,
                     &PdfDocumentActions::extractPages);
    QObject::connect(s.side, &PdfOperationSidePanel::splitRequested, actions,
                     &PdfDocumentActions::splitDocument);
}

} // namespace

void connectAll(const Sources &sources)
{
    connectToolBar(sources);
    connectPages(sources);
}

} // namespace documentcommands
