#include "pagerange.h"

#include <QStringList>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace pagerange {
namespace {

struct Span
{
    int first = 1; // 1-based, inclusive
    int last = std::numeric_limits<int>::max();
    int step = 1;
};

bool parse(const QString &text, QList<Span> *spans, QString *message)
{
    const QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty() || trimmed == u"all"_s) {
        spans->append(Span());
        return true;
    }
    if (trimmed == u"odd"_s || trimmed == u"even"_s) {
        spans->append(Span{trimmed == u"odd"_s ? 1 : 2, std::numeric_limits<int>::max(), 2});
        return true;
    }
    const auto number = [](const QString &part, int fallback, bool *ok) {
        if (part.trimmed().isEmpty()) {
            *ok = true;
            return fallback;
        }
        const int value = part.trimmed().toInt(ok);
        *ok = *ok && value >= 1;
        return value;
    };
    for (const QString &item : trimmed.split(u',')) {
        const QString piece = item.trimmed();
        bool ok = !piece.isEmpty();
        Span span;
        const qsizetype dash = piece.indexOf(u'-');
        if (ok && dash < 0) {
            span.first = span.last = number(piece, 0, &ok);
        } else if (ok) {
            bool firstOk = false;
            bool lastOk = false;
            span.first = number(piece.left(dash), 1, &firstOk);
            span.last = number(piece.mid(dash + 1), std::numeric_limits<int>::max(), &lastOk);
            ok = firstOk && lastOk && piece != u"-"_s && span.first <= span.last;
        }
        if (!ok) {
            if (message)
                *message = piece;
            return false;
        }
        spans->append(span);
    }
    return true;
}

} // namespace

bool isValid(const QString &text, QString *message)
{
    QList<Span> spans;
    return parse(text, &spans, message);
}

QList<int> pages(const QString &text, int pageCount)
{
    QList<Span> spans;
    if (!parse(text, &spans, nullptr))
        return {};
    QList<bool> chosen(pageCount, false);
    for (const Span &span : std::as_const(spans)) {
        for (int page = span.first; page <= std::min(span.last, pageCount); page += span.step)
            chosen[page - 1] = true;
    }
    QList<int> result;
    for (int i = 0; i < pageCount; ++i) {
        if (chosen.at(i))
            result.append(i);
    }
    return result;
}

} // namespace pagerange
