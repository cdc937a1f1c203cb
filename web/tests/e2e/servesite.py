#!/usr/bin/env python3
"""Serves a folder as a school's web server might, for the page's tests: on a port of its own,
which it prints once it listens, then a line for each request it answers.

usage: servesite.py FOLDER [--cache-for SECONDS] [--octet-stream EXT ...]
  FOLDER is looked up afresh for every request: a test puts a new release in place by pointing a
  link at another folder.
  --cache-for      every file is sent with Cache-Control: max-age=SECONDS
  --octet-stream   files ending in EXT (".js", ".wasm") are typed application/octet-stream, as
                   servers do that do not know the type
Without --cache-for, files carry only their Last-Modified, from their dates on disk.
"""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    cache_for = None
    octet_stream = ()

    def guess_type(self, path):
        if str(path).endswith(tuple(self.octet_stream)):
            return "application/octet-stream"
        return super().guess_type(path)

    def end_headers(self):
        if self.cache_for is not None:
            self.send_header("Cache-Control", f"max-age={self.cache_for}")
        super().end_headers()

    # One line a request on standard output: "GET /path 200".
    def log_request(self, code="-", size="-"):
        print(self.command, self.path, int(code), flush=True)

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--cache-for", type=int)
    parser.add_argument("--octet-stream", nargs="*", default=[])
    options = parser.parse_args()
    Handler.cache_for = options.cache_for
    Handler.octet_stream = options.octet_stream
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=options.folder)
    )
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
