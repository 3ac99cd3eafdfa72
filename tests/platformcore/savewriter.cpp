// Writes through TextFile::write for tst_interruptedsave, which kills it or takes
// away its rights.
//   savewriter loop <path>   writes two different contents in turn until killed,
//                            saying "begin" and "end" around each save
//   savewriter once <path>   writes once; on failure prints the message and exits 1
// As root, "once" first becomes the user nobody: root may write in any folder.
#include "savecontents.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "loop") == 0) {
        const QStringList contents[] = {SaveContents::lines('B'), SaveContents::lines('C')};
        for (int i = 0;; ++i) {
            // The test reads where the kill came: after "begin", a save was cut off.
            std::fputs("begin\n", stdout);
            std::fflush(stdout);
            TextFile::write(path, contents[i % 2]);
            std::fputs("end\n", stdout);
            std::fflush(stdout);
        }
    }
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 3;
#endif
    try {
        TextFile::write(path, SaveContents::lines('N'));
    } catch (const TavlixError& e) {
        std::fputs(e.message().toUtf8().constData(), stdout);
        return 1;
    }
    return 0;
}
