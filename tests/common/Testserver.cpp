// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testserver.h"

#include "Testbestanden.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

Testserver::~Testserver()
{
    m_server.kill();
    m_server.waitForFinished();
}

bool Testserver::start(QString &fout)
{
    // Whatever proxy this machine uses, the requests must reach our server.
    qputenv("no_proxy", "127.0.0.1");
    if (const QString buiten = qEnvironmentVariable("RR_TESTSERVER"); !buiten.isEmpty())
        return gebruikServerVanBuiten(buiten, fout);
    m_pad = m_map.path();

    QProcess openssl;
    // The -nodes option leaves the key without a passphrase, so no prompt can block the run.
    // Clients check an IP address against the subjectAltName.
    openssl.start(QStringLiteral(RR_OPENSSL),
                  {u"req"_qs, u"-x509"_qs, u"-nodes"_qs, u"-days"_qs, u"2"_qs, u"-newkey"_qs, u"ec"_qs, u"-pkeyopt"_qs,
                   u"ec_paramgen_curve:prime256v1"_qs, u"-subj"_qs, u"/CN=127.0.0.1"_qs, u"-addext"_qs,
                   u"subjectAltName=IP:127.0.0.1"_qs, u"-keyout"_qs, bestand(u"key.pem"_qs), u"-out"_qs,
                   certificaat()});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
        fout = QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }

    // Only standard error is passed through; standard output stays readable here, because the
    // ports arrive on it.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral(RR_PYTHON),
                   {QStringLiteral(RR_HTTPSSERVER), u"--map"_qs, bestand(u"www"_qs), u"--cert"_qs, certificaat(),
                    u"--key"_qs, bestand(u"key.pem"_qs), u"--log"_qs, bestand(u"verzoeken.log"_qs)});
    // Output may arrive in pieces, so the loop waits for a whole line; a timeout or the server's
    // exit ends it.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead()) {
            fout = u"the test server did not start"_qs;
            return false;
        }
    }
    return leesPoorten(m_server.readLine(), fout);
}

bool Testserver::gebruikServerVanBuiten(const QString &map, QString &fout)
{
    m_pad = map;
    // The server outlives this program: its case folders carry this process's number.
    m_voorvoegsel = QString::number(QCoreApplication::applicationPid()) + u'-';
    QFile poorten(bestand(u"poorten"_qs));
    if (!poorten.open(QIODevice::ReadOnly)) {
        fout = u"the test server beside the tests gave no ports in "_qs + poorten.fileName();
        return false;
    }
    return leesPoorten(poorten.readLine(), fout);
}

bool Testserver::leesPoorten(const QByteArray &regel, QString &fout)
{
    const QList<QByteArray> poorten = regel.trimmed().split(' ');
    if (poorten.size() != 2) {
        fout = u"the test server gave no ports"_qs;
        return false;
    }
    m_basis = u"https://127.0.0.1:"_qs + QString::fromLatin1(poorten[0]);
    m_httpBasis = u"http://127.0.0.1:"_qs + QString::fromLatin1(poorten[1]);
    return true;
}

void Testserver::bied(const QString &pad, const QByteArray &bytes)
{
    // Dropping the leading slash turns /a/b.htm into a/b.htm; with it, QDir::filePath would take
    // the key as an absolute path.
    Maak(bestand(u"www"_qs), {{pad.mid(1), bytes}});
}

QList<QJsonObject> Testserver::verzoeken() const
{
    QFile log(bestand(u"verzoeken.log"_qs));
    QList<QJsonObject> gelezen;
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray &regel : log.readAll().split('\n')) {
            // The newline after the last entry yields an empty piece, which is skipped.
            if (!regel.isEmpty())
                gelezen.append(QJsonDocument::fromJson(regel).object());
        }
    }
    return gelezen;
}
