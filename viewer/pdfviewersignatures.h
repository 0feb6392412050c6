#pragma once

#include <QObject>
#include <QRectF>

#include <memory>

class PdfAnnotationLayer;
class PdfDocumentActions;
class PdfDocumentView;
class PdfPageInteraction;
class PdfOutlinePanel;
class PdfReadingHistory;
class PdfSignatureBar;
class PdfSignatureBoxTool;
class PdfSignaturesPanel;
class PdfTabController;
struct PdfSignOptions;
class QBoxLayout;
class QWidget;

// A tab's digital signatures: the bar and the panel that tell of them, the limits a
// certification sets on comments and forms, opening the version a signature covers, and
// signing (into a field, or in a box the user draws).
class PdfViewerSignatures : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget *host = nullptr; // parent of the questions
        PdfTabController *tab = nullptr;
        PdfDocumentActions *actions = nullptr;
        PdfDocumentView *view = nullptr;
        PdfPageInteraction *pages = nullptr;
        PdfReadingHistory *history = nullptr;
        PdfAnnotationLayer *layer = nullptr;
        // Where the bar goes (under the tool bar, across the pages) and the panel (a tab
        // beside the outline).
        QBoxLayout *column = nullptr;
        int columnIndex = 0;
        PdfOutlinePanel *outline = nullptr;
    };
    explicit PdfViewerSignatures(const Parts &parts);
    ~PdfViewerSignatures() override;

    PdfSignatureBar *bar() const { return m_bar; }
    PdfSignaturesPanel *panel() const { return m_panel; }

    // Signs the saved file into a new one chosen by the user and shows that (asks for unsaved
    // changes to be saved first).
    void sign();
    // Shows the report again (the tab became read-only, so its note changes).
    void refresh();
    // The file shown changed: a box being drawn for another file is dropped.
    void cancelBox();

Q_SIGNALS:
    // The signatures need the reading view, with the side panels where the panel is to show.
    void documentViewWanted(bool withSidePanel);
    // A file to show in a tab of its own, read-only: the version a signature covers.
    void readOnlyCopyRequested(const QString &path, const QString &password);

private:
    void showReport();
    // Says why a comment or a form value was refused: a certification, a read-only tab, or the
    // file's permissions.
    void showAnnotatingRefused(bool formField);
    void goToSignature(int index);
    void openSignedVersion(qint64 signedLength);
    void signOnBox(int row, const QRectF &rect);
    void signInto(const PdfSignOptions &options);

    Parts m_parts;
    PdfSignatureBar *m_bar = nullptr;
    PdfSignaturesPanel *m_panel = nullptr;
    PdfSignatureBoxTool *m_box = nullptr;
    std::unique_ptr<PdfSignOptions> m_pendingSign;
    // The file whose certification limits the annotation model holds.
    QString m_limitedPath;
};
