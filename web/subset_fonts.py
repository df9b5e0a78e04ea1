#!/usr/bin/env python3
# Intent: cut the game's two faces down to the characters it can draw, so the browser version
# downloads a few dozen kilobytes of font instead of a megabyte and a half.
#
# What the game can draw: every character of every string in its sources (the help text, the
# labels, the dialogs, the names), read as the compiler reads them (escapes decoded, raw strings
# whole), and all of printable ASCII besides, since numbers, scores and anything put together at
# run time are made of it. A character missing here would draw as a blank box, so the set errs
# on the wide side.
#
# Usage: subset_fonts.py SOURCE_FOLDER OUT_FOLDER FONT...
#        subset_fonts.py --characters FILE...   (prints the characters found, for a test)
import pathlib
import re
import sys

SOURCE_SUFFIXES = {'.cc', '.h'}

# A string literal with its prefix: raw strings (R"delim(...)delim"), then ordinary ones. Character
# literals are skipped so that a '"' does not start a string.
LITERAL = re.compile(
    r'''(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'''
    r'''|(?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)"'''
    r"""|'(?:[^'\\\n]|\\.)+'"""
    r'|//[^\n]*|/\*.*?\*/',
    re.S)
ESCAPE = re.compile(r'\\(?:u([0-9a-fA-F]{4})|U([0-9a-fA-F]{8})|x([0-9a-fA-F]+)|([0-7]{1,3})|(.))', re.S)
SIMPLE = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v', '0': '\0'}


def decode(body):
    """The characters of an ordinary literal's body: \\u and \\U name code points, \\x and octal
    escapes name bytes, which together spell UTF-8 as the compiler stores them."""
    out = bytearray()
    at = 0
    for m in ESCAPE.finditer(body):
        out += body[at:m.start()].encode('utf-8')
        at = m.end()
        short, long_, hexa, octal, other = m.groups()
        if short or long_:
            out += chr(int(short or long_, 16)).encode('utf-8')
        elif hexa:
            out.append(int(hexa, 16) & 0xff)
        elif octal:
            out.append(int(octal, 8) & 0xff)
        else:
            out += SIMPLE.get(other, other).encode('utf-8')
    out += body[at:].encode('utf-8')
    return out.decode('utf-8', errors='replace')


def characters_of(text):
    found = set()
    for m in LITERAL.finditer(text):
        if m.group('raw') is not None:
            found.update(m.group('raw'))
        elif m.group('text') is not None:
            found.update(decode(m.group('text')))
    return found


def drawable(characters):
    """What the faces must keep: printable ASCII and every printable character found."""
    keep = {chr(c) for c in range(0x20, 0x7f)}
    keep.update(c for c in characters if c.isprintable() and c != '\ufffd')
    return keep


def source_characters(folder):
    found = set()
    for path in sorted(pathlib.Path(folder).rglob('*')):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            found |= characters_of(path.read_text(encoding='utf-8'))
    return found


def subset(font_file, keep, out_folder):
    from fontTools import subset as ft_subset
    options = ft_subset.Options()
    # Kerning and the other default features stay, and so do the hints: the text looks as it
    # does from the full face.
    options.hinting = True
    options.notdef_outline = True
    font = ft_subset.load_font(str(font_file), options)
    subsetter = ft_subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in keep))
    subsetter.subset(font)
    missing = [c for c in keep if ord(c) not in font.getBestCmap() and c != ' ']
    out = pathlib.Path(out_folder) / pathlib.Path(font_file).name
    ft_subset.save_font(font, str(out), options)
    return missing


def main(argv):
    if len(argv) >= 2 and argv[0] == '--characters':
        found = set()
        for name in argv[1:]:
            found |= characters_of(pathlib.Path(name).read_text(encoding='utf-8'))
        sys.stdout.write(''.join(sorted(drawable(found))))
        return 0
    if len(argv) < 3:
        sys.stderr.write('usage: subset_fonts.py SOURCE_FOLDER OUT_FOLDER FONT...\n')
        return 2
    sources, out_folder, fonts = argv[0], argv[1], argv[2:]
    keep = drawable(source_characters(sources))
    pathlib.Path(out_folder).mkdir(parents=True, exist_ok=True)
    for font_file in fonts:
        missing = subset(font_file, keep, out_folder)
        # A character the full face lacks would be a blank box in the game as it is on a desktop:
        # said at build time, where it can be fixed.
        if missing:
            sys.stderr.write('subset_fonts: %s has no glyph for %s\n' % (
                font_file, ' '.join('U+%04X' % ord(c) for c in sorted(missing))))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
