#include "batchoptionspanel.h"

#include "iconbutton.h"
#include "kitstyle.h"
#include "outputlocationchoice.h"
#include "pagerange.h"
#include "passwordinput.h"
#include "theme.h"

#include <QLineEdit>

BatchOptionsPanel::BatchOptionsPanel(const QString &title, const QString &startText,
                                     Location location, QWidget *parent)
    : ToolOptionsPanel(title, startText, location, parent)
{
    connect(startButton(), &QPushButton::clicked, this, &BatchOptionsPanel::startClicked);
}

void BatchOptionsPanel::updateStartButton()
{
    const QString blocker = startBlocker();
    startButton()->setEnabled(blocker.isEmpty());
    startButton()->setToolTip(blocker);
}

QLineEdit *BatchOptionsPanel::addTextField(const QString &objectName, const QString &placeholder)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setClearButtonEnabled(true);
    field->setFont(KitStyle::font(KitStyle::Regular14, font()));
    field->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; "
                       "border-radius: 8px; min-height: 36px; padding: 0 10px; font-size: 14px; }"
                       "QLineEdit:focus { border-color: %4; }")
            .arg(Theme::textPrimary, Theme::surface, Theme::borderStrong, Theme::accent));
    connect(field, &QLineEdit::textChanged, this, &BatchOptionsPanel::updateStartButton);
    addControl(field);
    return field;
}

QLineEdit *BatchOptionsPanel::addPageRangeField()
{
    addSection(tr("页面范围"));
    m_pageRange =
        addTextField(QStringLiteral("pageRangeEdit"), tr("全部页面；或 odd、even、1-3,7"));
    return m_pageRange;
}

QString BatchOptionsPanel::pageRangeBlocker() const
{
    QString wrong;
    if (!m_pageRange || pagerange::isValid(m_pageRange->text(), &wrong))
        return QString();
    return tr("页面范围无效：%1").arg(wrong);
}

QVariantMap BatchOptionsPanel::pageRangeOptions() const
{
    if (!m_pageRange || m_pageRange->text().trimmed().isEmpty())
        return {};
    return {{TaskOption::PageRange, m_pageRange->text().trimmed()}};
}

PasswordInput *BatchOptionsPanel::addPasswordField(const QString &heading,
                                                   const QString &objectName,
                                                   const QString &errorName, QLabel **error)
{
    addSection(heading);
    auto *field = new PasswordInput(this);
    field->setObjectName(objectName);
    field->setFixedHeight(48);
    addControl(field);
    *error = addErrorLabel(errorName);
    connect(field->lineEdit(), &QLineEdit::textChanged, this,
            &BatchOptionsPanel::updateStartButton);
    return field;
}

QVariantMap BatchOptionsPanel::passwordOptions(const PasswordInput *password) const
{
    return {
        {TaskOption::Password, password->lineEdit()->text()},
        {TaskOption::SaveOption, int(saveMode())},
    };
}

TaskRequest BatchOptionsPanel::buildRequest() const
{
    TaskRequest request;
    request.options = options();
    location()->resolve(request);
    return request;
}
