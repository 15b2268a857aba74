#!/usr/bin/env python3
"""Serves the browser build's site folder on this machine only, as a web host would: each file
with its type, compressed with brotli or gzip when the browser accepts it (pictures and sounds,
already compressed, go as they are), with a validator so a browser or the service worker asking
again gets "not modified". The compressed forms are made once per file and kept while the file
stays the same.

usage: web_serve.py SITE_DIR [PORT]   (PORT 0 picks a free one; the address is printed)
Tests and benchmarks import it: serve(folder) returns a running server.
"""
import email.utils
import gzip
import hashlib
import http.server
import os
import sys
import threading

try:
    import brotli
except ImportError:  # python3-brotli; without it gzip alone
    brotli = None

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm", ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json", ".json": "application/json",
    ".png": "image/png", ".ogg": "audio/ogg", ".wav": "audio/wav",
}
STORED_AS_IS = {".png", ".ogg", ".wav"}


class Packed:
    """The forms of one file as last read: the bytes, gzip and brotli, and its tag."""
    lock = threading.Lock()
    cache = {}

    @classmethod
    def of(cls, path):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        with cls.lock:
            found = cls.cache.get(path)
            if found and found[0] == key:
                return found[1]
        with open(path, "rb") as f:
            raw = f.read()
        forms = {"identity": raw}
        if os.path.splitext(path)[1] not in STORED_AS_IS and len(raw) > 256:
            forms["gzip"] = gzip.compress(raw, 9, mtime=0)
            if brotli:
                forms["br"] = brotli.compress(raw, quality=11)
        packed = {"forms": forms, "tag": '"%s"' % hashlib.sha256(raw).hexdigest()[:20],
                  "modified": email.utils.formatdate(stat.st_mtime, usegmt=True)}
        with cls.lock:
            cls.cache[path] = (key, packed)
        return packed


def accepted(header):
    """The encodings an Accept-Encoding header takes (those given a weight of 0 refused)."""
    names = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        weight = params.replace(" ", "").lower()
        if weight.startswith("q=") and weight[2:].strip("0.") == "":
            continue
        names.add(name.strip().lower())
    return names


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.respond(head=True)

    def do_GET(self):
        self.respond(head=False)

    def respond(self, head):
        relative = self.path.split("?", 1)[0].split("#", 1)[0]
        relative = os.path.normpath("/" + relative).lstrip("/") or "index.html"
        path = os.path.join(self.folder, relative)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.send_status(404, b"not found\n")
        packed = Packed.of(path)
        if self.headers.get("If-None-Match") == packed["tag"]:
            self.send_response(304)
            self.send_header("ETag", packed["tag"])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        wanted = accepted(self.headers.get("Accept-Encoding"))
        encoding = next((e for e in ("br", "gzip") if e in wanted and e in packed["forms"]),
                        "identity")
        body = packed["forms"][encoding]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1],
                                                   "application/octet-stream"))
        if encoding != "identity":
            self.send_header("Content-Encoding", encoding)
        if len(packed["forms"]) > 1:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", packed["tag"])
        self.send_header("Last-Modified", packed["modified"])
        # Always asked again, so a new build is seen at once (the service worker keeps the
        # offline copy).
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if head:
            return
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True  # the page went away (a reload) mid-answer

    def send_status(self, code, body):
        self.send_response(code)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away mid-request (a reload, a closed tab) is no error.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def serve(folder, port=0, host="127.0.0.1"):
    """A server of `folder` running on its own thread; .server_address gives its port."""
    handler = type("SiteHandler", (Handler,), {"folder": os.path.abspath(folder)})
    server = Server((host, port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    if not brotli:
        print("web serve: python3-brotli is missing: gzip only")
    server = serve(sys.argv[1], port)
    print("serving %s on http://127.0.0.1:%d/ (Ctrl-C ends)" % (sys.argv[1], server.server_address[1]),
          flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
