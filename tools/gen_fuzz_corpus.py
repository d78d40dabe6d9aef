#!/usr/bin/env python3
"""Writes the seed corpora of the XML fuzz targets (fuzz/corpus/<Target>/)
from the documents of the tests: every string literal holding markup in the
reader and document tests, plus SetConfig documents in the layout of
tests/support/XmlDocumentBuilders.h. File names are the SHA-1 of the
contents, as libFuzzer names the inputs it adds.

Usage: gen_fuzz_corpus.py [--root DIR]
"""
import argparse
import hashlib
import os
import re

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def c_unescape(body):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        n = body[i + 1]
        if n == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
            continue
        out += {"n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "\\": b"\\", '"': b'"',
                "'": b"'"}.get(n, n.encode())
        i += 2
    return bytes(out)


def literals(path):
    """Adjacent literals joined, as the compiler joins them."""
    text = open(path, encoding="utf-8").read()
    docs, current, last_end = [], None, -1
    for m in LITERAL.finditer(text):
        between = text[last_end:m.start()] if last_end >= 0 else "x"
        value = c_unescape(m.group(1))
        if current is not None and between.strip() == "":
            current += value
        else:
            if current is not None:
                docs.append(current)
            current = value
        last_end = m.end()
    if current is not None:
        docs.append(current)
    return [d for d in docs if b"<" in d]


def element(name, attributes):
    """An empty-element tag with its attributes, values in double quotes as given."""
    return "<" + name + "".join(f' {k}="{v}"' for k, v in attributes) + "/>"


def set_config(general, databases):
    s = '<?xml version="1.0" encoding="ISO-8859-1"?>\n<SetConfig>\n'
    s += "\t" + element("General", general) + "\n"
    for d in databases:
        s += "\t" + element("DataBase", d) + "\n"
    return (s + "</SetConfig>\n").encode("latin-1")


SET_CONFIG = [
    set_config([], []),
    set_config([("MaxThreadCount", "1024"), ("MaxAddressObjectCount", "102400"),
                ("MaxMemoryUsageMB", "0"), ("MaxResultCount", "85"), ("CacheSize", "SMALL"),
                ("PreloadingMethod", "LOAD"), ("WriteXMLBOM", "ALWAYS"),
                ("WriteXMLEncoding", "UTF-8"), ("PreloadingType", "FULL"), ("Type", "CERTIFIED")],
               []),
    set_config([], [[], [("CountryISO3", "all"), ("Type", "CERTIFIED"), ("Path", "/srv/db"),
                         ("PreloadingType", "FULL")],
                    [("CountryISO3", "FRA"), ("CacheSize", "NONE")],
                    [("CountryISO3", "Germany"), ("Path", "C:\\data &amp; &#xE9;")]]),
    set_config([], [[("Path", "/srv/&#x4E2D;db")]]),
]


def parameters(name, attributes):
    tag = element(name, attributes)
    if name in ("Process", "Input", "Result"):
        return f"<Parameters>\n\t{tag}\n</Parameters>\n".encode("latin-1")
    return (f"<Parameters>\n\t<AddressElementStandardize>\n\t\t{tag}\n"
            "\t</AddressElementStandardize>\n</Parameters>\n").encode("latin-1")


PARAMETERS = [
    parameters("Process", [("Mode", "CERTIFIED"), ("DisableCertifiedModeISO3", "DEU|FRA|")]),
    parameters("Input", [("Encoding", "UTF-8"), ("DefaultCountryISO3", "A&amp;B")]),
    parameters("Result", [("MaxResultCount", "100"), ("GlobalMaxLength", "20"),
                          ("CountryOfOriginISO3", "&#x4E2D;")]),
    parameters("Street", [("Casing", "MIXED"), ("MaxLength", "20"), ("MaxItemCount", "6")]),
    parameters("Gender", [("Casing", ""), ("MaxLength", "0")]),
]


def write(directory, docs):
    os.makedirs(directory, exist_ok=True)
    for d in docs:
        with open(os.path.join(directory, hashlib.sha1(d).hexdigest()), "wb") as f:
            f.write(d)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser()
    p.add_argument("--root", default=here)
    args = p.parse_args()
    tests = os.path.join(args.root, "tests/QV_XMLParser")
    reader_docs = literals(os.path.join(tests, "XmlReaderTest.cpp")) + \
        literals(os.path.join(tests, "XmlDocumentTest.cpp"))
    # The reader target takes a leading control byte (error code, charset).
    write(os.path.join(args.root, "fuzz/corpus/XmlReaderFuzz"),
          [bytes([k]) + d for k in (1, 37, 69) for d in reader_docs])
    write(os.path.join(args.root, "fuzz/corpus/ParametersFuzz"),
          [d for name in ("ParametersDocumentTest.cpp", "ParametersWriterTest.cpp")
           for d in literals(os.path.join(tests, name))] +
          [d for d in reader_docs if b"Parameters" in d] + PARAMETERS)
    write(os.path.join(args.root, "fuzz/corpus/SetConfigFuzz"),
          SET_CONFIG + literals(os.path.join(tests, "SetConfigDocumentTest.cpp")) +
          [d for d in reader_docs if b"SetConfig" in d])


if __name__ == "__main__":
    main()
