#pragma once

#include <QList>
#include <QString>

// The pages a tool works on, as the user writes them: "all" (or nothing), "odd", "even", or a
// list of pages and ranges ("1-3,7", "5-", "-4"), numbered from 1.
namespace pagerange {

// True when text is a range this reads; message says what is wrong otherwise.
bool isValid(const QString &text, QString *message = nullptr);
// The 0-based pages of a document of pageCount pages that text names, in document order and
// each once. Pages past the end are left out; an empty list when none is left.
QList<int> pages(const QString &text, int pageCount);

} // namespace pagerange
