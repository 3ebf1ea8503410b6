# SPDX-License-Identifier: MIT
"""The members an archive-making script of a board's setup is given: MEMBER=FILE takes the file's
bytes, MEMBER=@TEXT stores TEXT itself (as Latin-1 bytes)."""


def members(arguments):
    """(name, bytes) of each argument, in order."""
    for argument in arguments:
        member, source = argument.split("=", 1)
        if source.startswith("@"):
            yield member, source[1:].encode("latin-1")
        else:
            with open(source, "rb") as f:
                yield member, f.read()
