"""The installed tree holds exactly the package: the library with its two
links, the public header alone, the pkg-config file, the CMake package, the
jar of the binding's classes and, installed on request, one debug file; the
install manifests list every one of them (an uninstall removes them all); and
the jar holds the classes of java/com/quorvat/ and nothing else."""
import glob
import os
import re
import sys
import zipfile

prefix = os.environ["QV_PREFIX"]
libdir = os.environ["QV_LIBDIR"]
datadir = os.environ["QV_DATADIR"]
includedir = os.environ["QV_INCLUDEDIR"]
with_java = os.environ["QV_WITH_JAVA"] == "1"

expected = {
    f"{includedir}/Quorvat5.h": "file",
    f"{libdir}/libQuorvat5.so.5.13.0": "file",
    f"{libdir}/libQuorvat5.so.5": "-> libQuorvat5.so.5.13.0",
    f"{libdir}/libQuorvat5.so": "-> libQuorvat5.so.5",
    f"{libdir}/pkgconfig/quorvat5.pc": "file",
    f"{libdir}/cmake/Quorvat5/Quorvat5Config.cmake": "file",
    f"{libdir}/cmake/Quorvat5/Quorvat5ConfigVersion.cmake": "file",
    f"{libdir}/cmake/Quorvat5/Quorvat5Targets.cmake": "file",
    f"{libdir}/cmake/Quorvat5/Quorvat5Targets-relwithdebinfo.cmake": "file",
}
if with_java:
    expected[f"{datadir}/java/quorvat5.jar"] = "file"

found = {}
debug_files = []
for root, dirs, files in os.walk(prefix):
    for name in files + [d for d in dirs if os.path.islink(os.path.join(root, d))]:
        path = os.path.join(root, name)
        rel = os.path.relpath(path, prefix)
        if re.fullmatch(r"lib/debug/\.build-id/[0-9a-f]{2}/[0-9a-f]{38}\.debug", rel):
            debug_files.append(rel)
            continue
        found[rel] = "-> " + os.readlink(path) if os.path.islink(path) else "file"

failures = []
for rel in sorted(expected.keys() | found.keys()):
    want, have = expected.get(rel), found.get(rel)
    if want != have:
        failures.append(f"{rel}: installed as {have or 'nothing'}, expected {want or 'nothing'}")
with open(os.path.join(os.environ["QV_WORK"], "manifest.txt")) as f:
    listed = {os.path.relpath(line.strip(), prefix) for line in f if line.strip()}
installed = set(found) | set(debug_files)
for rel in sorted(installed - listed):
    failures.append(f"{rel} is missing from the install manifest")
for rel in sorted(listed - installed):
    failures.append(f"the install manifest lists {rel}, which is not installed")
if len(debug_files) != 1:
    failures.append(f"debug files: {debug_files}, expected one lib/debug/.build-id/xx/yyyy.debug")

if with_java:
    source_dir = os.environ["QV_SOURCE_DIR"]
    sources = sorted(os.path.basename(p)[:-5]
                     for p in glob.glob(f"{source_dir}/java/com/quorvat/*.java"))
    with zipfile.ZipFile(os.path.join(prefix, datadir, "java/quorvat5.jar")) as jar:
        names = [n for n in jar.namelist() if not n.endswith("/")]
    # Top-level classes; nested ones (Outer$Inner) may come with them.
    classes = sorted(n[len("com/quorvat/"):-len(".class")] for n in names
                     if re.fullmatch(r"com/quorvat/\w+\.class", n))
    others = sorted(n for n in names if n != "META-INF/MANIFEST.MF"
                    and not re.fullmatch(r"com/quorvat/\w+(\$\w+)*\.class", n))
    if classes != sources:
        failures.append(f"jar classes {classes}, expected those of the sources {sources}")
    if others:
        failures.append(f"jar holds besides the classes: {others}")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
