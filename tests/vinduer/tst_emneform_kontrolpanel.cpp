/*
 * A whole-game test that takes the control panel from an empty evening to a running game, using
 * only its actions and the two editor dialogs. Each f.iModal call comes before the trigger that
 * opens that dialog, and its lambda does the typing and clicking inside it. The files the editors
 * write are read back from disk, and choosing them is checked on the board's scoreboard. Starting
 * must then raise no message, and "Nyt ord" must draw a word for the first participant.
 */
#include "../editors/tst_shelving_fixture.h"
#include "tst_wholegame_fixture.h"

#include "deltagerform.h"
#include "emneform.h"
#include "filelistbox.h"

#include <QCommandLinkButton>
#include <QPushButton>

// The game master prepares an evening from the control panel: writes a participant
// file and a topic file in the editors, chooses them and starts a game.
class TestEmneformKontrolpanel : public QObject {
    Q_OBJECT

private slots:
    void writeChooseAndStart();
};

void TestEmneformKontrolpanel::writeChooseAndStart() {
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tmainform& m = f.m();
    Tkontrolform& k = f.k();

    f.iModal<Tdeltagerform>([](Tdeltagerform* d) {
        enter(d->delEdit, "Anna");
        enter(d->delEdit, "Bo");
        enter(d->filnavnEdit, "Hold");
        d->Knap4->click();
    });
    k.AskrivDeltagerfil->trigger();
    // The file holds the names one per line, in the order they were typed.
    QCOMPARE(TextFile::read(f.sti("Deltagere", "Hold.txt")), QStringList({"Anna", "Bo"}));

    // The first entry goes into the category field and the rest into the word field, so a file
    // equal to this whole list has the category on its first line.
    const QStringList emne{"Frugt", "KIWI", "BANAN", "PAERE", "ABE", "FIGEN", "DADEL", "LIME"};
    f.iModal<Temneform>([&emne](Temneform* e) {
        enter(e->kategoriEdit, emne.first());
        for (const QString& ord : emne.mid(1))
            enter(e->ordEdit, ord);
        enter(e->filnavnEdit, "Frugt");
        e->Knap4->click();
    });
    k.AskrivEmnefil->trigger();
    QCOMPARE(TextFile::read(f.sti("Emner1", "Frugt.txt")), emne);

    f.iModal<Tdeltagerform>([](Tdeltagerform* d) { doubleClickItem(d->deltagerListe, "Hold"); });
    k.Adeltagere->trigger();
    // The first six texts of the scoreboard are the header row ("", "Point") followed by a name
    // and a 0 for each participant.
    QCOMPARE(VinduerFixture::tekster(m.deltagerSkema->TekstListe(), 6),
             QStringList({"", "Point", "Anna", "0", "Bo", "0"}));

    f.iModal<Temneform>([](Temneform* e) { doubleClickItem(e->emneListe, "Frugt"); });
    k.Aemnefil->trigger();

    // Both are chosen, so starting asks for nothing more.
    k.Atavlix->trigger();
    QCOMPARE(m.kategoriEdit->text(), QString("Frugt"));
    QVERIFY(k.nytOrdKnap->isEnabled());
    QVERIFY(VinduerFixture::beskeder.isEmpty());
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    // Four fields means a four-letter word was drawn, such as KIWI or LIME from this list.
    QCOMPARE(m.display->AntalFelter(), 4);
    QCOMPARE(m.turEdit->text(), QString("Anna"));
}

QTEST_MAIN(TestEmneformKontrolpanel)
#include "tst_emneform_kontrolpanel.moc"
