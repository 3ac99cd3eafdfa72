// The references for the start-up benchmark: a bare Qt Widgets program with two
// windows of the game windows' sizes and titles, showing the texts the game's windows
// show, each in its font and place (as bench_opstart describes them in a file), or
// with "--tom" nothing in them. It ends once both are on screen.
#include "firstframe.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

struct Tekst {
    QRect rect;
    QFont font;
    QString tekst;
};

class Vindue : public QWidget {
public:
    std::vector<Tekst> tekster;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const Tekst& t : tekster) {
            p.setFont(t.font);
            p.drawText(t.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, t.tekst);
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const bool tom = args.contains(QStringLiteral("--tom"));
    QFile fil(args.at(1));
    if (!fil.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    std::vector<std::unique_ptr<Vindue>> vinduer;
    QTextStream ind(&fil);
    while (!ind.atEnd()) {
        const QStringList f = ind.readLine().split(u'\t');
        if (f.value(0) == QStringLiteral("vindue") && f.size() == 4) {
            vinduer.push_back(std::make_unique<Vindue>());
            vinduer.back()->resize(f.at(1).toInt(), f.at(2).toInt());
            vinduer.back()->setWindowTitle(f.at(3));
        } else if (f.value(0) == QStringLiteral("tekst") && f.size() == 7 && !vinduer.empty() &&
                   !tom) {
            QFont font;
            font.fromString(f.at(5));
            vinduer.back()->tekster.push_back(
                {QRect(f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt()), font,
                 f.at(6)});
        }
    }
    if (vinduer.size() != 2)
        return 2;
    FirstFrame::Watcher watcher(vinduer[0].get(), vinduer[1].get(),
                                [] { QCoreApplication::quit(); });
    for (auto& v : vinduer)
        v->show();
    return app.exec();
}
