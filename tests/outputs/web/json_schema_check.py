#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Every JSON document of the fixture boards validates against docs/orbilex-json.schema.json, and
# documents with a member taken away or added where their format has none do not: the schema
# tells the formats apart.
#
#   json_schema_check.py SCHEMA BOARDS_DIR
import copy
import json
import pathlib
import sys

import jsonschema


def main():
    schema = json.loads(pathlib.Path(sys.argv[1]).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    documents = sorted(p for p in pathlib.Path(sys.argv[2]).glob("*/expected/files/**/*")
                       if p.suffix.lower() == ".jsn")
    failed = False
    formats = {}
    for path in documents:
        document = json.loads(path.read_bytes().decode("utf-8"))
        errors = list(validator.iter_errors(document))
        for error in errors[:3]:
            print(f"FAIL: {path}: {error.json_path}: {error.message}")
        failed |= bool(errors)
        formats.setdefault(document.get("format"), document)

    def rejected(what, document):
        if validator.is_valid(document):
            print(f"FAIL: the schema takes {what}")
            return False
        return True

    if 1 not in formats or 2 not in formats:
        print(f"FAIL: documents of formats {sorted(formats)} only")
        sys.exit(1)
    first = lambda doc: next(a for a in doc["areas"] if a["files"])
    one = copy.deepcopy(formats[1])
    first(one)["missing"] = 0
    failed |= not rejected("a format 1 area with a count of format 2", one)
    one = copy.deepcopy(formats[1])
    first(one)["files"][0]["host_path"] = "/x"
    failed |= not rejected("a format 1 file with a host path", one)
    one = copy.deepcopy(formats[1])
    first(one)["files"][0]["continuation_as_written"] = []
    failed |= not rejected("a format 1 file with its continuation as written", one)
    two = copy.deepcopy(formats[2])
    del first(two)["files"][0]["description_as_written"]
    failed |= not rejected("a format 2 file without its description as written", two)
    two = copy.deepcopy(formats[2])
    del first(two)["files"][0]["continuation_as_written"]
    failed |= not rejected("a format 2 file without its continuation as written", two)
    two = copy.deepcopy(formats[2])
    first(two)["files"][0]["host_path_bytes"] = "2f"
    failed |= not rejected("a file with both host paths", two)
    two = copy.deepcopy(formats[2])
    del two["areas"][0]["unlisted"]
    failed |= not rejected("a format 2 area without its unlisted count", two)
    if failed:
        sys.exit(1)
    print(f"PASS: {len(documents)} documents")


main()
