#include "themeicon.h"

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

class LazyThemeEngine : public QIconEngine {
public:
    LazyThemeEngine(QString name, std::function<QIcon()> standIn)
        : m_shared(std::make_shared<Shared>(Shared{std::move(name), std::move(standIn), {}})) {}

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
    QString key() const override { return QStringLiteral("TavlixThemeIcon"); }
    // Copies of the icon share the one resolved icon.
    QIconEngine* clone() const override { return new LazyThemeEngine(*this); }

private:
    struct Shared {
        QString name;
        std::function<QIcon()> standIn;
        std::optional<QIcon> icon;
    };

    const QIcon& icon() {
        Shared& s = *m_shared;
        if (!s.icon) {
            const QIcon& themed = fromThemeOnce(s.name);
            s.icon = themed.isNull() ? s.standIn() : themed;
            s.standIn = nullptr;
        }
        return *s.icon;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

QIcon themeIcon(const QString& themeName, std::function<QIcon()> standIn) {
    return QIcon(new LazyThemeEngine(themeName, std::move(standIn)));
}
