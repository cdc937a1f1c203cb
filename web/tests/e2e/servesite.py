#!/usr/bin/env python3
"""Serves a folder as a school's web server might, for the page's tests: on a port of its own,
which it prints once it listens, then a line for each request it answers, with the bytes sent.

usage: servesite.py FOLDER [--cache-for SECONDS] [--octet-stream EXT ...] [--header 'NAME: VALUE' ...]
                    [--delay PATH=MS ...]
  FOLDER is looked up afresh for every request: a test puts a new release in place by pointing a
  link at another folder.
  --cache-for      every file is sent with Cache-Control: max-age=SECONDS
  --octet-stream   files ending in EXT (".js", ".wasm") are typed application/octet-stream, as
                   servers do that do not know the type
  --header         a header sent with every file (a Content-Security-Policy, say)
  --delay          the file at PATH ("/splash.css") answered only MS milliseconds after it was asked
Without --cache-for, files carry only their Last-Modified, from their dates on disk.

Lines on standard input hold a file back, as a slow line would, for as long as a test needs:
  hold PATH        requests for PATH ("/tavimo-core.wasm") wait, each printed as "HELD GET PATH"
                   as it arrives
  release          the requests waiting are answered, and later ones at once
"""
import argparse
import functools
import http.server
import sys
import threading
import time


class CountingWriter:
    """Counts the bytes written to the connection: the status line, the headers and the body."""

    def __init__(self, out):
        self.out = out
        self.count = 0

    def write(self, data):
        self.count += len(data)
        return self.out.write(data)

    def __getattr__(self, name):
        return getattr(self.out, name)


# Requests are answered on threads of their own: one line is printed at a time, whole.
printing = threading.Lock()


def say(*words):
    with printing:
        print(*words, flush=True)


class Holding:
    """The path held back, if any, and the gate its requests wait at."""

    path = None
    gate = threading.Event()

    @classmethod
    def follow(cls, lines):
        for line in lines:
            words = line.split()
            if words[:1] == ["hold"] and len(words) == 2:
                cls.gate.clear()
                cls.path = words[1]
            elif words == ["release"]:
                cls.path = None
                cls.gate.set()


class Handler(http.server.SimpleHTTPRequestHandler):
    cache_for = None
    octet_stream = ()
    headers_sent = ()
    delays = {}
    status = None

    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile)

    # One line a request on standard output, once answered: "GET /path 200 1234", the last the
    # bytes sent.
    def handle_one_request(self):
        self.status = None
        before = self.wfile.count
        super().handle_one_request()
        if self.status is not None:
            say(self.command, self.path, self.status, self.wfile.count - before)

    def send_head(self):
        if Holding.path is not None and self.path.split("?")[0] == Holding.path:
            say("HELD", self.command, self.path)
            Holding.gate.wait()
        delay = self.delays.get(self.path.split("?", 1)[0])
        if delay:
            time.sleep(delay / 1000)
        return super().send_head()

    def log_request(self, code="-", size="-"):
        self.status = int(code)

    def guess_type(self, path):
        if str(path).endswith(tuple(self.octet_stream)):
            return "application/octet-stream"
        return super().guess_type(path)

    def end_headers(self):
        if self.cache_for is not None:
            self.send_header("Cache-Control", f"max-age={self.cache_for}")
        for header in self.headers_sent:
            self.send_header(*(part.strip() for part in header.split(":", 1)))
        super().end_headers()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A browser that goes before its answer is sent (a test closing it while the page still loads)
    # is nothing to report.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--cache-for", type=int)
    parser.add_argument("--octet-stream", nargs="*", default=[])
    parser.add_argument("--header", action="append", default=[])
    parser.add_argument("--delay", action="append", default=[])
    options = parser.parse_args()
    Handler.cache_for = options.cache_for
    Handler.octet_stream = options.octet_stream
    Handler.headers_sent = options.header
    Handler.delays = {path: float(ms) for path, ms in (delay.split("=", 1) for delay in options.delay)}
    server = Server(
        ("127.0.0.1", 0), functools.partial(Handler, directory=options.folder)
    )
    print(server.server_address[1], flush=True)
    threading.Thread(target=Holding.follow, args=(sys.stdin,), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
