#pragma once

#include "taskrequest.h"

#include <QMarginsF>
#include <QSizeF>

class JobContext;
class QImage;

// Crop: each chosen page's /CropBox is set to what is kept (its content untouched, so a later
// crop can give the margins back), by margins or by the content's bounds found on a rendering of
// the page (near-white specks ignored). Pages a crop would leave nearly empty stay as they were.
namespace croptool {

bool crop(const TaskRequest &request, JobContext &job);

// The margins (points, as the page shows itself) around the ink of image, a rendering of a page
// shown at size, less room on every side; none for a blank page.
std::optional<QMarginsF> contentMargins(const QImage &image, const QSizeF &size, double room);

} // namespace croptool
