#include "pdfdocumentactions.h"

#include "dialogseam.h"
#include "failuretext.h"
#include "jobrunner.h"
#include "modernmessagebox.h"
#include "pathidentity.h"
#include "pdfannotationmodel.h"
#include "pdfdocumentmodel.h"
#include "pdfdocumentsession.h"
#include "pdfdocumentview.h"
#include "pdfextractsplitwriter.h"
#include "pdfpagenumberdialog.h"
#include "pdfprintjob.h"
#include "pdfpropertiesdialog.h"
#include "pdfsignaturestatus.h"
#include "pdfsignaturetexts.h"
#include "pdftabcontroller.h"
#include "pdfundomanager.h"
#include "revealinfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

PdfDocumentActions::PdfDocumentActions(const Parts &parts)
    : QObject(parts.host)
    , m_parts(parts)
{
    PdfDocumentSession *session = m_parts.tab->session();
    session->setPasswordProvider(
        [this](PdfDocumentSession::PasswordPrompt prompt) -> std::optional<QString> {
            // Named, since a start that reopens several documents asks for each in turn.
            const QString name = QFileInfo(m_passwordFile).fileName();
            QString text;
            switch (prompt) {
            case PdfDocumentSession::PasswordPrompt::WrongPassword:
                text = tr("密码错误，请重新输入“%1”的密码：").arg(name);
                break;
            case PdfDocumentSession::PasswordPrompt::InsertedEncrypted:
                text = tr("插入的 PDF“%1”已加密，请输入密码：").arg(name);
                break;
            case PdfDocumentSession::PasswordPrompt::Encrypted:
                text = tr("“%1”已加密，请输入密码：").arg(name);
                break;
            }
            bool ok = false;
            const QString answer = DialogSeam::getText(m_parts.host, tr("需要密码"), text,
                                                       QLineEdit::Password, QString(), &ok);
            if (!ok)
                return std::nullopt;
            return answer;
        });
    connect(session, &PdfDocumentSession::fileChangedOnDisk, this,
            &PdfDocumentActions::onFileChangedOnDisk);
}

bool PdfDocumentActions::open(const QString &path, const QString &password)
{
    if (path.isEmpty())
        return false;
    if (m_parts.tab->model()->isModified() && !confirmClose())
        return false;
    Q_EMIT aboutToOpen();

    PdfDocumentSession::Failure failure;
    m_passwordFile = path;
    switch (m_parts.tab->session()->open(path, password, &failure)) {
    case PdfDocumentSession::Result::Cancelled:
        // The previous document stays; its renders were dropped, so ask again.
        m_parts.view->refreshRenders();
        return false;
    case PdfDocumentSession::Result::Failed:
        m_parts.view->refreshRenders();
        showBackendError(tr("无法打开 PDF"), failure.error, failure.message);
        return false;
    case PdfDocumentSession::Result::Done:
        break;
    }
    Q_EMIT opened(false);
    return true;
}

void PdfDocumentActions::insertFiles(const QStringList &files, int beforeRow)
{
    int row = std::clamp(beforeRow, 0, m_parts.tab->model()->pageCount());
    for (const QString &file : files) {
        PdfDocumentSession::Failure failure;
        int added = 0;
        m_passwordFile = file;
        const auto result = m_parts.tab->session()->insertFile(file, row, &added, &failure);
        if (result == PdfDocumentSession::Result::Failed)
            showBackendError(tr("插入 PDF 失败"), failure.error, failure.message);
        else if (result == PdfDocumentSession::Result::Done)
            row += added;
    }
}

void PdfDocumentActions::chooseAndInsert(int beforeRow)
{
    const QString path = m_parts.tab->model()->documentPath();
    const QStringList files = DialogSeam::getOpenFileNames(
        m_parts.host, tr("插入 PDF"), path.isEmpty() ? QString() : QFileInfo(path).absolutePath(),
        tr("PDF 文件 (*.pdf)"));
    if (!files.isEmpty())
        insertFiles(files, beforeRow);
}

void PdfDocumentActions::showInsertMenu(int beforeRow, const QPoint &globalPosition)
{
    QMenu menu(m_parts.host);
    QAction *insertPdf = menu.addAction(tr("插入 PDF"));
    menu.addSeparator();
    QAction *insertBlank = menu.addAction(tr("在后面插入空白页"));
    QAction *chosen = menu.exec(globalPosition);
    if (chosen == insertPdf)
        chooseAndInsert(beforeRow);
    else if (chosen == insertBlank)
        m_parts.tab->insertBlankPage(beforeRow);
}

bool PdfDocumentActions::confirmClose()
{
    if (!m_parts.tab->model()->isModified())
        return true;
    const int answer = ModernMessageBox::confirmWithDiscard(
        m_parts.host, tr("保存修改"), tr("“%1”已修改，是否保存？").arg(m_parts.tab->documentName()),
        QString(), tr("保存"), tr("不保存"), tr("取消"), MessageBoxOptions::Warning);
    switch (answer) {
    case ModernMessageBox::Confirmed:
        return save();
    case ModernMessageBox::Discarded:
        return true;
    default:
        return false;
    }
}

bool PdfDocumentActions::save()
{
    const PdfDocumentModel *model = m_parts.tab->model();
    if (model->pageCount() == 0)
        return false;
    if (model->documentPath().isEmpty() || m_parts.tab->isReadOnly())
        return saveAsWithDialog();
    return saveAs(model->documentPath());
}

QString PdfDocumentActions::askSavePath(const QString &initial)
{
    QString answer = DialogSeam::getSaveFileName(m_parts.host, tr("将 PDF 保存为"), initial,
                                                 tr("PDF 文件 (*.pdf)"));
    if (answer.isEmpty())
        return QString();
    if (QFileInfo(answer).suffix().isEmpty()) {
        answer += u".pdf"_s;
        // The dialog only asked about the name as typed: replacing "name.pdf" needs its own yes.
        if (QFileInfo::exists(answer) &&
            ModernMessageBox::confirm(
                m_parts.host, tr("将 PDF 保存为"),
                tr("“%1”已存在，要替换它吗？").arg(QFileInfo(answer).fileName()), QString(),
                tr("替换"), tr("取消"), MessageBoxOptions::Warning) != ModernMessageBox::Confirmed)
            return QString();
    }
    return answer;
}

bool PdfDocumentActions::saveAsWithDialog()
{
    const QString path = m_parts.tab->model()->documentPath();
    const QString answer =
        askSavePath(path.isEmpty() ? QDir::home().filePath(tr("未命名.pdf")) : path);
    if (answer.isEmpty() || !askFlatten())
        return false;
    return saveAs(answer);
}

bool PdfDocumentActions::askFlatten()
{
    if (m_parts.tab->annotations()->isEmpty())
        return true;
    const int answer = ModernMessageBox::confirmWithDiscard(
        m_parts.host, tr("将 PDF 保存为"),
        tr("批注和表单要保留为可编辑的批注，还是扁平化到页面中？"),
        tr("扁平化后，其他阅读器也无法再编辑或删除它们。"), tr("保留批注"), tr("扁平化"),
        tr("取消"));
    if (answer == ModernMessageBox::Cancelled)
        return false;
    m_parts.tab->session()->setFlattenNextSave(answer == ModernMessageBox::Discarded);
    return true;
}

bool PdfDocumentActions::saveAs(const QString &path)
{
    PdfDocumentSession *session = m_parts.tab->session();
    if (path.isEmpty() || m_parts.tab->model()->pageCount() == 0 || session->isSaving())
        return false;

    const QString target = QFileInfo(path).absoluteFilePath();
    if (m_parts.tab->isReadOnly() &&
        pathidentity::same(target, m_parts.tab->model()->documentPath())) {
        ModernMessageBox::showWarning(m_parts.host, tr("保存 PDF 失败"),
                                      tr("此文档以只读方式打开，请另存为新文件。"), QString());
        return false;
    }
    if (const std::optional<bool> settled = settleSignedSave(target)) {
        // Cancelled, or written elsewhere: the next save asks its own questions again.
        session->setFlattenNextSave(false);
        return *settled;
    }
    return writeDocument(target);
}

std::optional<bool> PdfDocumentActions::settleSignedSave(const QString &target)
{
    const PdfSignatureStatus *status = m_parts.tab->signatureStatus();
    PdfWriteOptions options = m_parts.tab->session()->writeOptions();
    options.flattenAnnotations = m_parts.tab->session()->flattenNextSave();
    const int changes = status->saveChanges(m_parts.tab->model()->sourcePages(), options);
    if (changes == PdfSignatureStatus::KeepsSignatures)
        return std::nullopt;
    const QString detail = PdfSignatureTexts::saveChangeList(changes);
    const QString original = status->path();
    if (!pathidentity::same(target, original)) {
        // The original and its signatures stay; only the copy's signatures break.
        const int answer = ModernMessageBox::confirm(
            m_parts.host, tr("保存已签名的文档"),
            tr("此文档已签名；新文件中的签名将失效，原文件及其签名保持不变。"), detail,
            tr("仍然保存"), tr("取消"), MessageBoxOptions::Warning);
        if (answer == ModernMessageBox::Confirmed)
            return std::nullopt;
        return false;
    }
    const int answer = ModernMessageBox::confirmWithDiscard(
        m_parts.host, tr("保存已签名的文档"), tr("此文档已签名；保存将使签名失效。"), detail,
        tr("另存为新文件"), tr("仍然保存"), tr("取消"), MessageBoxOptions::Warning);
    if (answer == ModernMessageBox::Discarded)
        return std::nullopt;
    if (answer != ModernMessageBox::Confirmed)
        return false;
    const QFileInfo info(original);
    const QString edited = info.dir().filePath(u"%1-edited.pdf"_s.arg(info.completeBaseName()));
    const QString chosen = askSavePath(edited);
    if (chosen.isEmpty())
        return false;
    return writeDocument(QFileInfo(chosen).absoluteFilePath());
}

bool PdfDocumentActions::writeDocument(const QString &target)
{
    PdfDocumentSession *session = m_parts.tab->session();
    // Another tab shows this file with unsaved changes: it would load the new file instead.
    const QStringList replaced = session->modifiedTabsReplacedBy(target);
    if (!replaced.isEmpty()) {
        const int answer = ModernMessageBox::confirm(
            m_parts.host, tr("替换文件"),
            tr("“%1”已在另一个标签页中打开，且有未保存的修改。替换后该标签页将关闭，"
               "其未保存的修改将丢失。是否替换？")
                .arg(QFileInfo(target).fileName()),
            QDir::toNativeSeparators(target), tr("替换"), tr("取消"), MessageBoxOptions::Warning);
        if (answer != ModernMessageBox::Confirmed)
            return false;
    }

    PdfDocumentSession::Failure failure;
    if (!session->beginSave(target, &failure)) {
        if (failure.error != PdfBackendError::NoError)
            showBackendError(tr("保存 PDF 失败"), failure.error, failure.message);
        return false;
    }

    MessageBoxOptions options;
    options.kind = MessageBoxOptions::Question;
    options.title = tr("正在保存 PDF");
    options.message = tr("正在写入文件，大文件可能需要一些时间。");
    options.details = tr("保存完成前请不要关闭程序。");
    ModernMessageBox::waitFor(session->writing(), options, m_parts.host, u"pdfSaveProgressBox"_s);

    const int scroll = m_parts.view->verticalScrollBar()->value();
    if (!session->endSave(&failure)) {
        showBackendError(tr("保存 PDF 失败"), failure.error, failure.message);
        return false;
    }
    m_parts.view->verticalScrollBar()->setValue(scroll);
    return true;
}

void PdfDocumentActions::onFileChangedOnDisk(const QString &path, bool isDocument)
{
    PdfDocumentSession *session = m_parts.tab->session();
    if (!isDocument) {
        // An inserted file: its pages are drawn and saved as the file now is.
        session->keepAfterExternalChange(path);
        return;
    }
    if (m_askingReload || session->isSaving())
        return;
    m_askingReload = true;
    const QString name = QFileInfo(path).fileName();
    const QString text =
        m_parts.tab->model()->isModified()
            ? tr("“%1”已被其他程序修改。重新载入将丢弃当前未保存的修改。是否重新载入？").arg(name)
            : tr("“%1”已被其他程序修改。是否重新载入？").arg(name);
    const int answer = ModernMessageBox::confirm(m_parts.host, tr("文件已更改"), text,
                                                 QDir::toNativeSeparators(path), tr("重新载入"),
                                                 tr("保留当前内容"), MessageBoxOptions::Warning);
    m_askingReload = false;
    if (answer != ModernMessageBox::Confirmed) {
        session->keepAfterExternalChange(path);
        return;
    }
    PdfDocumentSession::Failure failure;
    m_passwordFile = m_parts.tab->model()->documentPath();
    const auto result = session->reload(&failure);
    if (result == PdfDocumentSession::Result::Done) {
        Q_EMIT opened(true);
        return;
    }
    // Nothing was loaded: keep what the tab shows, drawn from the file as it now is.
    session->keepAfterExternalChange(path);
    if (result == PdfDocumentSession::Result::Failed)
        showBackendError(tr("无法打开 PDF"), failure.error, failure.message);
}

void PdfDocumentActions::removePages(const QList<PdfPageId> &ids)
{
    if (!m_parts.tab->removePages(ids))
        ModernMessageBox::showInformation(m_parts.host, tr("无法删除页面"),
                                          tr("文档至少要保留一页，不能删除全部页面。"));
}

void PdfDocumentActions::addPageNumbersWithDialog()
{
    const PdfDocumentModel *model = m_parts.tab->model();
    if (model->pageCount() == 0 || m_parts.tab->isSaving())
        return;
    const std::optional<PdfPageEntry> first = model->pageAt(0);
    const std::optional<PdfPageNumbering> chosen =
        PdfPageNumberDialog::ask(m_parts.host, first ? first->numbering : PdfPageNumbering());
    if (chosen)
        m_parts.tab->setPageNumbering(*chosen);
}

void PdfDocumentActions::extractPages(bool combineIntoOne, const QString &outputDirectory)
{
    PdfExtractSplitWriter::extract(m_parts.host, m_parts.tab->model(), combineIntoOne,
                                   outputDirectory, m_parts.tab->filesInUse(),
                                   m_parts.tab->session()->writeOptions());
}

void PdfDocumentActions::splitDocument(bool everyPage, const QList<int> &beforeRows,
                                       const QString &outputDirectory)
{
    PdfExtractSplitWriter::split(m_parts.host, m_parts.tab->model(), everyPage, beforeRows,
                                 outputDirectory, m_parts.tab->filesInUse(),
                                 m_parts.tab->session()->writeOptions());
}

void PdfDocumentActions::print()
{
    PdfPrintJob::print(m_parts.tab->model(), m_parts.host);
}

void PdfDocumentActions::revealInFolder()
{
    const QString path = m_parts.tab->model()->documentPath();
    if (!path.isEmpty())
        RevealInFolder::reveal(path);
}

void PdfDocumentActions::showProperties()
{
    const PdfDocumentModel *model = m_parts.tab->model();
    if (model->pageCount() == 0 || m_parts.host->findChild<PdfPropertiesDialog *>())
        return;
    auto *dialog = new PdfPropertiesDialog(m_parts.host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QList<QSizeF> sizes;
    for (const PdfPageEntry &entry : model->pages())
        sizes.append(entry.rotation % 180 ? entry.pageSize.transposed() : entry.pageSize);
    const QString path = model->documentPath();
    const QString password = model->documentPassword();
    const std::optional<PdfDocumentMetadata> pending = model->metadataEdits();
    // The fields stay closed until the file's values are in: the tab's pending ones, if any,
    // else the file's own.
    auto shown = std::make_shared<PdfDocumentMetadata>(pending.value_or(PdfDocumentMetadata()));
    dialog->setDocument(path, sizes, *shown);
    dialog->followSignatures(m_parts.tab->signatureStatus());

    QPointer<PdfPropertiesDialog> guard(dialog);
    connect(dialog, &QDialog::accepted, this, [this, guard, shown] {
        if (guard && !m_parts.tab->isSaving())
            m_parts.tab->undoManager()->setDocumentMetadata(*shown, guard->metadata());
    });
    if (path.isEmpty()) {
        dialog->setReadError(tr("文档尚未保存。"));
    } else {
        auto properties = std::make_shared<PdfDocumentProperties>();
        auto failure = std::make_shared<QString>();
        const QFuture<void> read =
            jobs::run(jobs::Lane::Reads, [path, password, properties, failure] {
                if (!PdfEditorBackend::readProperties(path, password, properties.get(), nullptr,
                                                      failure.get()) &&
                    failure->isEmpty())
                    *failure = tr("文件无法读取。");
            });
        jobs::whenDone(read, dialog, [guard, properties, failure, shown, pending, path, sizes] {
            if (!guard)
                return;
            if (!failure->isEmpty()) {
                guard->setReadError(*failure);
                return;
            }
            if (!pending) {
                *shown = properties->metadata;
                guard->setDocument(path, sizes, *shown);
            }
            guard->setProperties(*properties);
        });
    }
    dialog->open();
}

void PdfDocumentActions::openExternalLink(const QString &uri)
{
    const QUrl url(uri, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Files and scripts named by a document are not started from here.
    const bool web =
        scheme == u"http"_s || scheme == u"https"_s || scheme == u"mailto"_s || scheme == u"ftp"_s;
    if (!url.isValid() || !web) {
        ModernMessageBox::showWarning(m_parts.host, tr("无法打开链接"),
                                      tr("出于安全考虑，只能打开网页和邮件链接。"), uri);
        return;
    }
    const int answer = ModernMessageBox::confirm(m_parts.host, tr("打开链接"),
                                                 tr("此链接指向文档以外的地址，是否打开？"), uri,
                                                 tr("打开"), tr("取消"));
    if (answer == ModernMessageBox::Confirmed && !QDesktopServices::openUrl(url)) {
        ModernMessageBox::showWarning(m_parts.host, tr("无法打开链接"),
                                      tr("系统没有可以打开此链接的程序。"), uri);
    }
}

void PdfDocumentActions::showBackendError(const QString &title, PdfBackendError error,
                                          const QString &message)
{
    // The engine's words are technical and untranslated: labelled as such, under our sentence.
    const QString detail = message.trimmed();
    ModernMessageBox::showWarning(m_parts.host, title, failureText(error),
                                  detail.isEmpty() ? QString() : tr("技术信息：%1").arg(detail));
}
