#!/usr/bin/env python3
"""Runs the program's HTML checker and the Nu Html Checker over the corpus and compares them.

For the rule classes both cover, every finding of ours must be reported by the Nu checker
within one line, ours must report at least 90% of the Nu checker's findings, and the valid
modern pages (gueltig-*) must give no finding of ours at all. The pages are served over a
loopback HTTP server, so that the Nu checker reads Windows-1252 pages by their meta element.

Usage: compare_with_nu.py CHECKER VNU_JAR CORPUS
"""
import functools
import http.server
import json
import os
import re
import subprocess
import sys
import threading

OURS = {
    'open': 'structure', 'stray': 'structure', 'misnested': 'structure',
    'duplicate-id': 'duplicate-id', 'duplicate-attribute': 'duplicate-attribute',
    'unknown-attribute': 'unknown-attribute',
    'obsolete-element': 'obsolete', 'obsolete-attribute': 'obsolete',
    'missing-alt': 'missing-alt',
}

NU = [
    (r'^Unclosed element ', 'structure'),
    (r'^Stray (end|start) tag ', 'structure'),
    (r'violates nesting rules', 'structure'),
    (r'^No “[^”]+” element in scope but a “[^”]+” end tag seen', 'structure'),
    (r'^End tag “br”', 'structure'),
    (r'Ignoring the tag', 'structure'),
    (r'^Start tag “[^”]+” seen but an element of the same type was already open', 'structure'),
    (r'^Duplicate ID ', 'duplicate-id'),
    (r'^Duplicate attribute ', 'duplicate-attribute'),
    (r'^Attribute “[^”]+” not allowed on element “[^”]+” at this point', 'unknown-attribute'),
    (r'^The “[^”]+” (element|attribute)( on the “[^”]+” element)? is obsolete', 'obsolete'),
    (r'^An “img” element must have an “alt” attribute', 'missing-alt'),
]

# Messages that only sum up others of the same place ("there were open elements").
SUMMARIES = [r'seen, but there were (open|unclosed) elements', r'^End of file seen and there were open']


def nu_class(message):
    if any(re.search(pattern, message) for pattern in SUMMARIES):
        return None
    for pattern, name in NU:
        if re.search(pattern, message):
            return name
    return None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def nu_findings(jar, base, pages):
    run = subprocess.run(['java', '-Dnu.validator.servlet.allow-forbidden-hosts=true', '-jar', jar, '--format', 'json', '--exit-zero-always'] +
                         [base + page for page in pages], capture_output=True, text=True)
    findings = []
    for message in json.loads(run.stderr or run.stdout)['messages']:
        page = message.get('url', '')[len(base):]
        kind = nu_class(message.get('message', ''))
        if kind and message.get('type') in ('error', 'info') and 'lastLine' in message:
            last = message['lastLine']
            findings.append((page, message.get('firstLine', last), last, kind, message['message']))
    return findings


def our_findings(checker, corpus, pages):
    run = subprocess.run([checker] + [os.path.join(corpus, page) for page in pages],
                         capture_output=True, text=True, check=True)
    findings = []
    for line in run.stdout.splitlines():
        path, number, _column, rule, message = line.split('\t', 4)
        findings.append((os.path.basename(path), int(number), rule, message))
    return findings


def main():
    checker, jar, corpus = sys.argv[1:4]
    pages = sorted(name for name in os.listdir(corpus) if name.endswith('.html'))
    server = serve(corpus)
    try:
        nu = nu_findings(jar, 'http://127.0.0.1:%d/' % server.server_address[1], pages)
    finally:
        server.shutdown()
    ours = our_findings(checker, corpus, pages)

    def near(page, line, kind):
        return any(p == page and k == kind and first - 1 <= line <= last + 1
                   for p, first, last, k, _ in nu)

    failures = []
    for page, line, rule, message in ours:
        if page.startswith('gueltig-'):
            failures.append('valid page has a finding: %s:%d %s' % (page, line, message))
        elif rule in OURS and not near(page, line, OURS[rule]):
            failures.append('not confirmed by Nu: %s:%d %s' % (page, line, message))
    found = 0
    for page, first, last, kind, message in nu:
        if any(p == page and OURS.get(rule) == kind and first - 1 <= line <= last + 1
               for p, line, rule, _ in ours):
            found += 1
        else:
            print('missed: %s:%d %s' % (page, last, message))
    recall = found / len(nu) if nu else 1.0
    shared = sum(1 for finding in ours if finding[2] in OURS)
    print('%d pages; Nu: %d findings in the shared classes, ours: %d; recall %.1f%%' %
          (len(pages), len(nu), shared, 100 * recall))
    if recall < 0.9:
        failures.append('recall %.1f%% is below 90%%' % (100 * recall))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
