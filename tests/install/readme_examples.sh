# The README's sections "Using the library" and "Threads" as a reader follows
# them: their programs (c, cmake, java blocks) are written to files, and the
# lines of their sh blocks run as written in that folder, with /opt/quorvat5
# a scratch prefix: the install from the build tree of the tests, the C hosts
# through pkg-config, the Java host through the jar. A line with a trailing
# comment must print exactly that. The configure and build lines are checked
# against the build tree (its preset exists, the build resolves the targets:
# the test cannot build the tree it runs in). The C host is also built through
# find_package, as the README says in passing.
. "$(dirname "$0")/common.sh"
work=$(scratch readme)
"${PYTHON}" - "${QV_SOURCE_DIR}" "${QV_BUILD_DIR}" "${work}" "${CMAKE}" "${CC}" "${QV_WITH_JAVA}" <<'PY'
import json, os, re, shlex, subprocess, sys
source, build, work, cmake, cc, with_java = sys.argv[1:7]
text = open(os.path.join(source, "README.md"), encoding="utf-8").read()
prefix = os.path.join(work, "opt", "quorvat5")
failures = []

def section(name):
    found = re.search(rf"^## {name}\n(.*?)(?=^## )", text, re.S | re.M)
    if not found:
        sys.exit(f"FAILED: README.md has no section '{name}'")
    return re.findall(r"^```(\w+)\n(.*?)^```$", found.group(1), re.S | re.M)

def write_program(blocks, lang, name):
    bodies = [b for l, b in blocks if l == lang]
    if len(bodies) != 1:
        sys.exit(f"FAILED: {len(bodies)} {lang} blocks in the section, one expected")
    open(os.path.join(work, name), "w", encoding="utf-8").write(bodies[0])

presets = json.load(open(os.path.join(source, "CMakePresets.json")))
preset_names = {p["name"] for p in presets["configurePresets"]}
env = dict(os.environ, CC=cc)
env.pop("LD_LIBRARY_PATH", None)
env.pop("PKG_CONFIG_PATH", None)

def run_line(line):
    words = shlex.split(line, comments=False)
    expect = None
    if "#" in words:
        expect = " ".join(words[words.index("#") + 1:])
        line = line[:line.index("#")].rstrip()
        words = words[:words.index("#")]
    if words[:2] == ["cmake", "--preset"]:
        if words[2] not in preset_names:
            failures.append(f"{line}: no preset {words[2]}")
        return
    if words[:2] == ["cmake", "--build"]:
        tree = words[2]
        if not tree.startswith("build/") or tree.split("/")[1] not in preset_names:
            failures.append(f"{line}: {tree} is no tree of a preset")
            return
        dry = subprocess.run([cmake, "--build", build] + words[3:] + ["--", "-n"],
                             capture_output=True, text=True)
        if dry.returncode != 0:
            failures.append(f"{line}: the build does not resolve it: {dry.stdout[-300:]}{dry.stderr[-300:]}")
        return
    if words[:2] == ["cmake", "--install"]:
        line = line.replace(words[2], build, 1)  # the tree the tests were built in
    if words[0] in ("javac", "java") and with_java != "1":
        return
    line = line.replace("/opt/quorvat5", prefix)
    if words[0] == "cmake":
        line = line.replace("cmake", shlex.quote(cmake), 1)
    out = subprocess.run(["bash", "-c", line], cwd=work, env=env, capture_output=True, text=True)
    if out.returncode != 0:
        failures.append(f"{line}: exit status {out.returncode}: {out.stderr[-600:]}")
    elif expect is not None and out.stdout.strip() != expect:
        failures.append(f"{line}: printed {out.stdout.strip()!r}, the README says {expect!r}")

def run_shell(blocks):
    for lang, body in blocks:
        if lang != "sh":
            continue
        for line in body.splitlines():
            if line.strip() and not line.lstrip().startswith("#"):
                if line.startswith("export "):
                    name, value = line[len("export "):].split("=", 1)
                    env[name] = value.replace("/opt/quorvat5", prefix)
                    continue
                run_line(line.strip())

using = section("Using the library")
write_program(using, "c", "hello.c")
write_program(using, "cmake", "CMakeLists.txt")
write_program(using, "java", "Hello.java")
run_shell(using)
threads = section("Threads")
write_program(threads, "c", "threads.c")
run_shell(threads)
for f in failures:
    print("FAILED:", f)
if not os.path.isdir(prefix):
    print("FAILED: the README installs nothing into /opt/quorvat5")
    sys.exit(1)
open(os.path.join(work, "prefix.txt"), "w").write(prefix)
sys.exit(1 if failures else 0)
PY

# find_package, as the README gives it in passing, against the same prefix.
readme_prefix=$(cat "${work}/prefix.txt")
"${CMAKE}" -S "${work}" -B "${work}/build" -G Ninja -DCMAKE_C_COMPILER="${CC}" \
  -DCMAKE_PREFIX_PATH="${readme_prefix}" >"${work}/configure.txt"
"${CMAKE}" --build "${work}/build" >"${work}/build.txt" || { cat "${work}/build.txt"; fail "hello build"; }
[ "$("${work}/build/hello")" = GBR ] || fail "hello through find_package"
