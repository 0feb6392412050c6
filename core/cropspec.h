#pragma once

#include <QMarginsF>
#include <QString>

#include <optional>

// How a crop is asked for: "auto" (the content's bounds, with a little room), or margins in
// millimetres cut from every side ("10"), from top and bottom, then left and right ("10,5"), or
// from each side in turn, top, right, bottom, left ("10,5,10,5"), as the page is shown. "auto:5"
// leaves 5 mm around the content.
namespace cropspec {

struct Crop
{
    bool automatic = false;
    QMarginsF millimetres; // auto: the room left around the content on every side
};

// No value for text this cannot read.
std::optional<Crop> parse(const QString &text);

} // namespace cropspec
