/*
 * Runs a command and turns its exception into a Danish text for visFejl, returning whether it
 * finished.
 */
#include "kommando.h"

#include "tavlixerror.h"

namespace Kommando {

bool koer(const std::function<void()>& kommando,
          const std::function<void(const QString&)>& visFejl) {
    try {
        kommando();
        return true;
    } catch (const TavlixError& e) {
        visFejl(e.message());
    } catch (const std::bad_alloc&) {
        visFejl(QStringLiteral("Der er ikke hukommelse nok til at gøre det."));
    } catch (const std::exception& e) {
        visFejl(
            QStringLiteral("Der opstod en uventet fejl: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace Kommando
