#include "themeicon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace {

// The theme's icon for a name, or a null icon when it has none.
const QIcon& fromThemeOnce(const QString& name) {
    static QHash<QString, QIcon> found;
    auto it = found.find(name);
    if (it == found.end())
        it = found.insert(name, QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon());
    return *it;
}

// Resolves its icon the first time it is painted or measured.
class LazyEngine : public QIconEngine {
public:
    LazyEngine(QString name, std::function<QIcon()> resolve)
        : m_shared(std::make_shared<Shared>(Shared{std::move(name), std::move(resolve), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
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
        std::function<QIcon()> resolve;
        std::optional<QIcon> icon;
    };

    const QIcon& icon() {
        Shared& s = *m_shared;
        if (!s.icon) {
            s.icon = s.resolve();
            s.resolve = nullptr;
        }
        return *s.icon;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

QIcon themeIcon(const QString& themeName, std::function<QIcon()> standIn) {
    return QIcon(new LazyEngine(themeName, [themeName, standIn = std::move(standIn)] {
        const QIcon& themed = fromThemeOnce(themeName);
        return themed.isNull() ? standIn() : themed;
    }));
}

QIcon styleIcon(QStyle::StandardPixmap pixmap) {
    // The style's icons are image files read in several sizes.
    return QIcon(
        new LazyEngine({}, [pixmap] { return QApplication::style()->standardIcon(pixmap); }));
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

QIcon tegnetIkon(const QString& themeName, std::function<void(QPainter&, int side)> tegning,
                 bool lysRand) {
    return themeIcon(themeName, [tegning = std::move(tegning), lysRand] {
        QIcon icon;
        for (const int side : {16, 24, 32}) {
            QPixmap pix(side, side);
            pix.fill(Qt::transparent);
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing);
            tegning(p, side);
            p.end();
            icon.addPixmap(lysRand ? medLysRand(pix) : pix);
        }
        return icon;
    });
}
