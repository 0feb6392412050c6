#include "pagelayoutoptionspanels.h"

#include "kitstyle.h"
#include "moderncombobox.h"
#include "moreoption.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QLabel *description(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(u"pageLayoutDescription"_s);
    label->setWordWrap(true);
    label->setFont(KitStyle::font(KitStyle::Regular14, parent->font()));
    label->setStyleSheet(KitStyle::plainLabelStyle());
    return label;
}

} // namespace

NUpOptionsPanel::NUpOptionsPanel(QWidget *parent)
    : BatchOptionsPanel(tr("多页合一"), tr("开始"), Location::WithSourceFolder, parent)
{
    setObjectName(u"nUpOptionsPanel"_s);
    addSpacing(10);
    addControl(description(tr("把几页缩小排在一张纸上，写入新文件，原文件不变"), this));

    addSection(tr("每张纸的页数"));
    m_perSheet =
        addOptionCombo(u"pagesPerSheetComboBox"_s,
                       {{tr("2 页"), 2}, {tr("4 页"), 4}, {tr("6 页"), 6}, {tr("9 页"), 9}});
    addSection(tr("页面顺序"));
    m_order = addOptionCombo(u"pageOrderComboBox"_s, {{tr("先横后竖"), int(PageOrder::AcrossFirst)},
                                                      {tr("先竖后横"), int(PageOrder::DownFirst)}});

    addSection(tr("更多选项"));
    m_borders = new MoreOption(this);
    m_borders->setObjectName(u"bordersOption"_s);
    m_borders->setText(tr("边框"));
    m_borders->setDescription(tr("在每一页周围画一条细线"));
    m_borders->setMinimumHeight(80);
    addControl(m_borders);

    addPageRangeField();
    updateStartButton();
}

QVariantMap NUpOptionsPanel::options() const
{
    QVariantMap result = pageRangeOptions();
    result.insert(TaskOption::PagesPerSheet, optionValue(m_perSheet));
    result.insert(TaskOption::PageOrder, optionValue(m_order));
    result.insert(TaskOption::Borders, m_borders->checkBox()->isChecked());
    return result;
}

BookletOptionsPanel::BookletOptionsPanel(QWidget *parent)
    : BatchOptionsPanel(tr("小册子"), tr("开始"), Location::WithSourceFolder, parent)
{
    setObjectName(u"bookletOptionsPanel"_s);
    addSpacing(10);
    addControl(description(tr("每面排两页，双面打印后对折装订，即按顺序阅读；页数不是 4 "
                              "的倍数时在末尾补空白页"),
                           this));
    addPageRangeField();
    updateStartButton();
}
