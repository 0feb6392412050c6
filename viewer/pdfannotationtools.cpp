#include "pdfannotationtools.h"

#include "pdfannotationlayer.h"
#include "pdfannotationmodel.h"
#include "pdfcommentspanel.h"
#include "pdfdocumentmodel.h"
#include "pdfdocumentview.h"
#include "pdfoutlinepanel.h"
#include "pdftabcontroller.h"
#include "pdftoptoolbar.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

PdfAnnotationTools::PdfAnnotationTools(const Parts &parts, QObject *parent)
    : QObject(parent)
{
    PdfTopToolBar *toolBar = parts.toolBar;
    PdfAnnotationModel *annotations = parts.tab->annotations();
    m_layer = new PdfAnnotationLayer(parts.view, parts.tab->model(), annotations, parts.pages);
    connect(toolBar, &PdfTopToolBar::annotationActionRequested, m_layer,
            &PdfAnnotationLayer::triggerAction);
    connect(m_layer, &PdfAnnotationLayer::toolChanged, toolBar,
            &PdfTopToolBar::setActiveAnnotationAction);
    // A drawing tool puts the hand down (its button tells the view).
    connect(m_layer, &PdfAnnotationLayer::toolChanged, toolBar, [toolBar](const QString &id) {
        auto *hand = toolBar->findChild<QPushButton *>(u"pdfHandToolButton"_s);
        if (!id.isEmpty() && hand && hand->isChecked())
            hand->setChecked(false);
    });
    connect(toolBar, &PdfTopToolBar::handToolToggled, m_layer, [this](bool on) {
        if (on)
            m_layer->setTool({});
    });
    connect(annotations, &PdfAnnotationModel::allowsAnnotatingChanged, toolBar,
            &PdfTopToolBar::setAnnotationActionsEnabled);
    connect(m_layer, &PdfAnnotationLayer::styleColourChanged, toolBar,
            &PdfTopToolBar::setAnnotationStyleColour);
    toolBar->setAnnotationStyleColour(m_layer->colour());
    // The tools' single keys work while the reading view has the keyboard, never while text is
    // typed elsewhere (find field, page box, a note).
    for (const QString &id : PdfAnnotationLayer::toolIds())
        if (QAction *action = toolBar->annotationAction(id)) {
            action->setShortcutContext(Qt::WidgetShortcut);
            parts.view->addAction(action);
        }

    m_commentsPanel = new PdfCommentsPanel(parts.tab->model(), annotations);
    parts.outline->addPanelTab(PdfCommentsPanel::tabIcon(), m_commentsPanel->tabText(),
                               m_commentsPanel);
    wireCommentsPanel(parts.tab, parts.view);
}

void PdfAnnotationTools::wireCommentsPanel(PdfTabController *tab, PdfDocumentView *view)
{
    connect(m_commentsPanel, &PdfCommentsPanel::annotationActivated, this,
            [this, tab, view](const PdfAnnotationRef &ref) {
                const int row = tab->model()->rowOfPage(ref.page);
                if (row < 0)
                    return;
                const std::optional<PdfAnnotation> annotation = tab->annotations()->annotation(ref);
                if (annotation)
                    view->revealPageBox(row, PdfEditorBackend::annotationBounds(*annotation));
                else
                    view->goToPage(row);
                m_layer->select(ref);
            });
    connect(m_commentsPanel, &PdfCommentsPanel::editRequested, this,
            [this](const PdfAnnotationRef &ref) {
                m_layer->select(ref);
                m_layer->editSelectionText();
            });
    connect(m_commentsPanel, &PdfCommentsPanel::deleteRequested, this,
            [this](const PdfAnnotationRef &ref) {
                m_layer->select(ref);
                m_layer->deleteSelection();
            });
}
