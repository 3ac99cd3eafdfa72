// The corpus replayed without libFuzzer: every file of the folders or the files named
// on the command line, by default the target's corpus, goes once through the target.
// A failed check aborts; the last name printed is the input that failed.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths.append(QString::fromLocal8Bit(argv[i]));
    if (paths.isEmpty())
        paths.append(QStringLiteral(TAVLIX_CORPUS));
    int count = 0;
    for (const QString& path : paths) {
        QStringList files{path};
        if (QFileInfo(path).isDir()) {
            files.clear();
            const QDir dir(path);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                files.append(dir.filePath(name));
        }
        for (const QString& file : files) {
            std::fprintf(stderr, "%s\n", qPrintable(QDir::toNativeSeparators(file)));
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot be read\n");
                return 1;
            }
            const QByteArray bytes = input.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   size_t(bytes.size()));
            ++count;
        }
    }
    // A corpus gone missing must not pass as one that passed.
    if (count == 0) {
        std::fprintf(stderr, "no inputs in %s\n", qPrintable(paths.join(u' ')));
        return 1;
    }
    std::printf("%d inputs passed\n", count);
    return 0;
}
