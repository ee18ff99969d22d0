# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page of tools/build-web on this machine: its folder, a server for it
on loopback, and headless Chromium to look at it (tools/serve-web,
tools/look-web)."""

import contextlib
import functools
import glob
import http.server
import os
import shutil
import sys
import tempfile
import threading

TREE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """Every answer says not to keep a copy, so that a reload after a build
    shows the new page."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))


def packed_page():
    """The folder tools/build-web packed last (in BK_WEB_BUILD), or None."""
    out = os.environ.get("BK_WEB_BUILD", os.path.join(TREE, "build-web"))
    pages = sorted(glob.glob(os.path.join(out, "stage", "brambleknot-*-web")))
    return pages[-1] if pages else None


def page_folder(folder):
    """The given folder, or the packed one; exits when it holds no page."""
    folder = folder or packed_page()
    if not folder or not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit("No page to serve: tools/build-web packs one, or name its folder")
    return folder


class QuietPageHandler(PageHandler):
    def log_message(self, format, *args):
        pass


def page_server(folder, port=0, log=True):
    """A server of the folder on 127.0.0.1 (port 0: one the system chooses)."""
    handler = PageHandler if log else QuietPageHandler
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))


@contextlib.contextmanager
def served(folder):
    """The folder served from a thread of this process; yields its address."""
    with page_server(folder, log=False) as server:
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield "http://127.0.0.1:%d/" % server.server_address[1]
        finally:
            server.shutdown()


# What the page says, kept from its first script on: the console, uncaught
# errors and rejected promises.
CONSOLE_RECORDER = """
window.__bkConsole = [];
for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
  const original = console[level];
  console[level] = function (...args) {
    window.__bkConsole.push(level + ': ' + args.join(' '));
    original.apply(console, args);
  };
}
window.addEventListener('error', e => window.__bkConsole.push('uncaught: ' + e.message));
window.addEventListener('unhandledrejection', e => window.__bkConsole.push('rejected: ' + e.reason));
"""


@contextlib.contextmanager
def headless_chromium(language="de-DE", width=1000, height=700):
    """Debian's Chromium through its chromedriver, with a fresh profile that
    is removed afterwards, talking to nothing but the page. The sandbox is
    left off only for root, where Chromium refuses it."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="brambleknot-chromium.")
    options = webdriver.ChromeOptions()
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--lang=" + language,
             "--window-size=%d,%d" % (width, height), "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    for flag in flags:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": CONSOLE_RECORDER})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def console_of(driver):
    """What the page has said since it was loaded."""
    return driver.execute_script("return window.__bkConsole || []")
