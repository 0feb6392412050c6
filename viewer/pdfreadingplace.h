#pragma once

#include "pdfviewmode.h"

#include <optional>

class PdfDocumentModel;
class PdfDocumentView;

// Reopening a document shows it as it was left: page, zoom (or fit) and view.
namespace readingplace {

// Stores where the view stands in the model's document, if there is one.
void remember(const PdfDocumentModel &model, const PdfDocumentView &view, PdfViewMode mode);
// Shows the document the model just opened where it was left, when it was read before; the view
// mode it was left in is the caller's to show.
std::optional<PdfViewMode> restore(const PdfDocumentModel &model, PdfDocumentView &view);

} // namespace readingplace
