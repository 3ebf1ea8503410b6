#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes a zip archive for a board's setup: the same members give the same bytes.

   make_zip.py ARCHIVE MEMBER=FILE ...     (MEMBER=@TEXT stores TEXT itself)"""
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for argument in sys.argv[2:]:
        member, source = argument.split("=", 1)
        if source.startswith("@"):
            data = source[1:].encode("latin-1")
        else:
            with open(source, "rb") as f:
                data = f.read()
        z.writestr(zipfile.ZipInfo(member, (1996, 5, 4, 12, 0, 0)), data,
                   compress_type=zipfile.ZIP_DEFLATED)
