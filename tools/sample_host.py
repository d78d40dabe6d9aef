"""Runs the sample host (qv_sample) over addresses and reads its answers.

Shared by the sweeps of tools/: each address is one argument of the host
(its pieces separated by commas, or "Element=value" pieces), at most one
result is asked for, and each answer is read as the first value of every
"Key: value" line printed for it ("ProcessStatus", "Locality 1", ...).
"""

import subprocess


def run_sample(sample, database, country, mode, addresses, single_line=False, check=False):
    """One dictionary per address, in order; "input" is the address as the
    host echoed it."""
    args = [sample, "--database", database, "--default-country", country, "--mode", mode,
            "--max-results", "1"]
    if single_line:
        args.append("--single-line")
    out = subprocess.run(args + list(addresses), capture_output=True, text=True,
                         check=check).stdout
    answers, current = [], None
    for line in out.splitlines():
        if line.startswith("address: "):
            current = {"input": line[len("address: "):]}
            answers.append(current)
        elif current is not None and ": " in line.strip():
            key, value = line.strip().split(": ", 1)
            current.setdefault(key, value)
    return answers


def run_sample_results(sample, database, country, mode, addresses, max_results):
    """Every result of each address, in order: one dictionary per address
    with "input", "ProcessStatus" and "results", a list of dictionaries of
    the result's "Key N: value" lines ("Locality 1", "Province 1",
    "PostalCode 1", ...), at most `max_results` of them."""
    args = [sample, "--database", database, "--default-country", country, "--mode", mode,
            "--max-results", str(max_results)]
    out = subprocess.run(args + list(addresses), capture_output=True, text=True).stdout
    answers, current, result = [], None, None
    for line in out.splitlines():
        if line.startswith("address: "):
            current = {"input": line[len("address: "):], "results": []}
            answers.append(current)
            result = None
        elif current is None:
            continue
        elif line.startswith("  result "):
            result = {}
            current["results"].append(result)
        elif ": " in line.strip():
            key, value = line.strip().split(": ", 1)
            (result if result is not None else current).setdefault(key, value)
    return answers
