#include "pagelayoutoptionspanels.h"

#include "cropspec.h"
#include "moderncombobox.h"
#include "moreoption.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

NUpOptionsPanel::NUpOptionsPanel(QWidget *parent)
    : BatchOptionsPanel(tr("多页合一"), tr("开始"), Location::WithSourceFolder, parent)
{
    setObjectName(u"nUpOptionsPanel"_s);
    addDescription(tr("把几页缩小排在一张纸上，写入新文件，原文件不变"), u"nUpDescription"_s);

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
    addDescription(tr("每面排两页，双面打印后对折装订，即按顺序阅读；页数不是 4 "
                      "的倍数时在末尾补空白页"),
                   u"bookletDescription"_s);
    addPageRangeField();
    updateStartButton();
}

CropOptionsPanel::CropOptionsPanel(QWidget *parent)
    : BatchOptionsPanel(tr("裁剪页面"), tr("开始"), Location::WithSourceFolder, parent)
{
    setObjectName(u"cropOptionsPanel"_s);
    addDescription(tr("只改变页面显示的范围，内容保留在文件中，可以再恢复"), u"cropDescription"_s);
    addSection(tr("裁剪方式"));
    m_mode = addOptionCombo(u"cropModeComboBox"_s,
                            {{tr("自动裁掉空白页边"), 0}, {tr("按页边距裁剪"), 1}});
    addSection(tr("页边距（毫米）"));
    m_margins = addTextField(u"cropMarginsEdit"_s, tr("10，或 上,右,下,左"));
    m_margins->setText(u"3"_s);
    addPageRangeField();
    updateStartButton();
}

QString CropOptionsPanel::crop() const
{
    const QString margins = m_margins->text().trimmed();
    if (optionValue(m_mode) == 0)
        return margins.isEmpty() ? u"auto"_s : u"auto:"_s + margins;
    return margins;
}

QString CropOptionsPanel::startBlocker() const
{
    if (!cropspec::parse(crop()))
        return optionValue(m_mode) == 0 ? tr("自动裁剪时请填写一个页边距")
                                        : tr("页边距应为 1、2 或 4 个数");
    return pageRangeBlocker();
}

QVariantMap CropOptionsPanel::options() const
{
    QVariantMap result = pageRangeOptions();
    result.insert(TaskOption::Crop, crop());
    return result;
}
