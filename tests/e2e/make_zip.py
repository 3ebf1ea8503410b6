#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes a zip archive for a board's setup: the same members give the same bytes.

   make_zip.py ARCHIVE MEMBER=FILE ...     (MEMBER=@TEXT stores TEXT itself)"""
import sys
import zipfile

from fixture_members import members

with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for member, data in members(sys.argv[2:]):
        z.writestr(zipfile.ZipInfo(member, (1996, 5, 4, 12, 0, 0)), data,
                   compress_type=zipfile.ZIP_DEFLATED)
