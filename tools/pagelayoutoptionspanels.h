#pragma once

#include "batchoptionspanel.h"

class ModernComboBox;
class MoreOption;

// Several pages a sheet: how many, in which order, framed or not, and which pages.
class NUpOptionsPanel : public BatchOptionsPanel
{
    Q_OBJECT

public:
    explicit NUpOptionsPanel(QWidget *parent = nullptr);
    QString startBlocker() const override { return pageRangeBlocker(); }

protected:
    QVariantMap options() const override;

private:
    ModernComboBox *m_perSheet = nullptr;
    ModernComboBox *m_order = nullptr;
    MoreOption *m_borders = nullptr;
};

// A booklet for saddle stitching, of all the pages or some.
class BookletOptionsPanel : public BatchOptionsPanel
{
    Q_OBJECT

public:
    explicit BookletOptionsPanel(QWidget *parent = nullptr);
    QString startBlocker() const override { return pageRangeBlocker(); }

protected:
    QVariantMap options() const override { return pageRangeOptions(); }
};

// Cropping: to the content's bounds, or by margins in millimetres, of all the pages or some.
class CropOptionsPanel : public BatchOptionsPanel
{
    Q_OBJECT

public:
    explicit CropOptionsPanel(QWidget *parent = nullptr);
    QString startBlocker() const override;

protected:
    QVariantMap options() const override;

private:
    QString crop() const;

    ModernComboBox *m_mode = nullptr;
    QLineEdit *m_margins = nullptr;
};
