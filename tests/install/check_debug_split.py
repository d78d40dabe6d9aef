"""The installed library carries no debug information: no debug sections and
no symbol table beyond the dynamic one. Its GNU debug link names the debug
file and holds that file's CRC-32; the debug file, under
lib/debug/.build-id/xx/yyyy.debug, has the library's build id, its debug
sections and its symbol table: the place where gdb looks for it by the build
id once told `set debug-file-directory PREFIX/lib/debug`, as the README says."""
import os
import struct
import sys
import zlib


def sections(path):
    """Name -> (type, flags, contents) of the sections of a 64-bit
    little-endian ELF file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        raise SystemExit(f"FAILED: {path} is not a 64-bit little-endian ELF file")
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    headers = [struct.unpack_from("<IIQQQQ", data, shoff + i * shentsize) for i in range(shnum)]
    names = headers[shstrndx]
    result = {}
    for name, kind, flags, _, offset, size in headers:
        start = names[4] + name
        label = data[start:data.index(b"\0", start)].decode()
        contents = b"" if kind == 8 else data[offset:offset + size]  # 8: SHT_NOBITS
        result[label] = (kind, flags, contents)
    return result, data


def build_id(secs, path):
    note = secs.get(".note.gnu.build-id")
    if note is None:
        raise SystemExit(f"FAILED: {path} has no build id")
    namesz, descsz, kind = struct.unpack_from("<III", note[2], 0)
    start = 12 + (namesz + 3) // 4 * 4
    return note[2][start:start + descsz].hex()


prefix = os.environ["QV_PREFIX"]
library = os.path.join(prefix, os.environ["QV_LIBDIR"], "libQuorvat5.so.5.13.0")
failures = []

lib_secs, _ = sections(library)
debug_names = [n for n in lib_secs if n.startswith((".debug", ".zdebug"))]
if debug_names:
    failures.append(f"the library carries debug sections {debug_names}")
if ".symtab" in lib_secs:
    failures.append("the library carries a full symbol table")
if ".dynsym" not in lib_secs or ".text" not in lib_secs:
    failures.append("the library lost its code or its dynamic symbols")

lib_id = build_id(lib_secs, library)
debug_file = os.path.join(prefix, "lib/debug/.build-id", lib_id[:2], lib_id[2:] + ".debug")
if not os.path.isfile(debug_file):
    failures.append(f"no debug file {debug_file} for the build id {lib_id}")
else:
    debug_secs, debug_bytes = sections(debug_file)
    if build_id(debug_secs, debug_file) != lib_id:
        failures.append("the debug file has another build id")
    for needed in (".debug_info", ".debug_line", ".symtab"):
        if needed not in debug_secs:
            failures.append(f"the debug file lacks {needed}")
    link = lib_secs.get(".gnu_debuglink")
    if link is None:
        failures.append("the library has no debug link")
    else:
        contents = link[2]
        end = contents.index(b"\0")
        name = contents[:end].decode()
        crc, = struct.unpack_from("<I", contents, (end + 4) // 4 * 4)
        if name != "libQuorvat5.so.5.13.0.debug":
            failures.append(f"the debug link names {name}")
        if crc != zlib.crc32(debug_bytes):
            failures.append(f"the debug link's CRC {crc:08x} is not the debug file's "
                            f"{zlib.crc32(debug_bytes):08x}")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
