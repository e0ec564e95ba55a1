#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Local web server for the rating-list download tests.

Serves the files below --map over HTTPS on 127.0.0.1 and, only so that a test
can prove a redirect there is not followed, over plain HTTP on a second port.
Both ports are chosen by the system; once both listen, the server prints
"<https port> <http port>" on one line. Every request is appended to --log as
one JSON line with its scheme, path and headers (names in lower case), before
it is answered.

/status/<code>/<rest> is answered with that status and, as its body, the file
that /<rest> would serve, so that only the status tells the client it failed.
/naar-http/<rest> and /naar-https/<rest> redirect to /<rest> on the plain or
the HTTPS port. /stil/<rest> sends its headers and then nothing for ten
seconds, like a server that hangs halfway.
"""

import argparse
import functools
import http.server
import json
import os
import ssl
import threading
import time


def main():
    opties = argparse.ArgumentParser()
    opties.add_argument("--map", required=True)
    opties.add_argument("--cert", required=True)
    opties.add_argument("--key", required=True)
    opties.add_argument("--log", required=True)
    args = opties.parse_args()
    logslot = threading.Lock()
    poorten = {}

    class Afhandeling(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            with logslot, open(args.log, "a", encoding="utf-8") as log:
                koppen = {naam.lower(): waarde for naam, waarde in self.headers.items()}
                log.write(json.dumps({"schema": self.server.schema, "pad": self.path, "koppen": koppen}) + "\n")
            delen = self.path.split("/")
            if len(delen) > 2 and delen[1] == "status":
                bestand = self.translate_path("/" + "/".join(delen[3:]))
                inhoud = b""
                if os.path.isfile(bestand):
                    with open(bestand, "rb") as f:
                        inhoud = f.read()
                self.send_response(int(delen[2]))
                self.send_header("Content-Type", "application/zip")
                self.send_header("Content-Length", str(len(inhoud)))
                self.end_headers()
                self.wfile.write(inhoud)
            elif len(delen) > 2 and delen[1] in ("naar-http", "naar-https"):
                schema = delen[1][len("naar-"):]
                self.send_response(302)
                self.send_header("Location", f"{schema}://127.0.0.1:{poorten[schema]}/" + "/".join(delen[2:]))
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif len(delen) > 2 and delen[1] == "stil":
                self.send_response(200)
                self.send_header("Content-Type", "application/zip")
                self.send_header("Content-Length", "1000")
                self.end_headers()
                self.wfile.flush()
                time.sleep(10)
            else:
                super().do_GET()

        def log_message(self, *args):
            pass

    def server(schema):
        httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Afhandeling, directory=args.map))
        httpd.schema = schema
        if schema == "https":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(args.cert, args.key)
            httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
        poorten[schema] = httpd.server_address[1]
        return httpd

    servers = [server("https"), server("http")]
    draden = [threading.Thread(target=s.serve_forever, daemon=True) for s in servers]
    for draad in draden:
        draad.start()
    print(poorten["https"], poorten["http"], flush=True)
    for draad in draden:
        draad.join()


if __name__ == "__main__":
    main()
