// The check of a typed file name: a name it accepts stays inside its folder.
#include "fuzzinput.h"

#include "fileops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString name = QString::fromUtf8(fuzzBytes(data, size));
    if (!FileOps::plainNameError(name).isEmpty())
        return 0;
    FUZZ_CHECK(!name.isEmpty());
    FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\\'));
    FUZZ_CHECK(name != QLatin1String(".") && name != QLatin1String(".."));
    const QString inside = QDir::cleanPath(QStringLiteral("/mappe/") + name);
    FUZZ_CHECK(inside.startsWith(QLatin1String("/mappe/")));
    return 0;
}
