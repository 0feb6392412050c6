#pragma once

class PdfDocumentActions;
class PdfOperationSidePanel;
class PdfPageManagerView;
class PdfTabController;
class PdfThumbnailPanel;
class PdfTopToolBar;

// Connects what the tab's tool bar, page cards and side panel ask of the document to its
// commands (the controller's edits, the document actions' questions), and keeps the bar's
// undo, redo and selection buttons in step with the document.
namespace documentcommands {

struct Sources
{
    PdfTabController *tab = nullptr;
    PdfDocumentActions *actions = nullptr;
    PdfTopToolBar *toolBar = nullptr;
    PdfThumbnailPanel *strip = nullptr;
    PdfPageManagerView *grid = nullptr;
    PdfOperationSidePanel *side = nullptr;
};

void connectAll(const Sources &sources);

} // namespace documentcommands
