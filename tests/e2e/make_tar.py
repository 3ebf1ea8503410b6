#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes a compressed tar archive for a board's setup: the same members give the same bytes.

   make_tar.py ARCHIVE MEMBER=FILE ...     (MEMBER=@TEXT stores TEXT itself)

The compression follows the archive's name: .tgz or .gz gzip, .bz2 bzip2, .xz xz."""
import bz2
import gzip
import io
import lzma
import sys
import tarfile

from fixture_members import members

archive = sys.argv[1]
tar = io.BytesIO()
with tarfile.open(fileobj=tar, mode="w", format=tarfile.USTAR_FORMAT) as t:
    for member, data in members(sys.argv[2:]):
        info = tarfile.TarInfo(member)
        info.size = len(data)
        info.mtime = 831211200  # 1996-05-04 12:00 UTC
        t.addfile(info, io.BytesIO(data))
suffix = archive.lower().rsplit(".", 1)[-1]
compress = {"tgz": lambda b: gzip.compress(b, mtime=0), "gz": lambda b: gzip.compress(b, mtime=0),
            "bz2": bz2.compress, "xz": lambda b: lzma.compress(b, format=lzma.FORMAT_XZ)}[suffix]
with open(archive, "wb") as f:
    f.write(compress(tar.getvalue()))
