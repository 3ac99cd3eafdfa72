/*
 * Gives the version string fixed at build time.
 */
#include "tavlixregler.h"

namespace Regler {

QString version() {
    return QStringLiteral(TAVLIX_VERSION);
}

} // namespace Regler
