#include "cropspec.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace cropspec {
namespace {

// Room around the content when auto-crop is not told how much.
constexpr double DefaultAutoRoomMm = 3.0;

} // namespace

std::optional<Crop> parse(const QString &text)
{
    QString spec = text.trimmed().toLower();
    Crop crop;
    if (spec == u"auto"_s) {
        crop.automatic = true;
        const double room = DefaultAutoRoomMm;
        crop.millimetres = QMarginsF(room, room, room, room);
        return crop;
    }
    if (spec.startsWith(u"auto:"_s)) {
        crop.automatic = true;
        spec = spec.mid(5);
    }
    QList<double> values;
    for (const QString &part : spec.split(u',')) {
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (!ok || value < 0 || value > 1000)
            return std::nullopt;
        values.append(value);
    }
    if (crop.automatic && values.size() != 1)
        return std::nullopt;
    switch (values.size()) {
    case 1:
        crop.millimetres = QMarginsF(values[0], values[0], values[0], values[0]);
        break;
    case 2:
        crop.millimetres = QMarginsF(values[1], values[0], values[1], values[0]);
        break;
    case 4:
        // QMarginsF is left, top, right, bottom.
        crop.millimetres = QMarginsF(values[3], values[0], values[1], values[2]);
        break;
    default:
        return std::nullopt;
    }
    return crop;
}

} // namespace cropspec
