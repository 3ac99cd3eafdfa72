#include "tavleskaerm.h"

#include "canvas.h"
#include "messages.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Scales its one item uniformly to fill the view, centred; the spare band shows
// the view's background.
class SkaleretVisning : public QGraphicsView {
public:
    // proxy holds the surface, the scene's one item.
    SkaleretVisning(QGraphicsProxyWidget* proxy, QWidget* parent)
        : QGraphicsView(proxy->scene(), parent), m_proxy(proxy) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                       QPainter::SmoothPixmapTransform);
        setAlignment(Qt::AlignCenter);
        // The view paints its background brush over all of it: no fill before that, which
        // at full screen on a large screen is a good part of a wheel step.
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Inside an opaque control of the surface (one that paints every pixel of its
    // rectangle itself) the background would be painted over at once: at full screen on a
    // large screen that fill is a good part of a wheel step. Only the pixels the control
    // covers partly, at its edges, need the background under them.
    void drawBackground(QPainter* painter, const QRectF& rect) override {
        QWidget* flade = m_proxy->widget();
        if (!flade) {
            QGraphicsView::drawBackground(painter, rect);
            return;
        }
        const QTransform enhed = painter->deviceTransform();
        QRegion under(enhed.mapRect(rect).toAlignedRect());
        for (QWidget* w : flade->findChildren<QWidget*>()) {
            if (!w->testAttribute(Qt::WA_OpaquePaintEvent) || !w->isVisibleTo(flade))
                continue;
            // What its parents show of it.
            QRect r(w->mapTo(flade, QPoint()), w->size());
            for (QWidget* a = w->parentWidget(); a && a != flade; a = a->parentWidget())
                r &= QRect(a->mapTo(flade, QPoint()), a->size());
            const QRectF d = enhed.mapRect(m_proxy->mapRectToScene(QRectF(r)));
            const QPoint fra(int(std::ceil(d.left())), int(std::ceil(d.top())));
            const QPoint til(int(std::floor(d.right())) - 1, int(std::floor(d.bottom())) - 1);
            under -= QRect(fra, til);
        }
        painter->save();
        KlipIEnheder(painter, under);
        QGraphicsView::drawBackground(painter, rect);
        painter->restore();
    }

    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        // Not fitInView: it keeps a margin of a few pixels.
        const QSizeF flade = sceneRect().size();
        const double skala =
            std::min(viewport()->width() / flade.width(), viewport()->height() / flade.height());
        setTransform(QTransform::fromScale(skala, skala));
    }

private:
    QGraphicsProxyWidget* m_proxy;
};

QString skaermNavn(const QScreen* s) {
    return QStringLiteral("%1 (%2 × %3)")
        .arg(s->name())
        .arg(s->size().width())
        .arg(s->size().height());
}

} // namespace

Tavleskaerm::Tavleskaerm(QWidget& board, QWidget& flade, QWidget& panel, const QString& optDir)
    : m_board(board), m_flade(flade), m_panel(panel),
      m_fil(optDir + QStringLiteral("/Tavleskaerm.txt")) {
    m_menu = new QMenu(QStringLiteral("&Tavle på skærm"), &board);
    connect(m_menu, &QMenu::aboutToShow, this, &Tavleskaerm::fyldMenu);
    m_iVindue = new QAction(QStringLiteral("&I et vindue"), this);
    m_iVindue->setCheckable(true);
    // The menu shows the key; the shortcuts below, on both windows, take it, as F11
    // also goes the other way.
    m_iVindue->setShortcut(QKeySequence(Qt::Key_F11));
    m_iVindue->setShortcutContext(Qt::WidgetShortcut);
    connect(m_iVindue, &QAction::triggered, this, [this] { vaelg(nullptr); });
    fyldMenu();
    for (QWidget* w : {&board, &panel}) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
        escape->setEnabled(false);
        connect(escape, &QShortcut::activated, this, [this] { vaelg(nullptr); });
        m_escape.append(escape);
        auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), w);
        connect(f11, &QShortcut::activated, this, &Tavleskaerm::skift);
    }
    connect(qApp, &QGuiApplication::screenRemoved, this, &Tavleskaerm::skaermFjernet);
}

Tavleskaerm::~Tavleskaerm() {
    // The surface belongs to the board, not to the scene.
    udAfVisning();
}

void Tavleskaerm::fyldMenu() {
    m_menu->clear();
    m_iVindue->setChecked(!m_skaerm);
    m_menu->addAction(m_iVindue);
    m_menu->addSeparator();
    const QScreen* panelets = m_panel.screen();
    // Numbered for the keyboard: the screens' own names can start alike ("DP-1", "DP-2").
    int nr = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        QString tekst = QStringLiteral("&%1 %2").arg(
            QString::number(++nr), skaermNavn(s).replace(u'&', QStringLiteral("&&")));
        if (s == panelets)
            tekst += QStringLiteral(" – styringspanelets skærm");
        QAction* a = m_menu->addAction(tekst);
        a->setCheckable(true);
        a->setChecked(s == m_skaerm);
        // The panel's own screen keeps the board as a window beside it.
        a->setEnabled(s != panelets);
        connect(a, &QAction::triggered, this, [this, s = QPointer<QScreen>(s)] {
            if (s)
                vaelg(s);
        });
    }
}

void Tavleskaerm::vaelg(QScreen* screen) {
    if (screen && screen != m_panel.screen()) {
        if (!visPaa(screen)) {
            tilVindue();
            Messages::info(QStringLiteral("Tavlen kan ikke vises på skærmen %1. Den bliver i et "
                                          "vindue på styringspanelets skærm.")
                               .arg(skaermNavn(screen)),
                           &m_panel);
        }
    } else {
        tilVindue();
    }
    try {
        husk(m_skaerm ? m_skaerm->name() : QString());
    } catch (const TavlixError& e) {
        Messages::error(e.message(), &m_panel);
    }
}

void Tavleskaerm::husk(const QString& navn) {
    if (navn.isEmpty()) {
        if (QFileInfo::exists(m_fil) && !QFile::remove(m_fil))
            throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke slettes.").arg(m_fil));
        return;
    }
    TextFile::write(m_fil, {navn});
}

void Tavleskaerm::genopret() {
    if (!QFileInfo(m_fil).isFile())
        return;
    QStringList linjer;
    try {
        linjer = TextFile::read(m_fil);
    } catch (const TavlixError&) {
        return; // an unreadable note only costs the choice
    }
    const QString navn = linjer.value(0);
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == navn && s != m_panel.screen())
            visPaa(s);
}

void Tavleskaerm::skift() {
    if (m_skaerm) {
        vaelg(nullptr);
        return;
    }
    // The screen chosen last, else the first that can show the board, else any other
    // one, which then says why it cannot.
    QScreen* maal = m_sidste && m_sidste != m_panel.screen() ? m_sidste.data() : nullptr;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != m_panel.screen() && (!maal || (!kanVisesPaa(maal) && kanVisesPaa(s))))
            maal = s;
    }
    if (!maal) {
        Messages::info(QStringLiteral("Der er ingen anden skærm at vise tavlen på."), &m_panel);
        return;
    }
    vaelg(maal);
}

bool Tavleskaerm::kanVisesPaa(const QScreen* screen) const {
    QScreen* panelets = m_panel.screen();
    if (!screen || !panelets || screen == panelets)
        return true;
    // Screens of one desktop lie side by side; separate desktops each start at the origin.
    return screen->virtualSiblings().contains(panelets) &&
           !screen->geometry().intersects(panelets->geometry());
}

void Tavleskaerm::tilpas(const QRect& omraade, const QSize& ramme) {
    if (m_view)
        return;
    const QSize tavle = m_board.size();
    const QSize plads = omraade.size() - ramme;
    const double skala =
        std::min(double(plads.width()) / tavle.width(), double(plads.height()) / tavle.height());
    if (skala >= 1 || plads.isEmpty())
        return;
    iVisning();
    m_tilpasset = QSize(int(tavle.width() * skala), int(tavle.height() * skala));
    m_board.setFixedSize(m_tilpasset);
}

void Tavleskaerm::iVisning() {
    if (m_view)
        return;
    m_min = m_board.minimumSize();
    m_max = m_board.maximumSize();
    // The surface keeps the board's own size, also before the board was first laid out.
    m_flade.resize(m_board.size());
    auto* scene = new QGraphicsScene(this);
    m_board.layout()->removeWidget(&m_flade);
    m_flade.setParent(nullptr);
    m_proxy = scene->addWidget(&m_flade);
    scene->setSceneRect(m_proxy->boundingRect());
    m_view = new SkaleretVisning(m_proxy, &m_board);
    const QColor baggrund = m_board.palette().color(QPalette::Window);
    m_view->setBackgroundBrush(baggrund);
    m_board.layout()->addWidget(m_view);
}

void Tavleskaerm::udAfVisning() {
    if (!m_view)
        return;
    m_proxy->setWidget(nullptr);
    m_proxy = nullptr;
    m_board.layout()->removeWidget(m_view);
    QGraphicsScene* scene = m_view->scene();
    delete m_view;
    m_view = nullptr;
    delete scene;
    m_flade.setParent(&m_board);
    m_board.layout()->addWidget(&m_flade);
    m_flade.show();
    m_board.setMinimumSize(m_min);
    m_board.setMaximumSize(m_max);
    m_tilpasset = QSize();
}

bool Tavleskaerm::visPaa(QScreen* screen) {
    if (!screen || !kanVisesPaa(screen))
        return false;
    if (!m_skaerm) {
        m_vindue = m_board.geometry();
        m_vinduesPos = m_board.pos();
        iVisning();
        m_board.setMinimumSize(0, 0);
        m_board.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_inhibitor.inhibit(QStringLiteral("Tavlen vises på fuld skærm"));
    }
    m_skaerm = screen;
    m_sidste = screen;
    for (QShortcut* e : m_escape)
        e->setEnabled(true);
    if (QWindow* w = m_board.windowHandle())
        w->setScreen(screen);
    m_board.setGeometry(screen->geometry());
    m_board.showFullScreen();
    m_panel.raise();
    return true;
}

void Tavleskaerm::tilVindue() {
    if (!m_skaerm)
        return;
    m_skaerm = nullptr;
    for (QShortcut* e : m_escape)
        e->setEnabled(false);
    m_inhibitor.release();
    m_board.showNormal();
    // A board fitted to a small screen comes back fitted.
    if (m_tilpasset.isEmpty())
        udAfVisning();
    else
        m_board.setFixedSize(m_tilpasset);
    // Back where it was, or on the panel's screen when that place is gone.
    QRect g = m_vindue;
    const QScreen* s = QGuiApplication::screenAt(g.center());
    if (!s) {
        const QRect omraade = m_panel.screen()->availableGeometry();
        g.moveTopLeft(omraade.topLeft());
    }
    m_board.setGeometry(g);
    m_panel.raise();
}

void Tavleskaerm::skaermFjernet(QScreen* screen) {
    if (screen && screen == m_skaerm)
        tilVindue();
}

QPoint Tavleskaerm::vinduesPlads() const {
    return m_skaerm ? m_vinduesPos : m_board.pos();
}

double Tavleskaerm::skala() const {
    return m_view ? m_view->transform().m11() : 1.0;
}
