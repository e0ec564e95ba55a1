// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandsvervanging.h"

#include "Bestandsfout.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool Bestaat(const QString &pad)
{
    const QFileInfo info(pad);
    return info.exists() || info.isSymLink();
}

void ZetTerug(const QList<Vervanging> &vervangingen, qsizetype gedaan)
{
    while (gedaan-- > 0) {
        const Vervanging &v = vervangingen[gedaan];
        QFile::remove(v.doel);
        if (Bestaat(v.bewaard))
            QFile::rename(v.bewaard, v.doel);
    }
}

} // namespace

Resultaat<void> VervangAlle(const QList<Vervanging> &vervangingen)
{
    for (const Vervanging &v : vervangingen) {
        const QFileInfo doel(v.doel);
        if (doel.isDir() && !doel.isSymLink())
            return Mislukt(QStringLiteral("op de plaats van %1 staat een map").arg(Padtekst(v.doel)));
    }
    // QFile::rename never overwrites, hence the moving aside.
    for (qsizetype gedaan = 0; gedaan < vervangingen.size(); ++gedaan) {
        const Vervanging &v = vervangingen[gedaan];
        const bool hadOud = Bestaat(v.doel);
        QFile oud(v.doel);
        if (hadOud && !oud.rename(v.bewaard)) {
            ZetTerug(vervangingen, gedaan);
            return Mislukt(
                QStringLiteral("%1 kan niet worden vervangen (%2)").arg(Padtekst(v.doel), oud.errorString()));
        }
        QFile nieuw(v.nieuw);
        if (!nieuw.rename(v.doel)) {
            const QString reden = QStringLiteral("%1 kan niet op zijn plaats worden gezet (%2)")
                                      .arg(Padtekst(v.doel), nieuw.errorString());
            if (hadOud)
                QFile::rename(v.bewaard, v.doel);
            ZetTerug(vervangingen, gedaan);
            return Mislukt(reden);
        }
    }
    return {};
}
