#!/usr/bin/env python3
# Intent: prove that the font cutter finds every character a source can put on the screen however
# the string is written (as it stands, escaped, raw), and none from comments or character
# literals, which never reach the screen. A character it missed would draw as a blank box in
# the browser version only.
#
# Usage: subset_fonts_test.py   (exit 0 when every case holds)
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import subset_fonts  # noqa: E402

# (source text, characters that must be found, characters that must not)
CASES = [
    ('Label("Knock \u2192 now");', {'\u2192'}, set()),
    (r'Say("Gin\u2026"); Say(u8"caf\u00e9");', {'\u2026', '\u00e9'}, set()),
    (r'Say("\xe2\x98\x85 \303\251");', {'\u2605', '\u00e9'}, set()),
    (r'Say("\U0001F0A1");', {'\U0001F0A1'}, set()),
    ('Help(R"(line one\n\u00bd "quoted" \\u2603)");', {'\u00bd', '"', '\\'}, {'\u2603'}),
    ('Help(R"x(a )" b \u00a7)x");', {'\u00a7'}, set()),
    ("// a comment \u2639 \"not text\u263a\"\nchar c = '\"'; Say(\"ok\");", set(), {'\u2639', '\u263a'}),
    ('/* block \u2764 */ Say("\\"quoted\\" \u00f1");', {'\u00f1', '"'}, {'\u2764'}),
]


def main():
    failures = 0
    for source, wanted, unwanted in CASES:
        found = subset_fonts.characters_of(source)
        missed, stray = wanted - found, unwanted & found
        if missed or stray:
            failures += 1
            print('FAIL %r: missed %r, found stray %r' % (source, sorted(missed), sorted(stray)))
    keep = subset_fonts.drawable(set())
    if not all(chr(c) in keep for c in range(0x20, 0x7f)):
        failures += 1
        print('FAIL printable ASCII is not all kept')
    print('font cutter: %s' % ('passed' if failures == 0 else '%d failed' % failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
