// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of a replacement as the next start reads it, in a working
// folder with a link in it that leads elsewhere: whatever the journal says,
// every path it gives to act on lies below the folder's real path, through
// no link, without a control character; and every entry is either taken or
// refused with a reason.

#include "Eis.h"
#include "text/Vervangjournaal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// DATA with the work folder, a file, and "uit", a link to a folder beside DATA.
struct Werkmap
{
    QTemporaryDir basis{(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                        + QStringLiteral("/rr-fuzz-XXXXXX")};
    QString data = basis.filePath(QStringLiteral("DATA"));
    QString echt;
    QString journaal = data + QStringLiteral("/.uitpakken-AbCdEf/journaal.json");

    Werkmap()
    {
        QDir().mkpath(data + QStringLiteral("/.uitpakken-AbCdEf/oud"));
        QDir().mkpath(basis.filePath(QStringLiteral("buiten")));
        QFile::link(basis.filePath(QStringLiteral("buiten")), data + QStringLiteral("/uit"));
        QFile::link(basis.filePath(QStringLiteral("buiten")), data + QStringLiteral("/.uitpakken-AbCdEf/nieuw"));
        QFile a(data + QStringLiteral("/a.htm"));
        a.open(QIODevice::WriteOnly);
        echt = QFileInfo(data).canonicalFilePath();
    }
};

bool IsKoppeling(const QString &pad)
{
    std::error_code fout;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(QFileInfo(pad).filesystemFilePath(), fout));
}

void EisBinnen(const Werkmap &map, const QString &pad)
{
    Eis(pad.startsWith(map.echt + u'/'), "a path below the working folder's real path");
    Eis(QDir::cleanPath(pad) == pad, "a clean path");
    for (const QChar teken : pad)
        Eis(teken.unicode() >= 0x20 && teken.category() != QChar::Other_Control, "no control character");
    QString deel = map.echt;
    for (const QString &stap : pad.sliced(map.echt.size() + 1).split(u'/')) {
        deel += u'/' + stap;
        Eis(!IsKoppeling(deel), "no component a link");
    }
}

qsizetype Lengte(const QJsonValue &waarde)
{
    return waarde.isArray() ? waarde.toArray().size() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Werkmap map;
    const QByteArray tekst(reinterpret_cast<const char *>(data), qsizetype(size));
    const Resultaat<Journaalinhoud> inhoud = LeesVervangjournaal(tekst, map.journaal);
    const QJsonObject object = QJsonDocument::fromJson(tekst).object();
    if (!inhoud) {
        Eis(!inhoud.reden().isEmpty(), "a refusal with a reason");
        return 0;
    }
    for (const QString &pad : inhoud->plan.mappen)
        EisBinnen(map, pad);
    for (const Vervanging &v : inhoud->plan.vervangingen) {
        EisBinnen(map, v.nieuw);
        EisBinnen(map, v.doel);
        EisBinnen(map, v.bewaard);
    }
    for (const QString &weigering : inhoud->geweigerd) {
        Eis(weigering.contains(QStringLiteral(": ")), "a refused entry named with why");
        for (const QChar teken : weigering)
            Eis(teken.unicode() >= 0x20 || teken == u'\n', "a refused entry shown without control characters");
    }
    Eis(inhoud->plan.mappen.size() + inhoud->plan.vervangingen.size() + inhoud->geweigerd.size()
            == Lengte(object.value(u"mappen")) + Lengte(object.value(u"vervangingen")),
        "every entry taken or refused");
    return 0;
}
