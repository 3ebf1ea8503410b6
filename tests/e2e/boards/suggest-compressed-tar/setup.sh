# Uploads that are tars compressed with gzip, bzip2 and xz, each carrying its FILE_ID.DIZ, beside
# a compressed file that is no tar and a tar whose inflated size passes the read bound first.
set -e
tar="python3 $(dirname "$0")/../../make_tar.py"
diz=$REALDATA/file_id_diz
cd UPLOADS
printf 'MZ' > LISTED.ZIP
$tar SRDISK.TGZ SRDISK.EXE=@MZ FILE_ID.DIZ="$diz/srdisk-file_id.diz"
$tar usmplay.tar.gz ./FILE_ID.DIZ="$diz/usmplay-FILE_ID.DIZ" USMPLAY.EXE=@MZ
$tar UNIFLASH.TAR.BZ2 file_id.diz="$diz/uniflash-FILE_ID.DIZ"
$tar FALLING.TAR.XZ FILE_ID.DIZ="$diz/falling-old-ladies-FILE_ID.DIZ"
$tar SUBDIR.TGZ SUB/FILE_ID.DIZ=@not-this
printf 'Plain text\r\n' | gzip -n > README.GZ
python3 - <<'PY'
import gzip, io, tarfile
tar = io.BytesIO()
with tarfile.open(fileobj=tar, mode="w", format=tarfile.USTAR_FORMAT) as t:
    for name, data in (("ZEROS.BIN", bytes(65 * 1024 * 1024)), ("FILE_ID.DIZ", b"never reached")):
        info = tarfile.TarInfo(name)
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
open("BOMB.TGZ", "wb").write(gzip.compress(tar.getvalue(), mtime=0, compresslevel=9))
PY
