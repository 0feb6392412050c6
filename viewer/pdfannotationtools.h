#pragma once

#include <QObject>

class PdfAnnotationLayer;
class PdfCommentsPanel;
class PdfDocumentView;
class PdfOutlinePanel;
class PdfPageInteraction;
class PdfTabController;
class PdfTopToolBar;

// A tab's comments: the layer that draws and edits them over the reading view (form filling
// included), the tool bar's tools and their single keys, and the comments panel beside the
// outline.
class PdfAnnotationTools : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        PdfTabController *tab = nullptr;
        PdfDocumentView *view = nullptr;
        PdfPageInteraction *pages = nullptr;
        PdfTopToolBar *toolBar = nullptr;
        PdfOutlinePanel *outline = nullptr;
    };
    PdfAnnotationTools(const Parts &parts, QObject *parent);

    PdfAnnotationLayer *layer() const { return m_layer; }
    PdfCommentsPanel *commentsPanel() const { return m_commentsPanel; }

private:
    void wireCommentsPanel(PdfTabController *tab, PdfDocumentView *view);

    PdfAnnotationLayer *m_layer = nullptr;
    PdfCommentsPanel *m_commentsPanel = nullptr;
};
