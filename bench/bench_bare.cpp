// The reference for the start-up benchmark: a bare Qt Widgets program that opens two
// empty windows of the game windows' sizes and titles and ends once both are on
// screen. Arguments: the board's and the control panel's width and height.
#include "firstframe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    QWidget board;
    board.setWindowTitle(QStringLiteral("Tavlix"));
    board.resize(args.at(1).toInt(), args.at(2).toInt());
    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Styringspanel"));
    panel.resize(args.at(3).toInt(), args.at(4).toInt());
    FirstFrame::Watcher watcher(&board, &panel, [] { QCoreApplication::quit(); });
    board.show();
    panel.show();
    return app.exec();
}
