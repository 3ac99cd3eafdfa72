#include "ansicodec.h"
#include "danishorder.h"
#include "datafolders.h"
#if __has_include("effectsoundplayer.h")
#include "effectsoundplayer.h"
#endif
#include "fileops.h"
#include "firststart.h"
#include "options.h"
#include "shippeddata.h"
#include "textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>

// The starting content a new data folder gets: what the build lays out must be
// playable as it stands.
class TstTavlixmappe : public QObject {
    Q_OBJECT

    QString m_mappe;

    QStringList filer(const QString& under, const QString& endelse) const {
        return FileOps::listFiles(m_mappe + u'/' + under, endelse);
    }

    // Windows-1252 without a mark, CR LF after every line; the decoded lines.
    static QStringList tekstfil(const QString& sti) {
        QFile f(sti);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        TextEncoding enc = TextEncoding::Utf8Bom;
        const QStringList linjer = TextFile::decode(bytes, &enc);
        if (enc != TextEncoding::Ansi || TextFile::encode(linjer) != bytes)
            return {};
        return linjer;
    }

    static void ord(const QString& fil, const QString& linje) {
        QVERIFY2(!linje.trimmed().isEmpty(), qPrintable(fil));
        QVERIFY2(linje.size() <= 30, qPrintable(fil + ": " + linje));
        QVERIFY2(AnsiCodec::canEncode(linje), qPrintable(fil + ": " + linje));
    }

    // A word the board can show: letters A-Z, Æ, Ø, Å with hyphens between its parts
    // (a hyphen is shown from the start), nothing else. A space stays hidden until
    // the whole word is guessed, so a phrase is allowed only where its category tells
    // how many words it has ("Ordsprog på tre ord"), and only a few of them.
    static int ordIKategori(const QString& kategori) {
        static const QRegularExpression antal(QStringLiteral("på (to|tre|fire) ord$"));
        const QRegularExpressionMatch m = antal.match(kategori);
        return m.hasMatch() ? QStringList{"to", "tre", "fire"}.indexOf(m.captured(1)) + 2 : 1;
    }
    static bool spilbart(const QString& ord, int antalOrd) {
        static const QRegularExpression et(QStringLiteral("^[A-ZÆØÅ]+(-[A-ZÆØÅ]+)*$"));
        const QStringList dele = ord.toUpper().split(u' ');
        return dele.size() == antalOrd &&
               std::all_of(dele.begin(), dele.end(),
                           [](const QString& del) { return et.match(del).hasMatch(); });
    }

private slots:
    void initTestCase() {
        m_mappe = ShippedData::subfolder(QString::fromUtf16(FirstStart::templateName));
        QVERIFY2(!m_mappe.isEmpty(), "the build lays out the starting data folder");
    }

    void emnerMedFastKategori() {
        const QStringList emner = filer("Emner1", ".txt");
        QVERIFY(emner.size() >= 10);
        for (const QString& emne : emner) {
            const QStringList linjer = tekstfil(m_mappe + "/Emner1/" + emne);
            QVERIFY2(linjer.size() >= 13 && linjer.size() <= 26, qPrintable(emne));
            for (const QString& linje : linjer)
                ord(emne, linje);
            QCOMPARE(QSet<QString>(linjer.begin(), linjer.end()).size(), linjer.size());
            QCOMPARE(ordIKategori(linjer.first()), 1);
            for (const QString& linje : linjer.mid(1))
                QVERIFY2(spilbart(linje, 1), qPrintable(emne + ": " + linje));
        }
    }

    void emnerMedFlereKategorier() {
        const QStringList emner = filer("Emner2", ".txt");
        QVERIFY(!emner.isEmpty());
        for (const QString& emne : emner) {
            const QStringList linjer = tekstfil(m_mappe + "/Emner2/" + emne);
            QVERIFY2(linjer.size() >= 14 && linjer.size() % 2 == 0, qPrintable(emne));
            for (const QString& linje : linjer)
                ord(emne, linje);
            int saetninger = 0;
            for (qsizetype i = 0; i + 1 < linjer.size(); i += 2) {
                const QString &kategori = linjer[i], &ordet = linjer[i + 1];
                const QString hvad = emne + ": " + kategori + " / " + ordet;
                QVERIFY2(spilbart(ordet, ordIKategori(kategori)), qPrintable(hvad));
                // The category gives nothing of the word away.
                QVERIFY2(!ordet.contains(kategori, Qt::CaseInsensitive), qPrintable(hvad));
                saetninger += ordIKategori(kategori) > 1;
            }
            QVERIFY2(saetninger <= 3, qPrintable(emne));
        }
    }

    void deltagere() {
        const QStringList filerne = filer("Deltagere", ".txt");
        QCOMPARE(filerne.size(), 2);
        for (const QString& fil : filerne) {
            const QStringList navne = tekstfil(m_mappe + "/Deltagere/" + fil);
            QVERIFY2(navne.size() >= 2 && navne.size() <= 10, qPrintable(fil));
            for (const QString& navn : navne)
                ord(fil, navn);
        }
    }

    // Each sound is a plain 16-bit PCM mono WAV, short, and loads in the game's player.
    void lyde() {
        const QStringList lyde = filer("Lydfiler", ".wav");
        QCOMPARE(lyde.size(), 6);
        QStringList stier;
        for (const QString& lyd : lyde) {
            const QString sti = m_mappe + "/Lydfiler/" + lyd;
            QFile f(sti);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            QVERIFY2(b.size() > 44 && b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ",
                     qPrintable(lyd));
            const auto u16 = [&b](int at) {
                return qFromLittleEndian<quint16>(b.constData() + at);
            };
            const auto u32 = [&b](int at) {
                return qFromLittleEndian<quint32>(b.constData() + at);
            };
            QCOMPARE(u32(4), quint32(b.size() - 8));
            QCOMPARE(u32(16), 16u);
            QCOMPARE(u16(20), 1);  // PCM
            QCOMPARE(u16(22), 1);  // mono
            QCOMPARE(u16(34), 16); // bits
            QCOMPARE(b.mid(36, 4), QByteArray("data"));
            QCOMPARE(u32(40), quint32(b.size() - 44));
            const double sekunder = (b.size() - 44) / 2.0 / u32(24);
            QVERIFY2(sekunder > 0.2 && sekunder < 1.5, qPrintable(lyd));
            stier << sti;
        }
#if __has_include("effectsoundplayer.h")
        EffectSoundPlayer player;
        player.keepLoaded(stier);
        for (const QString& sti : std::as_const(stier))
            QTRY_VERIFY2(player.isLoaded(sti), qPrintable(sti));
#endif
    }

    // The options choose a sound for every event, by its place in the settings
    // window's list ("Ingen lyd" first, then the files in order), and remember the family.
    void options() {
        const QString sti = m_mappe + "/Options/Options.txt";
        QCOMPARE(tekstfil(sti).size(), 19);
        TavlixOptions o;
        QVERIFY(OptionsFile::read(sti, o));
        QCOMPARE(o.designname, QString("Iceberg Classico"));
        QCOMPARE(o.optHentDeltagere, u'1');
        QCOMPARE(o.optDeltagerfil, QString("Familien.txt"));
        const QStringList lyde = filer("Lydfiler", ".wav");
        const auto lyd = [&lyde](int index) { return lyde.value(index - 1); };
        QCOMPARE(lyd(o.lydIndex1), QString("Bogstav.wav"));
        QCOMPARE(lyd(o.lydIndex2), QString("Ikke fundet.wav"));
        QCOMPARE(lyd(o.lydIndex3), QString("U-Tur.wav"));
        QCOMPARE(lyd(o.lydIndex4), QString("X-Tur.wav"));
        QCOMPARE(lyd(o.lydIndex5), QString("Hele ordet.wav"));
        QCOMPARE(lyd(o.lydIndex6), QString("Falit.wav"));
        QVERIFY(o.medtagXtur && o.medtagUtur && o.medtagGet && o.medtagFalit);
        QCOMPARE(o.antalLykke, 32);
        // No window position: the first start places the windows on the screen.
        QVERIFY(!o.hasMainPos);
    }

    // Copied into a new root, the remembered family is a full path that exists.
    void fyldNyRod() {
        QTemporaryDir tmp;
        const DataFolders d = DataFolders::under(tmp.filePath("Tavlixmappe"));
        d.create();
        const QStringList kopieret = FirstStart::fill(d, m_mappe);
        QVERIFY(kopieret.contains("Emner1/Dyr.txt"));
        QVERIFY(kopieret.contains("Lydfiler/Falit.wav"));
        TavlixOptions o;
        QVERIFY(OptionsFile::read(d.optFilnavn, o));
        QCOMPARE(o.optDeltagerfil, d.deltagerDir + "/Familien.txt");
        QVERIFY(QFile::exists(o.optDeltagerfil));
        QCOMPARE(o.lydIndex6, 2);
    }

    // A first filling cut short (the program ended in the middle of it) is done again at
    // the next start, over the part-written file; a root filled to the end never again.
    void afbrudtFyldning() {
        QTemporaryDir tmp;
        const DataFolders d = DataFolders::under(tmp.filePath("Tavlixmappe"));
        QVERIFY(FirstStart::nyRod(d));
        FirstStart::begynd(d);
        d.create();
        QVERIFY(QFile::copy(m_mappe + "/Emner1/Dyr.txt", d.emneDir1 + "/Dyr.txt"));
        QFile halv(d.optFilnavn + ".kopi");
        QVERIFY(halv.open(QIODevice::WriteOnly));
        halv.write("Iceberg");
        halv.close();
        QVERIFY(FirstStart::nyRod(d));

        const QStringList kopieret = FirstStart::fill(d, m_mappe);
        QVERIFY(!kopieret.contains("Emner1/Dyr.txt"));
        QVERIFY(kopieret.contains("Options/Options.txt"));
        TavlixOptions o;
        QVERIFY(OptionsFile::read(d.optFilnavn, o));
        QCOMPARE(o.optDeltagerfil, d.deltagerDir + "/Familien.txt");
        QDirIterator rester(d.programDir, {"*.kopi"}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
        QVERIFY(!rester.hasNext());
        QVERIFY(!FirstStart::nyRod(d));
    }
};

QTEST_MAIN(TstTavlixmappe)
#include "tst_tavlixmappe.moc"
