// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingsoortvermoeden.h"

#include "Ratingsoort.h"
#include "Uitpakgrenzen.h"
#include "text/Bibliotheekpad.h"
#include "text/Invoerbestand.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <memory>

#include <zip.h>

namespace {

// The kind whose word ("KLASSIEK") naam holds; null when it holds none or more than one.
QChar SoortUitNaam(const QString &naam)
{
    QChar gevonden;
    for (const Ratingsoortgegevens &soort : Ratingsoorten()) {
        if (soort.lijstbestand.isEmpty() || IsFidesoort(soort.code)
            || !naam.contains(soort.lijstbestand.chopped(4), Qt::CaseInsensitive))
            continue;
        if (!gevonden.isNull())
            return {};
        gevonden = soort.code;
    }
    return gevonden;
}

// Whether pad is a regular file of at most maxBytes that starts as a ZIP archive does.
bool IsZip(const QString &pad, qint64 maxBytes)
{
    const auto bestand = OpenInvoerbestand(pad, maxBytes);
    return bestand && (*bestand)->peek(2) == "PK";
}

// The names of the first members of the archive at pad, at most maxLeden of
// them; none when it cannot be opened.
QStringList Ledennamen(const QString &pad, zip_int64_t maxLeden)
{
    int fout = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archief(
        zip_open(Bibliotheekpad(pad).constData(), ZIP_RDONLY, &fout), &zip_discard);
    if (!archief)
        return {};
    const zip_int64_t leden = std::min<zip_int64_t>(zip_get_num_entries(archief.get(), 0), maxLeden);
    QStringList namen;
    for (zip_int64_t i = 0; i < leden; ++i) {
        if (const char *naam = zip_get_name(archief.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            namen.append(QString::fromUtf8(naam));
    }
    return namen;
}

// The kind whose list file stands at the top of the archive at pad; null when
// none does, or lists of more than one kind do.
QChar SoortUitLeden(const QString &pad)
{
    QChar gevonden;
    for (const QString &lid : Ledennamen(pad, Lijstarchiefgrenzen.maxLeden)) {
        for (const Ratingsoortgegevens &soort : Ratingsoorten()) {
            if (soort.lijstbestand.isEmpty() || IsFidesoort(soort.code)
                || lid.compare(soort.lijstbestand, Qt::CaseInsensitive) != 0)
                continue;
            if (!gevonden.isNull() && gevonden != soort.code)
                return {};
            gevonden = soort.code;
        }
    }
    return gevonden;
}

} // namespace

QChar VermoedeRatingsoort(const QString &pad)
{
    if (IsZip(pad, Lijstgrenzen.maxBytes)) {
        if (const QChar soort = SoortUitLeden(pad); !soort.isNull())
            return soort;
    }
    return SoortUitNaam(QFileInfo(pad).fileName());
}

bool IsWebpaginazip(const QString &pad)
{
    // An archive of pages is no larger than its pages may be unpacked.
    if (!IsZip(pad, Websitegrenzen.maxTotaal) || !SoortUitLeden(pad).isNull())
        return false;
    const QStringList namen = Ledennamen(pad, Websitegrenzen.maxLeden);
    return std::any_of(namen.cbegin(), namen.cend(), [](const QString &naam) {
        return naam.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
            || naam.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
    });
}
