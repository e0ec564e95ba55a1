// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real HTTPS server on 127.0.0.1 (httpsserver.py) with a certificate made
// for this run; a client trusts it only when handed certificaat(). It also
// serves the same files over plain HTTP, only to prove that is never used.
// A test program built for Windows runs under Wine, which cannot wait for a
// Linux program: there CTest starts the server beside it (testserver.sh) and
// RR_TESTSERVER names the server's folder.
class Testserver
{
public:
    ~Testserver();

    // Makes the certificate and starts the server; false with a reason in fout.
    bool start(QString &fout);

    QString basis() const { return m_basis; } // "https://127.0.0.1:<port>"
    QString httpBasis() const { return m_httpBasis; } // the same files over plain HTTP
    QString certificaat() const { return bestand(QStringLiteral("cert.pem")); }

    // A folder of its own for every case, so no case is served what another put there.
    QString nieuweServermap() { return QStringLiteral("/%1geval%2").arg(m_voorvoegsel).arg(++m_volgnummer); }
    // Serves bytes at pad (starting with "/"); a failure is the test's (see HULP).
    void bied(const QString &pad, const QByteArray &bytes);
    // Every request so far: scheme, path and headers (names in lower case).
    QList<QJsonObject> verzoeken() const;

private:
    bool gebruikServerVanBuiten(const QString &map, QString &fout);
    bool leesPoorten(const QByteArray &regel, QString &fout);
    QString bestand(const QString &naam) const { return m_pad + u'/' + naam; }

    QTemporaryDir m_map;
    QString m_pad; // certificate, request log and the served files below "www"
    QString m_voorvoegsel; // of the case folders, when other programs share the server
    QProcess m_server;
    QString m_basis;
    QString m_httpBasis;
    int m_volgnummer = 0;
};
