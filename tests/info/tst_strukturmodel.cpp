/*
 * Tests Strukturmodel on files in a temporary folder. It reads indented structure files into a
 * node tree, makes and reads the data file of icon digit plus page name, and writes the files back
 * in the encoding they were read in. It also attaches, edits, deletes and drags nodes. The slots
 * share the folder `dir` and the model `m`. Most start with hent, which rebuilds the model from
 * given bytes after removing data.txt, so HentStruktur makes a fresh data file. tegn flattens the
 * resulting tree into a compact string that each slot compares with the expected shape.
 */
#include "strukturmodel.h"
#include "tavlixerror.h"
#include "textfile.h"
#include "wine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "A[B[C]] D": each node's text, its children in brackets.
QString tegn(const std::vector<std::unique_ptr<StrukturNode>>& noder) {
    // Recurses into the children. For A with child B, which has child C, followed by the root D,
    // it gives "A[B[C]] D"; a node with empty text leaves a double space, as in "A  B".
    QStringList dele;
    for (const auto& n : noder)
        dele.append(n->born.empty() ? n->tekst : n->tekst + '[' + tegn(n->born) + ']');
    return dele.join(' ');
}

void skriv(const QString& sti, const QByteArray& bytes) {
    QFile f(sti);
    // Raw bytes, so each test controls the exact encoding, mark and line ends.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unreadable or missing file gives an empty array, so its absence compares equal to empty
// content.
QByteArray laes(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstStrukturModel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Replaced by a fresh Strukturmodel before each read, so no tree or flag carries over between
    // slots.
    Strukturmodel m;

    // A fresh model on the files of dir, with the structure file holding bytes.
    void hent(const QByteArray& struktur, bool dataOn = true) {
        // Removing the data file first makes HentStruktur create it anew from the node texts.
        QFile::remove(dir.filePath("data.txt"));
        skriv(dir.filePath("struktur.txt"), struktur);
        m = Strukturmodel();
        m.Strukturfile = dir.filePath("struktur.txt");
        m.Datafile = dir.filePath("data.txt");
        // The trailing slash matters: sideFil appends the page name directly, giving dir/B.html.
        m.Infomappe = dir.path() + '/';
        m.DataOn = dataOn;
        QVERIFY(m.HentStruktur());
    }
    StrukturNode* node(const QString& tekst) { return m.find(tekst, Qt::CaseSensitive); }

private slots:
    void initTestCase() {
        // The trash of this run stays inside the test folder: a home folder on the
        // same disk as the pages makes the desktop use the home folder's trash.
        qputenv("HOME", dir.path().toUtf8());
        // The deleted pages are looked for under xdg/Trash in deleteMovesPagesToTrash.
        qputenv("XDG_DATA_HOME", dir.filePath("xdg").toUtf8());
        QVERIFY(QDir().mkpath(dir.filePath("xdg")));
    }

    // TAB and space indents both count as levels, and a bare CR also ends a line. An indented
    // first line becomes a root, and an empty line becomes a node with empty text. A jump of two
    // levels throws, keeping only what was read before it. UTF-8 with its mark and Windows-1252
    // give the same text.
    void levels_data() {
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<QString>("trae");
        QTest::addColumn<QString>("fejl");
        QTest::newRow("tabs") << QByteArray("A\r\n\tB\r\n\t\tC\r\nD\r\n") << "A[B[C]] D"
                              << "";
        QTest::newRow("spaces") << QByteArray("A\n B\n  C\nD") << "A[B[C]] D"
                                << "";
        QTest::newRow("back one level") << QByteArray("A\r\tB\r\t\tC\r\tD\r") << "A[B[C] D]"
                                        << "";
        QTest::newRow("first line indented") << QByteArray("\t\tA\r\n\tB\r\n") << "A[B]"
                                             << "";
        QTest::newRow("empty line") << QByteArray("A\r\n\r\nB\r\n") << "A  B"
                                    << "";
        QTest::newRow("jump of two") << QByteArray("A\r\n\tB\r\n\t\t\tC\r\nD\r\n") << "A[B]"
                                     << "Ugyldigt niveau (3) for punktet \"C\"";
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\x86"
                                                  "ble\r\n\tBl\xC3\xA5\r\n")
                                    << "Æble[Blå]"
                                    << "";
        QTest::newRow("windows-1252") << QByteArray("\xC6"
                                                    "ble\r\n")
                                      << "Æble"
                                      << "";
    }
    // The error arrives as a thrown TavlixError rather than as a return value, so it is caught and
    // its message compared; an empty string means no error.
    void levels() {
        QFETCH(QByteArray, fil);
        QFETCH(QString, trae);
        QFETCH(QString, fejl);
        skriv(dir.filePath("struktur.txt"), fil);
        QFile::remove(dir.filePath("data.txt"));
        m = Strukturmodel();
        m.Strukturfile = dir.filePath("struktur.txt");
        m.Datafile = dir.filePath("data.txt");
        m.DataOn = true;
        QString fanget;
        try {
            m.HentStruktur();
        } catch (const TavlixError& e) {
            fanget = e.message();
        }
        QCOMPARE(fanget, fejl);
        QCOMPARE(tegn(m.rodder()), trae);
        // The data file is made from the node texts only when the whole tree was read.
        QCOMPARE(QFile::exists(dir.filePath("data.txt")), fejl.isEmpty());
    }

    // A missing structure file returns false and leaves Modified as it was. Saving without a
    // structure path, or with DataOn but no data path, returns false and writes nothing.
    void missingFiles() {
        m = Strukturmodel();
        m.Strukturfile = dir.filePath("findes-ikke.txt");
        m.Modified = true;
        QVERIFY(!m.HentStruktur());
        QVERIFY(m.isEmpty());
        QVERIFY(m.Modified);
        m.Strukturfile.clear();
        QVERIFY(!m.GemStruktur());
        m.Strukturfile = dir.filePath("ny.txt");
        m.DataOn = true;
        QVERIFY(!m.GemStruktur()); // no data file path
        QVERIFY(!QFile::exists(dir.filePath("ny.txt")));

        // An existing but empty structure: an empty tree and no data file.
        hent("");
        QVERIFY(m.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("data.txt")));
    }

    // Each node becomes one data line of icon digit plus page name, in the order A, B, C, so a
    // fresh file holds icon 0 and the node's own text.
    void dataFile() {
        hent("A\r\n\tB\r\nC\r\n");
        QCOMPARE(laes(dir.filePath("data.txt")), QByteArray("0A\r\n0B\r\n0C\r\n"));
        QCOMPARE(node("B")->ikon, 0);
        QCOMPARE(node("B")->sideNavn(), "B");
        QCOMPARE(m.sideFil(node("B")), dir.path() + "/B.html");

        // A short file leaves the last node without a page; a line without its digit
        // is a page name with icon 0.
        skriv(dir.filePath("data.txt"), "3Emner\r\nSide\r\n");
        QVERIFY(m.HentStruktur());
        QCOMPARE(node("A")->ikon, 3);
        QCOMPARE(node("A")->sideNavn(), "Emner");
        QCOMPARE(node("B")->ikon, 0);
        QCOMPARE(node("B")->sideNavn(), "Side");
        QVERIFY(node("C")->data.isEmpty());
        QVERIFY(m.sideFil(node("C")).isEmpty());
    }

    // With the last flag set, NyNode saves at once, so Modified stays false. The structure file
    // keeps its UTF-8 mark but gets TAB indents and CR LF ends, and Ny becomes the last child of
    // the selected Æble.
    void writeBack() {
        // Read with a UTF-8 mark and spaces: written with the mark and TABs.
        hent("\xEF\xBB\xBF\xC3\x86"
             "ble\n Blå\n");
        m.select(node("Æble"));
        m.Flytmode = NodeAttachMode::naAddChild;
        m.NyNode("Ny", "side", 12, false, true);
        QVERIFY(!m.Modified);
        QCOMPARE(laes(dir.filePath("struktur.txt")), QByteArray("\xEF\xBB\xBF\xC3\x86"
                                                                "ble\r\n\tBl\xC3\xA5\r\n\tNy\r\n"));
        QCOMPARE(laes(dir.filePath("data.txt")), QByteArray("0\xC6"
                                                            "ble\r\n0Bl\xE5\r\n12side\r\n"));
        // Only the first digit is the icon: the rest joins the page name.
        QVERIFY(m.HentStruktur());
        QCOMPARE(node("Ny")->ikon, 1);
        QCOMPARE(node("Ny")->sideNavn(), "2side");
    }

    // Inserting B with both flags set sorts the roots to A B C but leaves the file's bytes as they
    // were and Modified true; only a fresh read clears the flag.
    void sortedIsNotWritten() {
        hent("C\r\nA\r\n");
        const QByteArray foer = laes(dir.filePath("struktur.txt"));
        m.NyNode("B", "B", 0, true, true);
        QCOMPARE(tegn(m.rodder()), "A B C");
        QVERIFY(m.Modified);
        QCOMPARE(laes(dir.filePath("struktur.txt")), foer);
        QVERIFY(m.HentStruktur());
        QVERIFY(!m.Modified);
    }

    // Each row shows where N lands with B selected in A[B[x] C]; naInsert puts N before B, which
    // here matches naAddFirst because B is the first child.
    void attach_data() {
        QTest::addColumn<NodeAttachMode>("mode");
        QTest::addColumn<QString>("trae");
        QTest::newRow("add") << NodeAttachMode::naAdd << "A[B[x] C N]";
        QTest::newRow("add first") << NodeAttachMode::naAddFirst << "A[N B[x] C]";
        QTest::newRow("add child") << NodeAttachMode::naAddChild << "A[B[x N] C]";
        QTest::newRow("add child first") << NodeAttachMode::naAddChildFirst << "A[B[N x] C]";
        QTest::newRow("insert") << NodeAttachMode::naInsert << "A[N B[x] C]";
    }
    void attach() {
        QFETCH(NodeAttachMode, mode);
        QFETCH(QString, trae);
        hent("A\r\n\tB\r\n\t\tx\r\n\tC\r\n");
        m.Flytmode = mode;
        m.select(node("B"));
        // The data string joins the icon with the page name: icon 4 with page n gives "4n".
        m.NyNode("N", "n", 4, false, false);
        QCOMPARE(tegn(m.rodder()), trae);
        QVERIFY(m.Modified);
        QCOMPARE(m.selected(), node("B")); // the new node is not selected
        QCOMPARE(node("N")->data, "4n");
        QCOMPARE(node("N")->ikon, 4);

        // Dragging C onto x moves it by the same mode.
        m.select(nullptr);
        m.MusDown(node("C"));
        QVERIFY(m.dragging());
        m.MusUp(node("x"), false);
        QVERIFY(!m.dragging());
        QVERIFY(!tegn(m.rodder()).endsWith("C]"));
    }

    // With nothing selected, the index is -1 and the queries are empty; a new node with an empty
    // name is not added.
    void editAndQueries() {
        hent("A\r\n\tB\r\nC\r\n");
        QCOMPARE(m.getTheSelectedIndex(), -1);
        QVERIFY(m.SelectedData().isEmpty());
        QVERIFY(m.InfoFilnavn("html").isEmpty());
        m.RedigerNode("X", "x", 2, false, false); // nothing selected: nothing happens
        QVERIFY(!m.Modified);
        m.NyNode("", "x", 2, false, false);
        QCOMPARE(tegn(m.rodder()), "A[B] C");

        // A path matches by its base name, so /mappe/B.html selects B, whose index is 1 counting A
        // as 0; a repeat or a case difference returns false.
        QVERIFY(m.setSelected("/mappe/B.html"));
        QCOMPARE(m.getTheSelectedIndex(), 1);
        QVERIFY(!m.setSelected("B")); // already selected
        QVERIFY(!m.setSelected("b")); // case counts
        QCOMPARE(m.SelectedData(), "B");
        // For B under A the file name joins the texts along the path: dir/AB.txt.
        QCOMPARE(m.InfoFilnavn("txt"), dir.path() + "/AB.txt");
        QCOMPARE(m.getNodeTekst("C.html"), "C");
        QCOMPARE(m.selected(), node("C"));
        QVERIFY(m.getNodeTekst("ingen").isEmpty());

        // C is selected by the previous lookup, so it is C that becomes D with the page dside.
        m.RedigerNode("D", "dside", 7, false, false);
        QCOMPARE(tegn(m.rodder()), "A[B] D");
        QCOMPARE(m.SelectedData(), "dside");
        QVERIFY(m.Modified);

        // With DataOn off, lookups by page find nothing, and an edited node gets icon -1 and no
        // data.
        m.DataOn = false;
        QVERIFY(!m.setSelected("B"));
        QVERIFY(m.getNodeTekst("B").isEmpty());
        m.RedigerNode("E", "e", 7, false, false);
        QCOMPARE(node("E")->ikon, -1);
        QVERIFY(node("E")->data.isEmpty());
    }

    // Deleting B removes its subtree from the tree. The pages of B and its child C go to the
    // desktop's trash, the missing E is skipped, and the grandchild D's page stays. FileDeleteRB
    // then returns false for the page that is already gone.
    void deleteMovesPagesToTrash() {
        if (underWine())
            QSKIP("Wine has no recycle bin file operation");
        hent("A\r\n\tB\r\n\t\tC\r\n\t\t\tD\r\n\t\tE\r\nF\r\n");
        for (const char* side : {"A", "B", "C", "D", "E", "F"})
            skriv(dir.filePath(QString(side) + ".html"), "<p>");
        QFile::remove(dir.filePath("E.html")); // a page that is missing is skipped
        m.select(node("B"));
        m.SletNode();
        QCOMPARE(tegn(m.rodder()), "A F");
        QVERIFY(m.Modified);
        QVERIFY(!m.selected());
        QVERIFY(!QFile::exists(dir.filePath("B.html")));
        QVERIFY(!QFile::exists(dir.filePath("C.html")));
        QVERIFY(QFile::exists(dir.filePath("D.html"))); // a grandchild's page stays
        QVERIFY(QFile::exists(dir.filePath("A.html")));
        QVERIFY(QFile::exists(dir.filePath("xdg/Trash/files/B.html"))); // restorable
        QVERIFY(!Strukturmodel::FileDeleteRB(dir.filePath("B.html")));
    }

    // A press on the first node starts no drag, and a second press cancels a drag. A drop inside
    // the dragged node's own subtree or onto nothing changes nothing and leaves Modified false. A
    // drop with the flag true makes C the first root.
    void drag() {
        hent("A\r\n\tB\r\n\t\tC\r\nD\r\n");
        m.MusDown(node("A")); // the first node stays put
        QVERIFY(!m.dragging());
        m.MusUp(node("D"), false);
        QCOMPARE(tegn(m.rodder()), "A[B[C]] D");

        m.MusDown(node("B"));
        QVERIFY(m.dragging());
        m.MusDown(node("D")); // a second press cancels
        QVERIFY(!m.dragging());
        m.MusUp(node("D"), false);
        QCOMPARE(tegn(m.rodder()), "A[B[C]] D");
        QVERIFY(!m.Modified);

        m.MusDown(node("B")); // into its own subtree: nothing moves
        m.MusUp(node("C"), false);
        QCOMPARE(tegn(m.rodder()), "A[B[C]] D");
        m.MusDown(node("B")); // onto nothing
        m.MusUp(nullptr, false);
        QVERIFY(!m.Modified);

        m.MusDown(node("C"));
        m.MusUp(node("D"), true); // as the first root
        QCOMPARE(tegn(m.rodder()), "C A[B] D");
        QVERIFY(m.Modified);
    }
};

QTEST_MAIN(TstStrukturModel)
#include "tst_strukturmodel.moc"
