#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the archives the description reader is tested on, into OUTDIR.

   make_archives.py OUTDIR REALDATA

Each case is one file; the unit tests name the description each must give. Made with python3's
zipfile and tarfile, Debian's zip (for an encrypted zip, zip -P), 7z (p7zip-full), gcab and
genisoimage; nothing is downloaded. The same inputs give the same archives."""
import bz2
import gzip
import io
import lzma
import os
import subprocess
import sys
import tarfile
import tempfile
import zipfile

out, realdata = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
DATE = (1996, 5, 4, 12, 0, 0)
DIZ = b"Orbilex test upload\r\nSecond line of it\r\n"


def write_zip(name, members, method=zipfile.ZIP_DEFLATED):
    """members: (name, bytes) in order."""
    with zipfile.ZipFile(os.path.join(out, name), "w", method) as z:
        for member, data in members:
            z.writestr(zipfile.ZipInfo(member, DATE), data, compress_type=method)


def tar_bytes(members):
    tar = io.BytesIO()
    with tarfile.open(fileobj=tar, mode="w", format=tarfile.USTAR_FORMAT) as t:
        for member, data in members:
            info = tarfile.TarInfo(member)
            info.size = len(data)
            info.mtime = 831211200
            t.addfile(info, io.BytesIO(data))
    return tar.getvalue()


def write_file(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def write_tar(name, members):
    write_file(name, tar_bytes(members))


def run_in_temp(members, command):
    """Writes members into a fresh folder and runs command there (its last word: the archive)."""
    with tempfile.TemporaryDirectory() as work:
        for member, data in members:
            path = os.path.join(work, member)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            os.utime(path, (831211200, 831211200))
        subprocess.run(command + [m for m, _ in members], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)


filler = bytes((i * 7919) % 251 for i in range(40000))  # compresses poorly, the same every time

write_zip("upper.zip", [("README.TXT", b"read me\r\n"), ("FILE_ID.DIZ", DIZ)])
write_zip("lower.zip", [("file_id.diz", DIZ)])
write_zip("mixed-stored.zip", [("File_Id.Diz", DIZ)], zipfile.ZIP_STORED)
write_zip("desc-sdi.zip", [("DESC.SDI", b"Only a DESC.SDI here\r\n")])
write_zip("desc-sdi-then-diz.zip", [("DESC.SDI", b"the older one\r\n"), ("FILE_ID.DIZ", DIZ)])
write_zip("subfolder.zip", [("SUB/FILE_ID.DIZ", DIZ), ("SUB/PROG.EXE", b"MZ")])
write_zip("dot-dot.zip", [("../FILE_ID.DIZ", DIZ)])
write_zip("no-diz.zip", [("PROG.EXE", b"MZ")])
write_zip("empty-diz.zip", [("FILE_ID.DIZ", b"\r\n  \r\n\x1b[0m\r\n")])
write_zip("ansi-diz.zip", [("FILE_ID.DIZ", b"\x1b[1;33mBright\x1b[0m text\tand\x07 bell\r\n")])
write_zip("big-diz.zip", [("FILE_ID.DIZ", b"x" * (64 * 1024 + 1))])
write_zip("limit-diz.zip", [("FILE_ID.DIZ", b"Exactly at the bound" + b" " * (64 * 1024 - 20))])

# A bomb: FILE_ID.DIZ inflates to 8 MiB, while both its headers claim 100 bytes.
bomb = io.BytesIO()
with zipfile.ZipFile(bomb, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr(zipfile.ZipInfo("FILE_ID.DIZ", DATE), b" " * (8 * 1024 * 1024),
               compress_type=zipfile.ZIP_DEFLATED)
data = bytearray(bomb.getvalue())
real = (8 * 1024 * 1024).to_bytes(4, "little")
claimed = (100).to_bytes(4, "little")
data = data.replace(real, claimed)
with open(os.path.join(out, "bomb.zip"), "wb") as f:
    f.write(data)
# The honest bomb: its headers tell the 8 MiB.
write_zip("bomb-honest.zip", [("FILE_ID.DIZ", b" " * (8 * 1024 * 1024))])

# Truncated in the middle of the member before the description.
write_zip("whole.zip", [("DATA.BIN", filler), ("FILE_ID.DIZ", DIZ)], zipfile.ZIP_STORED)
with open(os.path.join(out, "whole.zip"), "rb") as f:
    whole = f.read()
with open(os.path.join(out, "truncated.zip"), "wb") as f:
    f.write(whole[: len(whole) // 2])
os.remove(os.path.join(out, "whole.zip"))

# 100,000 members; the description comes last, beyond the member bound.
with zipfile.ZipFile(os.path.join(out, "many.zip"), "w", zipfile.ZIP_STORED) as z:
    for i in range(100000):
        z.writestr(zipfile.ZipInfo("F%05d" % i, DATE), b"")
    z.writestr(zipfile.ZipInfo("FILE_ID.DIZ", DATE), DIZ)

with open(os.path.join(out, "not-archive.zip"), "wb") as f:
    f.write(b"This is a text file that only calls itself a ZIP.\r\n" * 20)
open(os.path.join(out, "empty.zip"), "wb").close()
# An mtree text: its reader would take FILE_ID.DIZ's contents from the host file it names.
with open(os.path.join(out, "mtree.zip"), "wb") as f:
    f.write(b"#mtree\n./FILE_ID.DIZ type=file contents=/etc/passwd\n")
# An ARJ header (libarchive reads no ARJ).
with open(os.path.join(out, "upload.arj"), "wb") as f:
    f.write(b"\x60\xea\x22\x00\x1e\x07\x01\x10\x00\x02" + b"\x00" * 40 + b"FILE_ID.DIZ\x00" + DIZ)

write_tar("plain.tar", [("FILE_ID.DIZ", DIZ), ("PROG.EXE", b"MZ")])
write_tar("dot-slash.tar", [("./file_id.diz", DIZ)])

# Compressed tars, and compressed files that hold no tar.
plain_tar = tar_bytes([("PROG.EXE", b"MZ" + filler), ("FILE_ID.DIZ", DIZ)])
write_file("plain.tgz", gzip.compress(plain_tar, mtime=0))
write_file("plain.tar.bz2", bz2.compress(plain_tar))
write_file("plain.tar.xz", lzma.compress(plain_tar, format=lzma.FORMAT_XZ))
write_file("dot-slash.tar.gz", gzip.compress(tar_bytes([("./file_id.diz", DIZ)]), mtime=0))
write_file("text.gz", gzip.compress(DIZ * 10, mtime=0))
with open(os.path.join(out, "upper.zip"), "rb") as f:
    write_file("zip.gz", gzip.compress(f.read(), mtime=0))
write_file("truncated.tgz", gzip.compress(plain_tar, mtime=0)[:-len(DIZ) - 600])
# 65 MiB of zeros before the description: a few KB that inflate past the read bound.
write_file("bomb.tgz", gzip.compress(
    tar_bytes([("ZEROS.BIN", bytes(65 * 1024 * 1024)), ("FILE_ID.DIZ", DIZ)]), mtime=0, compresslevel=9))

run_in_temp([("FILE_ID.DIZ", DIZ), ("DATA.BIN", filler)],
            ["7z", "a", "-bd", "-y", "-mtm=off", os.path.abspath(os.path.join(out, "plain.7z"))])
run_in_temp([("FILE_ID.DIZ", DIZ), ("DATA.BIN", filler)],
            ["zip", "-q", "-X", "-P", "secret", os.path.abspath(os.path.join(out, "encrypted.zip"))])
run_in_temp([("FILE_ID.DIZ", DIZ)],
            ["7z", "a", "-bd", "-y", "-mtm=off", "-psecret", "-mhe=on",
             os.path.abspath(os.path.join(out, "encrypted.7z"))])

run_in_temp([("FILE_ID.DIZ", DIZ), ("PROG.EXE", b"MZ")],
            ["gcab", "-c", "-n", os.path.abspath(os.path.join(out, "plain.cab"))])
with tempfile.TemporaryDirectory() as work:
    with open(os.path.join(work, "FILE_ID.DIZ"), "wb") as f:
        f.write(DIZ)
    subprocess.run(["genisoimage", "-quiet", "-o", os.path.join(out, "plain.iso"), work],
                   check=True)

# The real descriptions, each in a zip of its own: real-<name>.zip.
folder = os.path.join(realdata, "file_id_diz")
for entry in sorted(os.listdir(folder)):
    if entry.startswith("LICENSE"):
        continue
    name, member = entry.rsplit("-", 1)
    with open(os.path.join(folder, entry), "rb") as f:
        write_zip("real-%s.zip" % name, [("PROGRAM.EXE", b"MZ"), (member, f.read())])
