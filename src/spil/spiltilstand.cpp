// The game as a value: TavlixSpil's state taken and given back.
#include "spiltilstand.h"

SpilTilstand TavlixSpil::tilstand() const {
    return {spilFelter(*this), m_spejl.billede()};
}

void TavlixSpil::gendan(const SpilTilstand& t) {
    spilFelter(*this) = t.spil;
    // The wheel's clock follows hjulKoerer through the picture.
    m_spejl.vis(t.tavle);
}
