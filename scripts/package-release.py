#!/usr/bin/env python3
"""Packs the release zip: the exe, the Japanese guide as a text file for Notepad, and SHA256SUMS.

    package-release.py EXE GUIDE.md OUTPUT.zip

The same inputs give the same bytes: the entries stand in name order, all with the time of
SOURCE_DATE_EPOCH (seconds since 1970, UTC), the same permissions and the same compression.
"""
import hashlib
import os
import sys
import time
import zipfile

GUIDE_NAME = "Vosktel-guide-ja.txt"
EXE_NAME = "Vosktel.exe"
BOM = "\ufeff"


def notepad_text(markdown):
    """UTF-8 with a byte order mark and CRLF line ends: what every Notepad reads as Unicode."""
    text = markdown.decode("utf-8").removeprefix(BOM).replace("\r\n", "\n").replace("\r", "\n")
    if not text.endswith("\n"):
        text += "\n"
    return (BOM + text.replace("\n", "\r\n")).encode("utf-8")


def entry_time():
    seconds = int(os.environ["SOURCE_DATE_EPOCH"])
    # A zip file cannot hold a time before 1980.
    return time.gmtime(max(seconds, 315532800))[:6]


def main(exe_path, guide_path, zip_path):
    with open(exe_path, "rb") as f:
        exe = f.read()
    with open(guide_path, "rb") as f:
        guide = notepad_text(f.read())
    files = {EXE_NAME: exe, GUIDE_NAME: guide}
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in sorted(files.items()))
    files["SHA256SUMS"] = sums.encode("ascii")

    when = entry_time()
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in sorted(files):
            info = zipfile.ZipInfo(name, date_time=when)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, files[name], compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
