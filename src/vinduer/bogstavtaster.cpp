#include "bogstavtaster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

Bogstavtaster::Bogstavtaster(QWidget& vindue, QString bogstaver, std::function<void(int)> spil)
    : QObject(&vindue), m_vindue(vindue), m_bogstaver(std::move(bogstaver)),
      m_spil(std::move(spil)) {
    // On the application, as the keys go to whichever widget has the focus.
    qApp->installEventFilter(this);
}

Bogstavtaster::~Bogstavtaster() {
    qApp->removeEventFilter(this);
}

int Bogstavtaster::bogstavNr(int key, Qt::KeyboardModifiers modifiers) const {
    if ((modifiers & ~Qt::KeypadModifier) != Qt::AltModifier || key <= 0 || key > 0xffff)
        return -1;
    // Qt's keys of letters are their capitals, Æ, Ø and Å too.
    return int(m_bogstaver.indexOf(QChar(key)));
}

bool Bogstavtaster::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t != QEvent::ShortcutOverride && t != QEvent::KeyPress) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &m_vindue)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int nr = bogstavNr(key->key(), key->modifiers());
    if (nr < 0)
        return false;
    // Taken before the shortcuts, so the press arrives; the press plays the letter.
    key->accept();
    if (t == QEvent::KeyPress && !key->isAutoRepeat())
        m_spil(nr);
    return true;
}
