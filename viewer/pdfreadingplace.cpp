#include "pdfreadingplace.h"

#include "pdfdocumentmodel.h"
#include "pdfdocumentview.h"
#include "readingplacestore.h"

#include <algorithm>

namespace readingplace {

void remember(const PdfDocumentModel &model, const PdfDocumentView &view, PdfViewMode mode)
{
    if (model.documentPath().isEmpty() || model.pageCount() == 0)
        return;
    ReadingPlaceStore::Place place;
    place.page = std::max(view.currentPage(), 0);
    place.zoom = view.zoomFactor();
    place.fitMode = int(view.fitMode());
    place.viewMode = int(mode);
    place.layout = int(view.pageLayout());
    place.viewRotation = view.viewRotation();
    ReadingPlaceStore::instance().remember(model.documentPath(), place);
}

std::optional<PdfViewMode> restore(const PdfDocumentModel &model, PdfDocumentView &view)
{
    const std::optional<ReadingPlaceStore::Place> place =
        ReadingPlaceStore::instance().place(model.documentPath());
    if (model.pageCount() == 0)
        return std::nullopt;
    // A turn of the view belongs to the document it was made for.
    if (!place) {
        view.setViewRotation(0);
        return std::nullopt;
    }
    // The file may have fewer pages now.
    const int page = std::min(place->page, model.pageCount() - 1);
    view.setPageLayout(PdfPageLayout(place->layout));
    view.setViewRotation(place->viewRotation);
    view.goToPage(page);
    switch (PdfFitMode(place->fitMode)) {
    case PdfFitMode::FitWidth:
        view.fitWidth();
        break;
    case PdfFitMode::FitPage:
        view.fitPage();
        break;
    case PdfFitMode::NoFit:
        view.setZoomFactor(place->zoom);
        break;
    }
    view.goToPage(page);
    return PdfViewMode(place->viewMode);
}

} // namespace readingplace
