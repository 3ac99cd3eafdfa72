#include "themeicon.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Answers by key, and which of them were found or checked in this run.
template <class T> struct Svar {
    QHash<QString, T> kendt;
    QSet<QString> proevet;
};

// What the icons took searching and drawing at an earlier start, by key: drawings, the
// sizes lazy icons answered, and whether the desktop's theme has a name.
struct Tegninger {
    QString fil;
    Svar<QImage> billeder;
    Svar<QSize> stoerrelser;
    Svar<bool> temaer;
    // What was taken from the file: each checks its answer now, true when it changed.
    QList<std::function<bool()>> efterproeves;
    bool efterproevet = false; // the windows are on screen: no more answers unchecked
    bool nyt = false;          // the file is to be written
};

Tegninger& tegninger() {
    static Tegninger t;
    return t;
}

// The answer remembered under key in one of the maps, checked once the windows are on
// screen (each key once); else, or when they already are, the answer found now,
// remembered.
template <class T> T husket(Svar<T> Tegninger::*kort, const QString& key, std::function<T()> find) {
    Tegninger& t = tegninger();
    Svar<T>& s = t.*kort;
    const auto it = s.kendt.constFind(key);
    if (it != s.kendt.constEnd()) {
        if (s.proevet.contains(key))
            return *it;
        s.proevet.insert(key);
        const auto tjek = [kort, key, find] {
            Svar<T>& n = tegninger().*kort;
            const T nu = find();
            if (n.kendt.value(key) == nu)
                return false;
            n.kendt.insert(key, nu);
            return true;
        };
        if (!t.efterproevet) {
            t.efterproeves.append(tjek);
            return *it;
        }
        if (tjek())
            t.nyt = true;
        return s.kendt.value(key);
    }
    const T nu = find();
    s.kendt.insert(key, nu);
    s.proevet.insert(key);
    t.nyt = true;
    return nu;
}

// The theme's icon for a name, or a null icon when it has none.
const QIcon& fromThemeOnce(const QString& name) {
    static QHash<QString, QIcon> found;
    auto it = found.find(name);
    if (it == found.end()) {
        // Searching the theme reads every size folder of it and of the themes it
        // inherits; that the theme has no such icon is known from an earlier start.
        const bool har = husket<bool>(&Tegninger::temaer, QIcon::themeName() + u'/' + name,
                                      [name] { return QIcon::hasThemeIcon(name); });
        it = found.insert(name, har ? QIcon::fromTheme(name) : QIcon());
    }
    return *it;
}

QPixmap huskeTegning(const QString& key, const std::function<QPixmap()>& tegn) {
    return QPixmap::fromImage(
        husket<QImage>(&Tegninger::billeder, key, [tegn] { return tegn().toImage(); }));
}

// Resolves its icon the first time it is painted or measured. With a noegle, its sizes
// and pictures are remembered between starts and the icon is resolved only for what
// was not.
class LazyEngine : public QIconEngine {
public:
    LazyEngine(QString name, std::function<QIcon()> resolve, QString noegle = {})
        : m_shared(std::make_shared<Shared>(
              Shared{std::move(name), std::move(noegle), std::move(resolve), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (m_shared->noegle.isEmpty())
            return icon().pixmap(size, mode, state);
        const auto shared = m_shared;
        return huskeTegning(svar(size, mode, state), [shared, size, mode, state] {
            return LazyEngine::icon(*shared).pixmap(size, mode, state);
        });
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (m_shared->noegle.isEmpty())
            return icon().actualSize(size, mode, state);
        const auto shared = m_shared;
        return husket<QSize>(&Tegninger::stoerrelser, svar(size, mode, state),
                             [shared, size, mode, state] {
                                 return LazyEngine::icon(*shared).actualSize(size, mode, state);
                             });
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return m_shared->name; }
    QString key() const override { return QStringLiteral("TavlixLazyIcon"); }
    // Copies of the icon share the one resolved icon.
    QIconEngine* clone() const override { return new LazyEngine(*this); }

private:
    struct Shared {
        QString name;
        QString noegle;
        std::function<QIcon()> resolve;
        std::optional<QIcon> icon;
    };

    static const QIcon& icon(Shared& s) {
        if (!s.icon) {
            s.icon = s.resolve();
            s.resolve = nullptr;
        }
        return *s.icon;
    }
    const QIcon& icon() { return icon(*m_shared); }

    // The key of one answer; a disabled or selected picture is made from the palette.
    QString svar(const QSize& size, QIcon::Mode mode, QIcon::State state) const {
        const QPalette pal = QGuiApplication::palette();
        return QStringLiteral("%1 %2x%3 %4 %5 %6 %7 %8")
            .arg(m_shared->noegle)
            .arg(size.width())
            .arg(size.height())
            .arg(int(mode))
            .arg(int(state))
            .arg(pal.color(QPalette::Disabled, QPalette::Window).name(QColor::HexArgb),
                 pal.color(QPalette::Highlight).name(QColor::HexArgb),
                 pal.color(QPalette::Window).name(QColor::HexArgb));
    }

    std::shared_ptr<Shared> m_shared;
};

// Draws each side when first asked for and answers as an icon holding every side
// would: a size is served from the smallest side that covers it, else the largest.
class SideEngine : public QIconEngine {
public:
    SideEngine(QList<int> sider, std::function<QPixmap(int side)> tegn)
        : m_shared(std::make_shared<Shared>(Shared{std::move(sider), std::move(tegn), {}})) {
        std::sort(m_shared->sider.begin(), m_shared->sider.end());
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        side(rect.size() * dpr).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return side(size).pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return side(size, false).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int s : m_shared->sider)
            sizes << QSize(s, s);
        return sizes;
    }
    QString key() const override { return QStringLiteral("TavlixSideIcon"); }
    QIconEngine* clone() const override { return new SideEngine(*this); }

private:
    struct Shared {
        QList<int> sider;
        std::function<QPixmap(int)> tegn;
        QHash<int, QIcon> tegnet;
    };

    // The icon of the one side that serves size; drawn unless only its size is asked.
    QIcon side(const QSize& size, bool tegnes = true) {
        Shared& s = *m_shared;
        const qint64 areal = qint64(size.width()) * size.height();
        const auto daekker = std::find_if(s.sider.cbegin(), s.sider.cend(), [areal](int kant) {
            return qint64(kant) * kant >= areal;
        });
        const int valgt = daekker != s.sider.cend() ? *daekker : s.sider.constLast();
        const auto it = s.tegnet.constFind(valgt);
        if (it != s.tegnet.cend())
            return *it;
        if (!tegnes) {
            QPixmap maal(valgt, valgt);
            maal.fill(Qt::transparent);
            return QIcon(maal);
        }
        return *s.tegnet.insert(valgt, QIcon(s.tegn(valgt)));
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

QString huskeHoved(const QString& hvad, int udgave) {
    return QStringLiteral("Tavlix %1 %2 %3 %4")
        .arg(hvad, QString::number(udgave), QGuiApplication::platformName(),
             QString::fromLatin1(qVersion()));
}

void huskTegninger(const QString& fil) {
    Tegninger& t = tegninger();
    t = Tegninger();
    t.fil = fil;
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QDataStream ind(&f);
    QString hoved;
    qint32 antal = 0;
    ind >> hoved >> antal;
    if (hoved != huskeHoved(QStringLiteral("tegninger"), 2))
        return;
    Tegninger laest;
    for (qint32 i = 0; i < antal && ind.status() == QDataStream::Ok; ++i) {
        QString key;
        qint32 bredde = 0, hoejde = 0;
        QByteArray pixels;
        ind >> key >> bredde >> hoejde >> pixels;
        QImage billede(bredde, hoejde, QImage::Format_ARGB32_Premultiplied);
        if (billede.isNull() || pixels.size() != billede.sizeInBytes())
            return;
        std::copy(pixels.cbegin(), pixels.cend(), reinterpret_cast<char*>(billede.bits()));
        laest.billeder.kendt.insert(key, billede);
    }
    ind >> laest.stoerrelser.kendt >> laest.temaer.kendt;
    // A file cut short counts as none.
    if (ind.status() != QDataStream::Ok)
        return;
    t.billeder.kendt = laest.billeder.kendt;
    t.stoerrelser.kendt = laest.stoerrelser.kendt;
    t.temaer.kendt = laest.temaer.kendt;
}

void efterproevTegninger() {
    Tegninger& t = tegninger();
    t.efterproevet = true;
    // Checking may resolve icons that remember more: check until nothing is left.
    while (!t.efterproeves.isEmpty()) {
        const std::function<bool()> tjek = t.efterproeves.takeFirst();
        if (tjek())
            t.nyt = true;
    }
    if (!t.nyt || t.fil.isEmpty())
        return;
    QDir().mkpath(QFileInfo(t.fil).absolutePath());
    QSaveFile f(t.fil);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QDataStream ud(&f);
    ud << huskeHoved(QStringLiteral("tegninger"), 2) << qint32(t.billeder.kendt.size());
    for (auto it = t.billeder.kendt.cbegin(); it != t.billeder.kendt.cend(); ++it) {
        const QImage b = it->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ud << it.key() << qint32(b.width()) << qint32(b.height())
           << QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes());
    }
    ud << t.stoerrelser.kendt << t.temaer.kendt;
    // Only a later start's speed depends on the file.
    if (f.commit())
        t.nyt = false;
}

QIcon themeIcon(const QString& themeName, std::function<QIcon()> standIn) {
    return QIcon(new LazyEngine(themeName, [themeName, standIn = std::move(standIn)] {
        const QIcon& themed = fromThemeOnce(themeName);
        return themed.isNull() ? standIn() : themed;
    }));
}

QIcon vedBrug(std::function<QIcon()> hent, const QString& noegle) {
    return QIcon(new LazyEngine({}, std::move(hent), noegle));
}

QIcon styleIcon(QStyle::StandardPixmap pixmap) {
    // The style's icons are image files read in several sizes.
    return vedBrug([pixmap] { return QApplication::style()->standardIcon(pixmap); });
}

QPixmap medLysRand(const QPixmap& tegning) {
    QPixmap lys(tegning.size());
    lys.fill(Qt::transparent);
    {
        QPainter p(&lys);
        p.drawPixmap(0, 0, tegning);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(lys.rect(), QColor(255, 255, 255, 230));
    }
    QPixmap ud(tegning.size());
    ud.fill(Qt::transparent);
    QPainter p(&ud);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                p.drawPixmap(dx, dy, lys);
    p.drawPixmap(0, 0, tegning);
    return ud;
}

QIcon ikonISider(const QList<int>& sider, std::function<QPixmap(int side)> tegn,
                 const QString& noegle) {
    if (noegle.isEmpty())
        return QIcon(new SideEngine(sider, std::move(tegn)));
    return QIcon(new SideEngine(sider, [tegn = std::move(tegn), noegle](int side) {
        return huskeTegning(noegle + QLatin1Char('/') + QString::number(side),
                            [tegn, side] { return tegn(side); });
    }));
}

QIcon tegnetIkon(const QString& themeName, std::function<void(QPainter&, int side)> tegning,
                 bool lysRand, const QString& noegle) {
    return themeIcon(themeName, [tegning = std::move(tegning), lysRand, noegle] {
        return ikonISider(
            {16, 24, 32},
            [tegning, lysRand](int side) {
                QPixmap pix(side, side);
                pix.fill(Qt::transparent);
                QPainter p(&pix);
                p.setRenderHint(QPainter::Antialiasing);
                tegning(p, side);
                p.end();
                return lysRand ? medLysRand(pix) : pix;
            },
            noegle);
    });
}
