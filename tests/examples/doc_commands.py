"""The commands of README.md and docs/*.md, run as the documents show them.

Every line of a fenced sh block is a command (a line ending in a backslash
goes on). `scripts/sample.sh [--demo] ARGS` runs the sample host of the
build tree on ARGS (with --demo on the demonstration database of the build
tree); it must exit 0, every address must be processed (no N1 or N2: the
country found, its database opened), and each part of a trailing comment
`# prints WORD; WORD` must appear in the output (a part like C4 as the
ProcessStatus). Other commands are checked against the tree they name:
their preset exists, their target is a target of the build, their ctest
pattern selects a test, their script, fuzz target or program exists, a writer run
of the demonstration database names the inputs the build gives it. The section "Using
the library" of the README is run by tests/install/readme_examples.sh.

Usage: doc_commands.py SOURCE_DIR BUILD_DIR QV_SAMPLE
"""
import json
import os
import re
import shlex
import subprocess
import sys

source, build, host = sys.argv[1:4]
failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def fenced_commands(path):
    """(line number, command) of every sh block, outside 'Using the library'."""
    text = open(path, encoding="utf-8").read().split("\n")
    commands, in_block, section, pending = [], False, "", None
    for number, line in enumerate(text, 1):
        if line.startswith("## "):
            section = line[3:].strip()
        if line.startswith("```"):
            in_block = line.strip() == "```sh" and not in_block
            continue
        if not in_block or (path.endswith("README.md") and section == "Using the library"):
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
preset_names = {p["name"] for p in presets["configurePresets"]}
targets_text = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"],
                              capture_output=True, text=True).stdout
targets = {line.split(":")[0].strip() for line in targets_text.splitlines() if ":" in line}
# A build without benchmarks (the sanitizer preset) still knows the benchmark
# targets the documents name: one bench_NAME per bench/NAME.cpp.
targets |= {"bench_" + f[:-4] for f in os.listdir(os.path.join(source, "bench")) if f.endswith(".cpp")}


def check_sample(where, words, expect):
    args = words[1:]
    demo = "--demo" in args
    args = [a for a in args if a != "--demo"]
    if args == ["--help"]:
        run = subprocess.run([host, "--help"], capture_output=True, text=True)
        if run.returncode != 0 or "--explain" not in run.stdout:
            fail(where, "--help does not list the options")
        return
    if demo:
        args = ["--database", os.path.join(build, "demo")] + args
    run = subprocess.run([host, "--file", "examples/addresses.txt"] + args, cwd=source,
                         capture_output=True)
    out = run.stdout.decode("utf-8", "replace")
    if run.returncode != 0:
        fail(where, f"exit status {run.returncode}: {run.stderr.decode('utf-8', 'replace')}")
        return
    statuses = re.findall(r"^  ProcessStatus: (\S*)$", out, re.M)
    if not statuses or any(s in ("N1", "N2", "N4", "N5", "") for s in statuses):
        fail(where, f"process statuses {statuses}")
    if not expect.startswith("prints "):
        return
    for part in filter(None, (p.strip() for p in expect[len("prints "):].split(";"))):
        wanted = f"ProcessStatus: {part}" if re.fullmatch(r"[A-Z][0-9A-Z]", part) else part
        if wanted not in out:
            fail(where, f"'{wanted}' not in the output")


demo_cmake = open(os.path.join(source, "tools/demo/DemoDatabase.cmake"), encoding="utf-8").read()
demo_inputs = {m.group(1): m.group(2).split()
               for m in re.finditer(r"^qv_demo_country\((\w+) INPUTS (.*?) OUTPUTS", demo_cmake,
                                    re.S | re.M)}


def check_other(where, words):
    program = words[0]
    known = program in ("cmake", "ctest") or program.startswith(("scripts/", "build/"))
    if program == "qv_demo_database":
        known = True
        country, inputs = (words[1], words[2:-1]) if len(words) > 3 else ("", [])
        if demo_inputs.get(country) != inputs:
            fail(where, f"the build writes {country} from {demo_inputs.get(country)}, not {inputs}")
    if not known:
        fail(where, f"{program}: a command this test does not check")
    if program == "cmake" and "--preset" in words:
        name = words[words.index("--preset") + 1]
        if name not in preset_names:
            fail(where, f"no preset {name}")
    if program == "cmake" and "--target" in words:
        for target in words[words.index("--target") + 1:]:
            if target.startswith("-"):
                break
            if target not in targets:
                fail(where, f"no target {target}")
    if program == "ctest" and "-R" in words:
        pattern = words[words.index("-R") + 1]
        listed = subprocess.run(["ctest", "--test-dir", build, "-N", "-R", pattern],
                                capture_output=True, text=True).stdout
        if not re.search(r"Total Tests: [1-9]", listed):
            fail(where, f"ctest -R '{pattern}' selects no test")
    if program == "ctest" and "--preset" in words:
        if words[words.index("--preset") + 1] not in preset_names:
            fail(where, "no such test preset")
    if program.startswith("scripts/") and not os.access(os.path.join(source, program), os.X_OK):
        fail(where, f"{program} is not an executable script")
    if program == "scripts/fuzz.sh" and len(words) > 1 and words[1] != "--all":
        if not os.path.exists(os.path.join(source, "fuzz", words[1] + ".cpp")):
            fail(where, f"no fuzz target {words[1]}")
    if program.startswith("build/"):
        name = program.split("/")[-1]
        if name not in targets:
            fail(where, f"{program}: no target {name}")


documents = [os.path.join(source, "README.md")]
docs = os.path.join(source, "docs")
documents += sorted(os.path.join(docs, f) for f in os.listdir(docs) if f.endswith(".md"))
count = 0
for path in documents:
    for number, command in fenced_commands(path):
        where = f"{os.path.relpath(path, source)}:{number}"
        words, expect = split_comment(command)
        if not words:
            continue
        count += 1
        if words[0] == "scripts/sample.sh":
            check_sample(where, words, expect)
        else:
            check_other(where, words)
if count == 0:
    fail("documents", "no command found")
for f in failures:
    print("FAILED:", f)
print(f"{count} commands of {len(documents)} documents checked")
sys.exit(1 if failures else 0)
