#include "Eis.h"
#include "state/Programmatoestand.h"
#include "webpages/Uitslagenlezer.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int Ronde = 3;

bool Leeg(const Programmatoestand &t, int spel)
{
    for (int vlak = VlakDatum; vlak <= VlakUitslag; ++vlak)
        if (!t.Uitslagenlijst(Ronde, vlak, spel).isEmpty())
            return false;
    return true;
}

bool Volledig(const Programmatoestand &t, int spel)
{
    for (int vlak = VlakDatum; vlak <= VlakUitslag; ++vlak)
        if (t.Uitslagenlijst(Ronde, vlak, spel).isEmpty())
            return false;
    return true;
}

// What the player list relies on: complete games 1..N in a row, one date for
// all of them, nothing after them. A failed read may leave one game in part.
void ControleerRonde(const Programmatoestand &t, bool gelukt)
{
    int n = 0;
    while (n < MaxNuitslagenPerRonde && Volledig(t, n + 1))
        ++n;
    const QString datum = t.Uitslagenlijst(Ronde, VlakDatum, 1);
    for (int spel = 1; spel <= n; ++spel) {
        Eis(t.Uitslagenlijst(Ronde, VlakDatum, spel) == datum, "one date for the round");
        Eis(t.Uitslagenlijst(Ronde, VlakDatum, spel).size() == 8, "date of eight characters");
        Eis(t.Uitslagenlijst(Ronde, VlakUitslag, spel).size() <= 3, "result of at most three characters");
        Eis(t.Uitslagenlijst(Ronde, VlakWit, spel).contains(u", "), "white name normalised");
        Eis(t.Uitslagenlijst(Ronde, VlakZwart, spel).contains(u", "), "black name normalised");
    }
    const int eersteLege = gelukt ? n + 1 : n + 2;
    for (int spel = eersteLege; spel <= MaxNuitslagenPerRonde; ++spel)
        Eis(Leeg(t, spel), "nothing after the last game");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Kept between inputs: LeegRonde must leave nothing of the previous page behind.
    static Programmatoestand toestand;

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer pagina;
    pagina.setData(bytes);
    pagina.open(QIODevice::ReadOnly);

    LeegRonde(toestand, Ronde);
    const bool gelukt = LeesUitslagen(pagina, toestand, Ronde);
    ControleerRonde(toestand, gelukt);
    return 0;
}
