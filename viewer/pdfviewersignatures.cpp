#include "pdfviewersignatures.h"

#include "dialogseam.h"
#include "jobrunner.h"
#include "modernmessagebox.h"
#include "pathidentity.h"
#include "pdfannotationlayer.h"
#include "pdfannotationmodel.h"
#include "pdfdocumentactions.h"
#include "pdfdocumentmodel.h"
#include "pdfdocumentsession.h"
#include "pdfdocumentview.h"
#include "pdffileregistry.h"
#include "pdfoutlinepanel.h"
#include "pdfreadinghistory.h"
#include "pdfsignaturebar.h"
#include "pdfsignatureboxtool.h"
#include "pdfsignaturespanel.h"
#include "pdfsignaturestatus.h"
#include "pdfsigndialog.h"
#include "pdftabcontroller.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

PdfViewerSignatures::PdfViewerSignatures(const Parts &parts)
    : QObject(parts.host)
    , m_parts(parts)
    , m_bar(new PdfSignatureBar(parts.host))
    , m_panel(new PdfSignaturesPanel())
{
    m_parts.column->insertWidget(m_parts.columnIndex, m_bar);
    m_parts.outline->addPanelTab(PdfSignaturesPanel::tabIcon(), m_panel->tabText(), m_panel);
    connect(m_bar, &PdfSignatureBar::panelRequested, this, [this] {
        Q_EMIT documentViewWanted(true);
        m_parts.outline->showPanel(m_panel);
    });
    connect(m_parts.layer, &PdfAnnotationLayer::annotatingRefused, this,
            [this] { showAnnotatingRefused(false); });
    connect(m_parts.layer, &PdfAnnotationLayer::formFillingRefused, this,
            [this] { showAnnotatingRefused(true); });
    connect(m_panel, &PdfSignaturesPanel::signatureActivated, this,
            &PdfViewerSignatures::goToSignature);
    connect(m_panel, &PdfSignaturesPanel::signedVersionRequested, this,
            &PdfViewerSignatures::openSignedVersion);

    PdfSignatureStatus *status = m_parts.tab->signatureStatus();
    PdfAnnotationModel *annotations = m_parts.tab->annotations();
    connect(status, &PdfSignatureStatus::checkingStarted, this, [this, status, annotations] {
        // A signed file checked again after a save keeps its bar and its limits while the check
        // runs; another file starts without either.
        if (!pathidentity::same(status->path(), m_limitedPath)) {
            annotations->setCertificationLimits(false, false);
            m_bar->clear();
        }
        if (!m_bar->isHidden())
            m_bar->showChecking();
        m_panel->showChecking();
    });
    connect(status, &PdfSignatureStatus::signaturesFound, m_bar, &PdfSignatureBar::showChecking);
    connect(status, &PdfSignatureStatus::reportReady, this, &PdfViewerSignatures::showReport);
    connect(status, &PdfSignatureStatus::checkFailed, this,
            [this, annotations](const QString &message) {
                if (!m_bar->isHidden())
                    m_bar->showFailure(message);
                m_panel->showFailure(message);
                annotations->setCertificationLimits(false, false);
            });
    connect(status, &PdfSignatureStatus::changed, this, [this, status] {
        if (status->state() == PdfSignatureStatus::State::None) {
            m_bar->clear();
            m_panel->clear();
        }
    });

    m_box = new PdfSignatureBoxTool(m_parts.view, m_parts.pages);
    connect(m_box, &PdfSignatureBoxTool::boxDrawn, this, &PdfViewerSignatures::signOnBox);
    connect(m_box, &PdfSignatureBoxTool::cancelled, this, [this] { m_pendingSign.reset(); });
    // What was chosen belongs to the file shown when it was chosen.
    connect(m_parts.tab->model(), &PdfDocumentModel::documentPathChanged, m_box,
            &PdfSignatureBoxTool::cancel);
}

PdfViewerSignatures::~PdfViewerSignatures() = default;

void PdfViewerSignatures::cancelBox()
{
    m_box->cancel();
}

void PdfViewerSignatures::refresh()
{
    if (m_parts.tab->signatureStatus()->state() == PdfSignatureStatus::State::Ready)
        showReport();
}

void PdfViewerSignatures::showReport()
{
    const PdfSignatureStatus *status = m_parts.tab->signatureStatus();
    const PdfSignatureReport &report = status->report();
    m_limitedPath = status->path();
    m_parts.tab->annotations()->setCertificationLimits(
        report.isSigned() && !report.allowsAnnotations(),
        report.isSigned() && !report.allowsFormFilling());
    QStringList notes;
    if (report.isSigned())
        notes << PdfSignatureTexts::certificationNote(report.certificationLevel);
    if (m_parts.tab->isReadOnly())
        notes << tr("签名时的版本，只读");
    notes.removeAll(QString());
    m_bar->showReport(report, notes.join(tr(" · ")));
    m_panel->showReport(report);
}

void PdfViewerSignatures::showAnnotatingRefused(bool formField)
{
    const PdfAnnotationModel *annotations = m_parts.tab->annotations();
    const PdfAnnotationModel::Limit limit =
        formField ? annotations->formFillingLimit() : annotations->annotatingLimit();
    const QString title = formField ? tr("无法填写表单") : tr("无法添加批注");
    QString text;
    switch (limit) {
    case PdfAnnotationModel::Limit::Certification:
        text = formField ? tr("此文档的认证签名不允许更改表单。")
                         : tr("此文档的认证签名不允许添加或修改批注。");
        break;
    case PdfAnnotationModel::Limit::ReadOnly:
        text = tr("此文档以只读方式打开。");
        break;
    default:
        text = formField ? tr("此 PDF 的权限设置不允许填写表单。")
                         : tr("此 PDF 的权限设置不允许添加或修改批注。");
        break;
    }
    ModernMessageBox::showWarning(m_parts.host, title, text, QString());
}

void PdfViewerSignatures::goToSignature(int index)
{
    const PdfSignatureStatus *status = m_parts.tab->signatureStatus();
    const PdfSignatureInfo info = status->report().signatures.value(index);
    if (info.pageIndex < 0)
        return;
    const int row = m_parts.tab->rowOfSourcePage(status->path(), info.pageIndex);
    if (row < 0)
        return;
    Q_EMIT documentViewWanted(false);
    m_parts.history->jumpTo(row);
    if (!info.rect.isEmpty())
        m_parts.view->revealPageBox(row, info.rect);
}

void PdfViewerSignatures::openSignedVersion(qint64 signedLength)
{
    const QString path = m_parts.tab->signatureStatus()->path();
    const QString password = m_parts.tab->model()->documentPassword();
    if (path.isEmpty())
        return;
    struct Extract
    {
        bool ok = false;
        QString copy;
        QString message;
    };
    auto extract = std::make_shared<Extract>();
    const QFuture<void> extracted = jobs::run(jobs::Lane::Writes, [extract, path, signedLength] {
        extract->ok =
            PdfSignatures::extractRevision(path, signedLength, &extract->copy, &extract->message);
    });
    jobs::whenDone(extracted, this, [this, extract, password] {
        if (!extract->ok) {
            ModernMessageBox::showWarning(m_parts.host, tr("无法打开签名时的版本"),
                                          tr("无法从文件中取出签名时的版本。"),
                                          tr("技术信息：%1").arg(extract->message));
            return;
        }
        Q_EMIT readOnlyCopyRequested(extract->copy, password);
    });
}

void PdfViewerSignatures::sign()
{
    const PdfDocumentModel *model = m_parts.tab->model();
    if (model->pageCount() == 0 || m_parts.tab->isSaving() || m_box->isActive())
        return;
    if (model->documentPath().isEmpty() || model->isModified()) {
        const int answer = ModernMessageBox::confirm(
            m_parts.host, tr("签名"), tr("签名前需要先保存修改。是否现在保存？"),
            tr("签名针对文件中已保存的内容。"), tr("保存"), tr("取消"));
        if (answer != ModernMessageBox::Confirmed || !m_parts.actions->save() ||
            model->isModified())
            return;
    }
    QList<PdfSignatureInfo> emptyFields;
    const PdfSignatureStatus *status = m_parts.tab->signatureStatus();
    if (status->state() == PdfSignatureStatus::State::Ready) {
        for (const PdfSignatureInfo &info : status->report().signatures) {
            if (info.verdict == PdfSignatureVerdict::Unsigned)
                emptyFields.append(info);
        }
    }
    const std::optional<PdfSignDialog::Choice> choice =
        PdfSignDialog::ask(m_parts.host, emptyFields);
    if (!choice)
        return;
    if (choice->placement != PdfSignDialog::Placement::DrawBox) {
        signInto(choice->options);
        return;
    }
    m_pendingSign = std::make_unique<PdfSignOptions>(choice->options);
    Q_EMIT documentViewWanted(false);
    m_box->start();
}

void PdfViewerSignatures::signOnBox(int row, const QRectF &rect)
{
    std::unique_ptr<PdfSignOptions> options = std::move(m_pendingSign);
    const PdfDocumentModel *model = m_parts.tab->model();
    const std::optional<PdfPageEntry> entry = model->pageAt(row);
    if (!options || !entry)
        return;
    if (model->isModified() || !pathidentity::same(entry->sourcePath, model->documentPath())) {
        ModernMessageBox::showWarning(m_parts.host, tr("签名失败"),
                                      tr("文档在签名前又被修改了，请保存后再签名。"), QString());
        return;
    }
    options->pageIndex = entry->sourcePageIndex;
    options->rect = rect;
    signInto(*options);
}

void PdfViewerSignatures::signInto(const PdfSignOptions &options)
{
    const QString input = m_parts.tab->model()->documentPath();
    QString target =
        DialogSeam::getSaveFileName(m_parts.host, tr("保存签名后的 PDF"),
                                    PdfSignatures::signedName(input), tr("PDF 文件 (*.pdf)"));
    if (target.isEmpty())
        return;
    if (QFileInfo(target).suffix().isEmpty())
        target += u".pdf"_s;
    target = QFileInfo(target).absoluteFilePath();
    PdfDocumentSession *session = m_parts.tab->session();
    PdfFileRegistry *registry = session->registry();
    bool replace = false;
    if (QFileInfo::exists(target)) {
        if (!registry->sessionsUsing(target, session).isEmpty()) {
            ModernMessageBox::showWarning(
                m_parts.host, tr("签名失败"),
                tr("“%1”已在另一个标签页中打开，请另选文件名。").arg(QFileInfo(target).fileName()),
                QDir::toNativeSeparators(target));
            return;
        }
        if (ModernMessageBox::confirm(
                m_parts.host, tr("保存签名后的 PDF"),
                tr("“%1”已存在，要替换它吗？").arg(QFileInfo(target).fileName()),
                QDir::toNativeSeparators(target), tr("替换"), tr("取消"),
                MessageBoxOptions::Warning) != ModernMessageBox::Confirmed)
            return;
        replace = true;
    }

    struct SignJob
    {
        bool ok = false;
        QString written;
        PdfBackendError error = PdfBackendError::NoError;
        QString message;
    };
    auto job = std::make_shared<SignJob>();
    const QString password = m_parts.tab->model()->documentPassword();
    registry->beginWrite(target);
    QFuture<void> signing =
        jobs::run(jobs::Lane::Writes, [job, input, password, options, target, replace] {
            job->ok = PdfSignatures::sign(input, password, options, target, replace, &job->written,
                                          &job->error, &job->message);
        });

    MessageBoxOptions progress;
    progress.kind = MessageBoxOptions::Question;
    progress.title = tr("正在签名");
    progress.message = options.timestampUrl.isEmpty() ? tr("正在签名并写入文件。")
                                                      : tr("正在签名并向时间戳服务器请求时间戳。");
    progress.details = tr("完成前请不要关闭程序。");
    ModernMessageBox::waitFor(signing, progress, m_parts.host, u"pdfSignProgressBox"_s);
    signing.waitForFinished();
    registry->endWrite(target);

    if (!job->ok) {
        const QString detail = job->message.trimmed();
        ModernMessageBox::showWarning(
            m_parts.host, tr("签名失败"), tr("文档未能签名，文件没有写入。"),
            detail.isEmpty() ? QString() : tr("技术信息：%1").arg(detail));
        return;
    }
    for (PdfDocumentSession *other : registry->sessions())
        other->noteWritten(job->written);
    // The tab shows the signed file, so that its bar tells of the new signature.
    m_parts.actions->open(job->written, QString());
}
