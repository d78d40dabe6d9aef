#!/usr/bin/env python3
"""Checks tools/gen_rule_tables.py on rule folders built here: tables from the
rules present, none at all, and the refusals."""
import pathlib
import subprocess
import sys
import tempfile

GENERATOR = pathlib.Path(sys.argv[1])


def run(rules, output):
    return subprocess.run([sys.executable, str(GENERATOR), "--rules", str(rules),
                           "--output", str(output)], capture_output=True, text=True)


def write(root, folder, name, text):
    (root / folder).mkdir(parents=True, exist_ok=True)
    (root / folder / name).write_text(text)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp) / "grammars"
        root.mkdir()
        out = pathlib.Path(tmp) / "out.cpp"
        # No rule at all: fifteen tables of nulls.
        result = run(root, out)
        text = out.read_text() if out.exists() else ""
        if result.returncode != 0 or "RuleTable14[602] = {\n};" not in text:
            failures.append("empty folders: " + result.stderr)
        # Two street rules and a house-number rule.
        write(root, "street", "StreetRule3.cpp", "QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 3) = {};\n")
        write(root, "street", "StreetRule10.cpp",
              "QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 10) = {};\n")
        write(root, "housenumber", "HouseNumberRule1.cpp",
              "QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 1) = {};\n")
        result = run(root, out)
        text = out.read_text()
        expected = [
            "extern const GrammarRule QvGrammarRule_StreetGrammar_3;",
            "extern const GrammarRule QvGrammarRule_StreetGrammar_10;",
            "nullptr, nullptr, nullptr, &QvGrammarRule_StreetGrammar_3, nullptr, nullptr,"
            " nullptr, nullptr,\n    nullptr, nullptr, &QvGrammarRule_StreetGrammar_10,",
            "const GrammarRule* const RuleTable10[822] = {\n    nullptr, "
            "&QvGrammarRule_HouseNumberGrammar_1,",
        ]
        for e in expected:
            if result.returncode != 0 or e not in text:
                failures.append("missing: " + e)
        # Refusals.
        refusals = {
            "wrong folder": ("street", "X.cpp", "QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 4) = {};"),
            "id outside": ("street", "X.cpp", "QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 811) = {};"),
            "id zero": ("street", "X.cpp", "QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 0) = {};"),
            "twice": ("street", "X.cpp", "QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 3) = {};"),
        }
        for what, (folder, name, body) in refusals.items():
            write(root, folder, name, body + "\n")
            if run(root, out).returncode == 0:
                failures.append("accepted: " + what)
            (root / folder / name).unlink()
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
