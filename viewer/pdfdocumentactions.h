#pragma once

#include "pdfeditorbackend.h"
#include "pdfpageentry.h"

#include <QObject>
#include <QPoint>

#include <optional>

class PdfDocumentView;
class PdfTabController;
class QWidget;

// The document commands of a tab that ask the user first or tell them how it went: opening
// (with passwords), inserting, saving (flattening, signed files, files other tabs hold), reloading
// a file another program changed, removing pages, numbering them, the properties and links that
// leave the document. The tab's controller carries them out.
class PdfDocumentActions : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget *host = nullptr; // parent of the questions
        PdfTabController *tab = nullptr;
        PdfDocumentView *view = nullptr;
    };
    explicit PdfDocumentActions(const Parts &parts);

    bool open(const QString &path, const QString &password);
    void insertFiles(const QStringList &files, int beforeRow);
    void chooseAndInsert(int beforeRow);
    void showInsertMenu(int beforeRow, const QPoint &globalPosition);
    // False when the user keeps the tab (cancelled, or the save failed).
    bool confirmClose();
    bool save();
    bool saveAsWithDialog();
    bool saveAs(const QString &path);
    // Refuses, saying why, to remove every page.
    void removePages(const QList<PdfPageId> &ids);
    void addPageNumbersWithDialog();
    // Write the selected pages, or the document cut at split points, into new files; the
    // document itself stays as it is.
    void extractPages(bool combineIntoOne, const QString &outputDirectory);
    void splitDocument(bool everyPage, const QList<int> &beforeRows,
                       const QString &outputDirectory);
    void print();
    void revealInFolder();
    // The file's part is read on a worker thread.
    void showProperties();
    // Opens a link that leads outside the document once the user agrees.
    void openExternalLink(const QString &uri);
    // The text shown for an engine error.
    void showBackendError(const QString &title, PdfBackendError error, const QString &message);

Q_SIGNALS:
    // The current document is about to be replaced by another.
    void aboutToOpen();
    // A document was loaded: opened, or read again after a change on disk.
    void opened(bool reloaded);

private:
    void onFileChangedOnDisk(const QString &path, bool isDocument);
    // The save dialog, its name made a PDF's; empty when cancelled.
    QString askSavePath(const QString &initial);
    // Keep annotations or flatten them at save as; false when the user cancelled.
    bool askFlatten();
    // Before a save that would break the file's signatures: no value when the save may go on
    // as asked, else its outcome (false when cancelled, or the result of saving elsewhere).
    std::optional<bool> settleSignedSave(const QString &target);
    // Writes the document to target behind the progress box.
    bool writeDocument(const QString &target);

    Parts m_parts;
    // The file the next password is asked for.
    QString m_passwordFile;
    // A change-on-disk question is open; further changes wait for its answer.
    bool m_askingReload = false;
};
