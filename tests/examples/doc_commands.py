"""The commands of README.md and docs/*.md, run as a reader meets them.

Every line of a fenced sh block is a command (a line ending in a backslash
goes on). The README is read first; each document of docs/ is read after
it, from the trees the README's commands leave (scripts/sample.sh and
`cmake --preset release` leave build/release, scripts/test.sh the trees of
its presets), and its own commands add theirs. A command that names a tree
the reader does not have at that point fails, as it would for the reader.

The tree a command names (`build/NAME/...`, `--preset NAME`) is the build
tree of this test, and the commands run in the source tree:
- `scripts/sample.sh [--demo] ARGS` runs the sample host of the tree on ARGS
  (with --demo on the demonstration database of the tree); it must exit 0,
  every address must be processed (no N1 or N2: the country found, its
  database opened; unless the comment names that status), and each part of
  a trailing comment `# prints WORD; WORD` must appear in the output (a part
  like C4 as the ProcessStatus);
- `cmake --build ... --target T...` runs as a dry run of the build tool
  (every target resolved, nothing built: the test cannot rebuild the tree it
  runs in);
- a writer run `build/NAME/qv_demo_database COUNTRY INPUT... DIR` runs, into
  a scratch folder in place of DIR, and must write the same files, byte for
  byte, as the build's demo_database target;
- a test program with `--gtest_filter` must select a test; a benchmark
  program must list its benchmarks;
- `ctest -R PATTERN` must select a test.
What cannot run inside a test is checked as far as it can be: `cmake
--preset` (it would configure the tree under test again) and `ctest
--preset` without a pattern (the suite this test belongs to) name presets
that exist; scripts/test.sh (the whole CI run), scripts/record_parse_golden.sh
(it records a committed file again) and scripts/fuzz.sh (a clang build and a
campaign of minutes) must be executable scripts, and a fuzz target must
exist. The sections "Using the library" and "Threads" of the README are run
by tests/install/readme_examples.sh against an installed tree.

Usage: doc_commands.py SOURCE_DIR BUILD_DIR QV_SAMPLE
"""
import filecmp
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

source, build, host = sys.argv[1:4]
failures = []
# Sections that the install tests run against an installed tree.
INSTALL_SECTIONS = ("Using the library", "Threads")


def fail(where, what):
    failures.append(f"{where}: {what}")


def fenced_commands(path):
    """(line number, command) of every sh block, outside the install sections."""
    text = open(path, encoding="utf-8").read().split("\n")
    commands, in_block, section, pending = [], False, "", None
    for number, line in enumerate(text, 1):
        if line.startswith("## "):
            section = line[3:].strip()
        if line.startswith("```"):
            in_block = line.strip() == "```sh" and not in_block
            continue
        if not in_block or (path.endswith("README.md") and section in INSTALL_SECTIONS):
            continue
        if pending is not None:
            pending = (pending[0], pending[1] + " " + line.strip())
        elif line.strip() and not line.lstrip().startswith("#"):
            pending = (number, line.strip())
        if pending is not None and not pending[1].endswith("\\"):
            commands.append(pending)
            pending = None
        elif pending is not None:
            pending = (pending[0], pending[1][:-1])
    return commands


def split_comment(command):
    words = shlex.split(command, comments=False, posix=True)
    if "#" in words:
        i = words.index("#")
        return words[:i], " ".join(words[i + 1:])
    return words, ""


presets = json.load(open(os.path.join(source, "CMakePresets.json")))
configure_presets = {p["name"]: p["binaryDir"].replace("${sourceDir}/", "")
                     for p in presets["configurePresets"]}
build_presets = {p["name"] for p in presets.get("buildPresets", [])}
test_presets = {p["name"] for p in presets.get("testPresets", [])}
# The presets whose trees scripts/test.sh configures.
test_script = open(os.path.join(source, "scripts/test.sh"), encoding="utf-8").read()
test_script_trees = set(re.findall(r"cmake --preset (\w+)", test_script))
for listed in re.findall(r"^for preset in ([\w ]+); do", test_script, re.M):
    test_script_trees |= set(listed.split())
test_script_trees &= set(configure_presets)


# A tree built without benchmarks (the sanitizer preset) still knows the
# benchmarks the documents name: one bench_NAME per bench/NAME.cpp.
targets_text = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"],
                              capture_output=True, text=True).stdout
tree_has_benchmarks = re.search(r"^bench_\w+:", targets_text, re.M) is not None


def benchmark_elsewhere(name):
    """True for a benchmark of bench/ that this tree does not build."""
    return (not tree_has_benchmarks and name.startswith("bench_")
            and os.path.exists(os.path.join(source, "bench", name[len("bench_"):] + ".cpp")))


class Reader:
    """What a reader has built so far: the trees, by preset name."""

    def __init__(self, trees=()):
        self.trees = set(trees)

    def need(self, where, name):
        if name not in self.trees:
            have = ", ".join(sorted(self.trees)) or "none"
            fail(where, f"build/{name} is not a tree the reader has here (trees: {have})")
            return False
        return True

    def tree_of(self, where, words):
        """Checks every tree the words name; the preset of the first one."""
        named = None
        for i, word in enumerate(words):
            name = None
            if word == "--preset" and i + 1 < len(words):
                name = words[i + 1]
            else:
                m = re.match(r"build/([^/\s]+)", word)
                if m:
                    name = m.group(1)
            if name is None:
                continue
            if name not in configure_presets:
                fail(where, f"no preset {name}")
                continue
            self.need(where, name)
            named = named or name
        return named


def in_tree(word):
    """A word naming build/NAME/... as the same path in the tree of the test."""
    return re.sub(r"^build/[^/\s]+", build, word)


def run(args, **kw):
    return subprocess.run(args, cwd=source, capture_output=True, timeout=600, **kw)


def check_sample(where, words, expect, reader):
    reader.trees.add("release")  # the script configures and builds build/release
    args = words[1:]
    demo = "--demo" in args
    args = [a for a in args if a != "--demo"]
    if args == ["--help"]:
        out = run([host, "--help"], text=True)
        if out.returncode != 0 or "--explain" not in out.stdout:
            fail(where, "--help does not list the options")
        return
    if demo:
        args = ["--database", os.path.join(build, "demo")] + args
    out = run([host, "--file", "examples/addresses.txt"] + args)
    text = out.stdout.decode("utf-8", "replace")
    if out.returncode != 0:
        fail(where, f"exit status {out.returncode}: {out.stderr.decode('utf-8', 'replace')}")
        return
    parts = []
    if expect.startswith("prints "):
        parts = [p.strip() for p in expect[len("prints "):].split(";") if p.strip()]
    statuses = re.findall(r"^  ProcessStatus: (\S*)$", text, re.M)
    unprocessed = [s for s in statuses if s in ("N1", "N2", "N4", "N5", "") and s not in parts]
    if not statuses or unprocessed:
        fail(where, f"process statuses {statuses}")
    for part in parts:
        wanted = f"ProcessStatus: {part}" if re.fullmatch(r"[A-Z][0-9A-Z]", part) else part
        if wanted not in text:
            fail(where, f"'{wanted}' not in the output")


def check_cmake(where, words, reader):
    if "--build" not in words:
        if "--install" in words:
            fail(where, "an install outside the README's 'Using the library'")
        elif "--preset" in words:
            # cmake --preset NAME configures the tree NAME.
            name = words[words.index("--preset") + 1]
            if name in configure_presets:
                reader.trees.add(name)
            else:
                fail(where, f"no preset {name}")
        else:
            fail(where, "a cmake command this test does not check")
        return
    tree = reader.tree_of(where, words)
    if "--preset" in words and words[words.index("--preset") + 1] not in build_presets:
        fail(where, "no such build preset")
        return
    if tree is None or tree not in reader.trees:
        return
    # The same command on the tree of the test, as a dry run.
    rest, i = [], 1
    while i < len(words):
        if words[i] == "--preset" or (words[i] == "--build" and i + 1 < len(words)
                                      and words[i + 1].startswith("build/")):
            i += 2
            continue
        if words[i] != "--build" and not benchmark_elsewhere(words[i]):
            rest.append(words[i])
        i += 1
    if rest and rest[-1] == "--target":
        return  # only benchmarks, which this tree does not build
    out = run(["cmake", "--build", build] + rest + ["--", "-n"], text=True)
    if out.returncode != 0:
        fail(where, f"the build does not resolve it: {(out.stdout + out.stderr).strip()[-400:]}")


def check_ctest(where, words, reader):
    reader.tree_of(where, words)
    if "--preset" in words and words[words.index("--preset") + 1] not in test_presets:
        fail(where, "no such test preset")
    if "-R" in words:
        pattern = words[words.index("-R") + 1]
        listed = run(["ctest", "--test-dir", build, "-N", "-R", pattern], text=True).stdout
        if not re.search(r"Total Tests: [1-9]", listed):
            fail(where, f"ctest -R '{pattern}' selects no test")


demo_cmake = open(os.path.join(source, "tools/demo/DemoDatabase.cmake"), encoding="utf-8").read()
demo_outputs = {m.group(1): m.group(2).split()
                for m in re.finditer(r"^qv_demo_country\((\w+) INPUTS .*? OUTPUTS (.*?)\)",
                                     demo_cmake, re.S | re.M)}
scratch = os.path.join(build, "doc-commands")


def check_demo_writer(where, words):
    """Runs the writer into a scratch folder; its files must be the build's."""
    country = words[1] if len(words) > 3 else ""
    if country not in demo_outputs:
        fail(where, f"the build writes no country {country!r}")
        return
    out_dir = os.path.join(scratch, country)
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    try:
        out = run([in_tree(words[0])] + words[1:-1] + [out_dir], text=True)
        if out.returncode != 0:
            fail(where, f"exit status {out.returncode}: {out.stderr.strip()[-400:]}")
            return
        written = sorted(os.listdir(out_dir))
        if written != sorted(demo_outputs[country]):
            fail(where, f"wrote {written}, the build writes {sorted(demo_outputs[country])}")
            return
        for name in written:
            if not filecmp.cmp(os.path.join(out_dir, name), os.path.join(build, "demo", name),
                               shallow=False):
                fail(where, f"{name} differs from the build's demo/{name}")
    finally:
        shutil.rmtree(out_dir, ignore_errors=True)


def check_program(where, words, reader):
    tree = reader.tree_of(where, words[:1])
    if tree is None or tree not in reader.trees:
        return
    program = in_tree(words[0])
    name = os.path.basename(program)
    if benchmark_elsewhere(name):
        return
    if not os.access(program, os.X_OK):
        fail(where, f"{words[0]}: no such program in the tree")
    elif name == "qv_demo_database":
        check_demo_writer(where, words)
    elif name.startswith("test_"):
        out = run([program] + words[1:] + ["--gtest_list_tests"], text=True)
        if out.returncode != 0 or not re.search(r"^  \S", out.stdout, re.M):
            fail(where, "selects no test")
    elif name.startswith("bench_"):
        out = run([program] + words[1:] + ["--benchmark_list_tests=true"], text=True)
        if out.returncode != 0 or not out.stdout.strip():
            fail(where, "lists no benchmark")
    else:
        fail(where, f"{words[0]}: a program this test does not run")


def check_script(where, words, reader):
    program = words[0]
    if not os.access(os.path.join(source, program), os.X_OK):
        fail(where, f"{program} is not an executable script")
        return
    if program == "scripts/test.sh":
        reader.trees |= test_script_trees
    elif program == "scripts/record_parse_golden.sh":
        reader.need(where, "release")  # it records with the release tree
    elif program == "scripts/fuzz.sh":
        if len(words) > 1 and words[1] != "--all" and \
                not os.path.exists(os.path.join(source, "fuzz", words[1] + ".cpp")):
            fail(where, f"no fuzz target {words[1]}")
    else:
        fail(where, f"{program}: a script this test does not check")


def read(path, reader):
    count = 0
    for number, command in fenced_commands(path):
        where = f"{os.path.relpath(path, source)}:{number}"
        words, expect = split_comment(command)
        if not words:
            continue
        count += 1
        program = words[0]
        if program == "scripts/sample.sh":
            check_sample(where, words, expect, reader)
        elif program.startswith("scripts/"):
            check_script(where, words, reader)
        elif program == "cmake":
            check_cmake(where, words, reader)
        elif program == "ctest":
            check_ctest(where, words, reader)
        elif program.startswith("build/"):
            check_program(where, words, reader)
        else:
            fail(where, f"{program}: a command this test does not check (not on the path "
                        "of a reader, or not one the documents run)")
    return count


readme = Reader()
count = read(os.path.join(source, "README.md"), readme)
docs = os.path.join(source, "docs")
documents = sorted(f for f in os.listdir(docs) if f.endswith(".md"))
for name in documents:
    count += read(os.path.join(docs, name), Reader(readme.trees))
shutil.rmtree(scratch, ignore_errors=True)
if count == 0:
    fail("documents", "no command found")
for f in failures:
    print("FAILED:", f)
print(f"{count} commands of {len(documents) + 1} documents checked")
sys.exit(1 if failures else 0)
