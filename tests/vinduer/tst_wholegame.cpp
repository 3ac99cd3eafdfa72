#include "tst_wholegame_fixture.h"

#include "deltagerform.h"
#include "egenskabsform.h"
#include "emneform.h"
#include "filelistbox.h"
#include "infoform.h"
#include "lydmodul.h"
#include "struktur.h"

#include <QCommandLinkButton>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>

// A whole game on the real windows, played with the mouse and the keyboard only.
class TstWholegame : public QObject {
    Q_OBJECT

private slots:
    void helSpil();
    void hjaelp();
};

namespace {

// Double-clicks the entry navn of a file list (the editors close with OK).
void dobbeltKlik(FileListBox* liste, const QString& navn) {
    const auto fundet = liste->findItems(navn, Qt::MatchExactly);
    QCOMPARE(fundet.size(), 1);
    const QPoint p = liste->visualItemRect(fundet.first()).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

// Keyboard fields of the letters used below.
constexpr int tastK = 7;
constexpr int tastB = 0;
constexpr int tastI = 22;

} // namespace

void TstWholegame::helSpil() {
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    TextFile::write(f.sti("Deltagere", "Familie.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Frugt.txt"), {"Frugt", "kiwi", "banan"});
    f.start();
    // The sounds come once both windows are on screen.
    QTRY_VERIFY(f.v->lydModul->indlaest());
    Tmainform& m = f.m();
    Tkontrolform& k = f.k();

    // Ctrl+N asks for the participants and then for a topic.
    f.iModal<Tdeltagerform>([&f](Tdeltagerform* d) {
        dobbeltKlik(d->deltagerListe, "Familie");
        f.iModal<Temneform>([](Temneform* e) { dobbeltKlik(e->emneListe, "Frugt"); });
    });
    QTest::keyClick(&k, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m.kategoriEdit->text(), QString("Frugt"));
    QVERIFY(k.nytOrdKnap->isEnabled());
    VinduerFixture::aktiver(k);
    QCOMPARE(VinduerFixture::tekster(m.deltagerSkema->TekstListe(), 6),
             QStringList({"", "Point", "Anna", "0", "Bo", "0"}));

    // "Nyt ord": four empty fields, Anna spins.
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    QCOMPARE(m.display->AntalFelter(), 4);
    QCOMPARE(VinduerFixture::tekster(m.display->TekstListe(), 4), QStringList(4, QString()));
    QCOMPARE(m.turEdit->text(), QString("Anna"));
    QVERIFY(f.styring().hjulUr().isActive());
    f.drejHjul();
    QCOMPARE(m.pointLabel->text(), QString("Point: 400"));
    QCOMPARE(m.informationLabel->text(), QString());
    QCOMPARE(m.infoMemo->toPlainText(), QString("Vælg en konsonant\nGæt hele begrebet"));

    // K is found once: 400 for Anna, and K leaves both keyboards.
    f.klikTast(tastK);
    QCOMPARE(m.display->TekstListe().value(0), QString("K"));
    QCOMPARE(m.bogstavLabel->text(), QString("K"));
    QCOMPARE(m.deltagerSkema->TekstListe().value(3), QString("400"));
    QCOMPARE(m.konsonanter->TekstListe().value(tastK), QString());
    QCOMPARE(k.ordDisplay->TekstListe().value(tastK), QString());
    QCOMPARE(m.turEdit->text(), QString("Bo"));

    // Bo misses with B. The game master takes it back once the wheel stands still:
    // B is free again and Bo chooses anew, from the same wheel.
    f.drejHjul();
    const QStringList ordTasterFoer = k.ordDisplay->TekstListe();
    const int startNrFoer = m.pointliste->StartNr();
    f.klikTast(tastB);
    QVERIFY(!k.Afortryd->isEnabled());
    f.drejHjul();
    QTest::keyClick(k.HeleBegrebetEdit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString("B"));
    QCOMPARE(k.ordDisplay->TekstListe(), ordTasterFoer);
    QCOMPARE(m.pointliste->StartNr(), startNrFoer);
    QCOMPARE(m.turEdit->text(), QString("Bo"));
    QCOMPARE(m.infoMemo->toPlainText(), QString("Vælg en konsonant\nGæt hele begrebet"));
    QVERIFY(!f.styring().hjulUr().isActive());
    // "Gentag" (Ctrl+Y or Ctrl+Shift+Z, in the guess box too) puts the miss back as it
    // was, and "Fortryd" takes it back again.
    for (const Qt::KeyboardModifiers tast :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        QVERIFY(k.Agentag->isEnabled());
        QTest::keyClick(k.HeleBegrebetEdit, tast == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z,
                        tast);
        QVERIFY(!k.Agentag->isEnabled());
        QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString());
        QCOMPARE(m.turEdit->text(), QString("Anna"));
        QVERIFY(!f.styring().hjulUr().isActive());
        QTest::keyClick(k.HeleBegrebetEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString("B"));
        QCOMPARE(m.turEdit->text(), QString("Bo"));
    }
    f.klikTast(tastB);
    QVERIFY(!k.Agentag->isEnabled());
    QCOMPARE(m.deltagerSkema->TekstListe().value(5), QString("0"));
    QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString());

    // Anna can afford a vowel and buys I: -400 + 2 x 400.
    f.drejHjul();
    QVERIFY(m.infoMemo->toPlainText().contains("Køb en vokal"));
    f.klikTast(tastI);
    QCOMPARE(VinduerFixture::tekster(m.display->TekstListe(), 4), QStringList({"K", "I", "", "I"}));
    QCOMPARE(m.vokaler->TekstListe().value(tastI - 20), QString());
    QCOMPARE(m.deltagerSkema->TekstListe().value(3), QString("800"));

    // Bo guesses the word with Enter and scores the last field.
    f.drejHjul();
    QVERIFY(!k.AgemTavlix->isEnabled());
    QTest::keyClicks(k.HeleBegrebetEdit, "kiwi");
    QTest::keyClick(k.HeleBegrebetEdit, Qt::Key_Return);
    QCOMPARE(VinduerFixture::tekster(m.display->TekstListe(), 4),
             QStringList({"K", "I", "W", "I"}));
    QCOMPARE(m.deltagerSkema->TekstListe().value(5), QString("400"));
    QCOMPARE(k.HeleBegrebetEdit->text(), QString());
    QVERIFY(k.nytOrdKnap->isEnabled());

    // Ctrl+G saves between words.
    QVERIFY(k.AgemTavlix->isEnabled());
    QTest::keyClick(&k, Qt::Key_G, Qt::ControlModifier);
    const QStringList gemt = TextFile::read(f.sti("Tavlixe", "GemHentTavlix.txt"));
    QCOMPARE(gemt.mid(2), QStringList({"0", "1", "2", "400", "Frugt", "2", "800", "400"}));

    // The next word starts; Ctrl+H while it spins brings the saved game back.
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    QCOMPARE(m.display->AntalFelter(), 5);
    QTest::keyClick(&k, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!f.styring().hjulUr().isActive());
    QCOMPARE(VinduerFixture::tekster(m.deltagerSkema->TekstListe(), 6),
             QStringList({"", "Point", "Anna", "800", "Bo", "400"}));
    QCOMPARE(m.turEdit->text(), QString("Bo"));
    QCOMPARE(k.infoBar->currentMessage(), QString("Tryk nyt ord for at begynde tavlixen"));

    // Word 2 again, given up; then the topic has no words left.
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    QCOMPARE(m.turEdit->text(), QString("Anna"));
    QCOMPARE(m.display->AntalFelter(), 5);
    QTest::mouseClick(k.opgivKnap, Qt::LeftButton);
    QCOMPARE(m.kategoriEdit->text(), QString("Tavlixen er udgået for ord!"));
    QCOMPARE(VinduerFixture::beskeder,
             QStringList({"Tavlixen er færdig.\nVælg eventuelt en ny fil."}));
    QCOMPARE(VinduerFixture::tekster(m.deltagerSkema->TekstListe(), 6),
             QStringList({"", "Point", "Anna", "800", "Bo", "400"}));
}

// "Information..." and each "Info" button open the help at their page. The web view
// has a test of its own; here the window goes without it.
void TstWholegame::hjaelp() {
    Tinfoform::setWebModul(QStringLiteral("/findes/ikke/tavlix_webview"));
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    Tinfoform& info = f.v->info();
    auto valgt = [&info] {
        const StrukturNode* n = info.Struktur->model().selected();
        return n ? n->tekst : QString();
    };

    QVERIFY(!info.isVisible());
    QTest::keyClick(&k, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(info.isVisible());
    QCOMPARE(info.windowTitle(), QString("tavlix"));
    QCOMPARE(valgt(), info.Struktur->model().rodder().front()->tekst);
    // The help pages need no web engine.
    QVERIFY(!info.web());
    QVERIFY(!info.Sider->toPlainText().isEmpty());
    info.close();

    QTest::mouseClick(f.v->egenskaber().infoKnap, Qt::LeftButton);
    QVERIFY(info.isVisible());
    QCOMPARE(valgt(), QString("Egenskaber"));
    QCOMPARE(info.windowModality(), Qt::NonModal);
    info.close();

    // Over a modal editor the help is modal too, so that it can be used.
    const auto fraEditor = [&](FileEditor* editor, QPushButton* infoKnap, const QString& side) {
        QTest::mouseClick(infoKnap, Qt::LeftButton);
        QVERIFY(info.isVisible());
        QCOMPARE(info.windowModality(), Qt::ApplicationModal);
        QCOMPARE(valgt(), side);
        info.close();
        editor->reject();
    };
    f.iModal<Temneform>([&](Temneform* e) { fraEditor(e, e->infoKnap, "Emner"); });
    k.AskrivEmnefil->trigger();
    f.iModal<Tdeltagerform>([&](Tdeltagerform* d) { fraEditor(d, d->infoKnap, "Deltagere"); });
    k.AskrivDeltagerfil->trigger();
    QVERIFY(!info.isVisible());

    // Back at the control panel the help is not modal any more.
    k.Ainformation->trigger();
    QCOMPARE(info.windowModality(), Qt::NonModal);
    QVERIFY(VinduerFixture::beskeder.isEmpty());
}

QTEST_MAIN(TstWholegame)
#include "tst_wholegame.moc"
