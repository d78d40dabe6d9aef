#!/usr/bin/env python3
"""Checks the shared library's interface: its soname is libQuorvat5.so.5, it
exports exactly the 55 QV_ functions that include/Quorvat5.h declares, and
nothing else but the JNI entry points (Java_com_quorvat_*, JNI_OnLoad).

Usage: check_library_exports.py LIBRARY HEADER
"""
import re
import subprocess
import sys


def main():
    library, header = sys.argv[1], sys.argv[2]
    status = 0
    dynamic = subprocess.run(["readelf", "-d", "--wide", library], capture_output=True,
                             text=True, check=True).stdout
    soname = re.search(r"\(SONAME\)\s+Library soname: \[([^\]]+)\]", dynamic)
    if not soname or soname.group(1) != "libQuorvat5.so.5":
        print(f"soname: {soname.group(1) if soname else 'none'}, expected libQuorvat5.so.5")
        status = 1
    symbols = subprocess.run(["nm", "-D", "--defined-only", library], capture_output=True,
                             text=True, check=True).stdout.split("\n")
    exported = set()
    for line in symbols:
        parts = line.split()
        if len(parts) == 3 and parts[1] in "TWDBRVi":
            exported.add(parts[2].split("@")[0])
    declared = set(re.findall(r"QV_API\s+[^;(]*?\b(QV_\w+)\s*\(", open(header).read()))
    if len(declared) != 55:
        print(f"{header} declares {len(declared)} functions, 55 expected")
        status = 1
    qv = {s for s in exported if s.startswith("QV_")}
    for name in sorted(declared - qv):
        print(f"not exported: {name}")
        status = 1
    for name in sorted(qv - declared):
        print(f"exported but not declared: {name}")
        status = 1
    others = sorted(s for s in exported - qv
                    if not s.startswith("Java_com_quorvat_") and s != "JNI_OnLoad")
    for name in others:
        print(f"exported by mistake: {name}")
        status = 1
    if status == 0:
        print(f"{len(qv)} QV_ functions, {len(exported) - len(qv)} JNI entry points")
    return status


if __name__ == "__main__":
    sys.exit(main())
