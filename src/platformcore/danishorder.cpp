#include "danishorder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace DanishOrder {

namespace {

// Sort weight of one character: the Danish letters come after every other letter.
char32_t weight(QChar c) {
    const char16_t u = c.toLower().unicode();
    switch (u) {
    case u'æ':
    case u'ä':
        return 0x110000;
    case u'ø':
    case u'ö':
        return 0x110001;
    case u'å':
        return 0x110002;
    default:
        return u;
    }
}

QCollator danishCollator() {
    QCollator collator{QLocale(QLocale::Danish, QLocale::Denmark)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

// Without ICU, QCollator falls back to plain code points, which puts Å before Æ.
bool collatorKnowsDanish(const QCollator& c) {
    return c.compare(u"Z", u"Æ") < 0 && c.compare(u"Æ", u"Ø") < 0 && c.compare(u"Ø", u"Å") < 0 &&
           c.compare(u"a", u"B") < 0;
}

} // namespace

int compareSimple(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t wa = weight(a.at(i));
        const char32_t wb = weight(b.at(i));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

void sort(QStringList& names) {
    // The collator costs memory and time to create: only a list with an order to
    // find makes one.
    if (names.size() < 2)
        return;
    static const QCollator collator = danishCollator();
    static const bool useCollator = collatorKnowsDanish(collator);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int r = useCollator ? collator.compare(a, b) : 0;
        if (r == 0)
            r = compareSimple(a, b);
        return r < 0;
    });
}

} // namespace DanishOrder
