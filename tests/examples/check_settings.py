"""docs/settings.md against the engine and the XML name tables.

The document's tables (one per element: attribute, values, default, what it
does; and the defaults of the AddressElementStandardize entries) are read
and checked through the library's C interface, loaded with ctypes:
- its elements are the elements of the name tables of both documents, and
  every attribute name of the Parameters tables is documented;
- every attribute that QV_GetParametersSettingsXML writes (the defaults of a
  Parameters document) and that QV_GetConfigSettingsXML writes of <General>
  and of a <DataBase/> without attributes is documented on its element, with
  that value as its default; every entry of AddressElementStandardize
  likewise;
- every list of values is one of the value tables of QV_XMLParser/XmlNameTables.h
  (the encodings: the charset names), every value listed is taken by the
  engine on its element and a made-up one is refused; a range's ends are
  taken and what lies beyond them is refused;
- every SetConfig and Parameters document of an xml block of docs/ is one
  the engine takes as it stands, and every `Attribute="value"` that the
  README and docs/ write in their text names a documented attribute with a
  value it takes.

Usage: check_settings.py SOURCE_DIR LIBRARY
"""
import ctypes
import os
import re
import sys

source, library = sys.argv[1:3]
failures = []
XML_INVALID = 1101  # "Error: A XML string is invalid"


def fail(what):
    failures.append(what)


# ---- The document --------------------------------------------------------
doc = open(os.path.join(source, "docs/settings.md"), encoding="utf-8").read()
documents = {}  # "SetConfig" | "Parameters" -> {element: {attribute: (values, default)}}
entries = {}    # AddressElementStandardize child -> (Casing, MaxLength, MaxItemCount)
current_doc, element = None, None
for line in doc.split("\n"):
    m = re.match(r"^## The (\w+) document", line)
    if m:
        current_doc = m.group(1)
        documents[current_doc] = {}
        continue
    if line.startswith("## "):
        current_doc = None
    m = re.match(r"^### `<(\w+)>`", line)
    if m and current_doc:
        element = m.group(1)
        documents[current_doc][element] = {}
        continue
    cells = [c.strip() for c in re.split(r"(?<!\\)\|", line)[1:-1]]
    if current_doc is None or element is None or len(cells) < 3 or cells[0].startswith("---"):
        continue
    name = re.fullmatch(r"`(\w+)`", cells[0])
    if not name:
        continue
    if element == "AddressElementStandardize":
        entries[name.group(1)] = tuple(re.sub(r"`", "", c) for c in cells[1:4])
    else:
        documents[current_doc][element][name.group(1)] = (cells[1], cells[2])

encodings_section = doc[doc.index("## Encodings"):]
encodings_section = encodings_section[encodings_section.index("attribute takes:"):]
encodings_section = encodings_section[:encodings_section.index("The 16-bit ones")]
documented_encodings = re.findall(r"`([^`]+)`", encodings_section)
entry_casings = re.search(r"attributes `Casing` \(([^;)]*)", doc, re.S)
entry_casings = re.findall(r"`(\w+)`", entry_casings.group(1)) if entry_casings else []

# ---- The name tables -----------------------------------------------------
tables_h = open(os.path.join(source, "QV_XMLParser/XmlNameTables.h"), encoding="ascii").read()
name_lists = {m.group(1): re.findall(r'"([^"]*)"', m.group(2))
              for m in re.finditer(r"inline constexpr const char\* (k\w+)List\[\] = \{(.*?)\};",
                                   tables_h, re.S)}
codes = open(os.path.join(source, "text/charset/CharsetCodes.cpp"), encoding="ascii").read()
charsets = re.findall(r'"([^"]+)"', codes[codes.index("CharsetNameList"):codes.index("CharsetNameCodes")])
if sorted(documented_encodings) != sorted(charsets):
    fail(f"the encodings listed are not the charset names: missing "
         f"{sorted(set(charsets) - set(documented_encodings))}, "
         f"extra {sorted(set(documented_encodings) - set(charsets))}")
if sorted(entry_casings) != sorted(name_lists.get("kCasingNames", [])):
    fail(f"the Casing values {entry_casings} are not the Casing table")

for doc_name, table in (("SetConfig", "kSetConfigElementNames"),
                        ("Parameters", "kParametersElementNames")):
    have = set(documents.get(doc_name, {})) | (set(entries) if doc_name == "Parameters" else set())
    have |= {doc_name}  # the root element, described in prose
    want = set(name_lists[table])
    if have != want:
        fail(f"{doc_name}: elements missing {sorted(want - have)}, unknown {sorted(have - want)}")
parameter_names = set(name_lists["kParametersAttributeNames1"] + name_lists["kParametersAttributeNames2"])
documented_parameters = {a for attrs in documents.get("Parameters", {}).values() for a in attrs}
documented_parameters |= {"Casing", "MaxLength", "MaxItemCount"}
missing = parameter_names - documented_parameters
if missing:
    fail(f"Parameters attributes of the name tables not documented: {sorted(missing)}")


def values_of(doc_name, element, attribute):
    """('names', [...]) | ('range', low, high) | ('text', None) of a values cell."""
    cell = documents[doc_name][element][attribute][0]
    same = re.fullmatch(r"as `<(\w+)>`'s", cell)
    if same:
        return values_of(doc_name, same.group(1), attribute)
    if cell == "*encoding*":
        return ("names", documented_encodings)
    m = re.fullmatch(r"`(\d+)`-`(\d+)`", cell)
    if m:
        return ("range", int(m.group(1)), int(m.group(2)))
    names = re.findall(r"`([^`]+)`", cell)
    if "*country*" in cell or not names or "\\|" in cell:
        return ("text", names)
    table = [t for t, listed in name_lists.items() if sorted(listed) == sorted(names)]
    if not table:
        fail(f"<{element} {attribute}>: the values {names} are no value table of the engine")
    return ("names", names)


def default_of(doc_name, element, attribute):
    cell = documents[doc_name][element][attribute][1]
    return "" if cell == '``' or cell == '`""`' else cell.strip("`")


def value_taken(doc_name, element, attribute, value):
    """Whether the documented values of the attribute include the value."""
    kind = values_of(doc_name, element, attribute)
    if kind[0] == "names":
        return value in kind[1]
    if kind[0] == "range":
        return value.isdigit() and kind[1] <= int(value) <= kind[2]
    return True


# What the README and docs/ write of the settings in their text.
PLACEHOLDERS = ("N", "...", "XXX")
ENTRY_ATTRIBUTES = ("Casing", "MaxLength", "MaxItemCount")
texts = [os.path.join(source, "README.md")] + sorted(
    os.path.join(source, "docs", n) for n in os.listdir(os.path.join(source, "docs"))
    if n.endswith(".md"))
for path in texts:
    prose = re.sub(r"^```.*?^```$", "", open(path, encoding="utf-8").read(), flags=re.S | re.M)
    for span in re.findall(r"`([^`\n]+)`", prose):
        for attribute, value in re.findall(r'\b(\w+)="([^"]*)"', span):
            if value in PLACEHOLDERS or attribute in ENTRY_ATTRIBUTES:
                continue
            places = [(d, e) for d, elements in documents.items() for e, attrs in elements.items()
                      if attribute in attrs]
            where = os.path.relpath(path, source)
            if not places:
                fail(f'{where}: {attribute}="{value}" names no documented attribute')
            elif not any(value_taken(d, e, attribute, value) for d, e in places):
                fail(f'{where}: {attribute}="{value}" is no value of {attribute}')


# ---- The engine ----------------------------------------------------------
lib = ctypes.CDLL(library)
lib.QV_GetErrorMsg.restype = ctypes.c_char_p
buffer = ctypes.create_string_buffer(1 << 20)


def initialize(config, parameters=None):
    return lib.QV_Initialize(config.encode(), None,
                             parameters.encode() if parameters else None, None)


def attributes(xml, element):
    """{attribute: value} of the first <element ...> of an XML text."""
    m = re.search(rf"<{element}\b([^>]*?)/?>", xml)
    if not m:
        fail(f"the engine wrote no <{element}>")
        return {}
    return dict(re.findall(r'(\w+)="([^"]*)"', m.group(1)))


status = initialize("<SetConfig><General/><DataBase/></SetConfig>")
if status < 0 or status > 999:
    sys.exit(f"FAILED: QV_Initialize answers {status}")
lib.QV_GetParametersSettingsXML(buffer, len(buffer))
default_parameters = buffer.value.decode("latin-1")
lib.QV_GetConfigSettingsXML(buffer, len(buffer))
config = buffer.value.decode("latin-1")
ao = ctypes.c_uint64(0)
if lib.QV_GetAddressObject(ctypes.byref(ao)) != 0:
    sys.exit("FAILED: no address object")


def set_parameters(xml):
    return lib.QV_SetParametersXML(ao, xml.encode(), 0, None)


# Defaults as the engine writes them, and nothing it writes left out.
reported = {("Parameters", e): attributes(default_parameters, e) for e in ("Process", "Input", "Result")}
reported[("SetConfig", "General")] = {
    a: v for a, v in attributes(config, "General").items() if not a.endswith("Version")}
database = attributes(config, "DataBase")
reported[("SetConfig", "DataBase")] = {
    a: database[a] for a in ("CountryISO3", "Type", "Path", "PreloadingType") if a in database}
for (doc_name, element), values in reported.items():
    documented = documents.get(doc_name, {}).get(element, {})
    for attribute, value in values.items():
        if attribute not in documented:
            fail(f"<{element} {attribute}> (default {value!r}) is not documented")
            continue
        default = default_of(doc_name, element, attribute)
        if attribute == "Path":  # the folder, to which the engine adds the file's name
            default += "DEU5BI.MD"
        if default != value:
            fail(f"<{element} {attribute}>: documented default {default!r}, the engine's {value!r}")
for name, (casing, length, items) in entries.items():
    got = attributes(default_parameters, name)
    want = {"Casing": casing, "MaxLength": length}
    if items:
        want["MaxItemCount"] = items
    if got != want:
        fail(f"<{name}>: documented {want}, the engine's {got}")


# Every value documented is taken, a made-up one refused.
def parameters_status(element, attribute, value):
    inner = f'{attribute}="{value}"'
    if element == "Parameters":
        return set_parameters(f"<Parameters {inner}/>")
    if element in entries:
        return set_parameters(f"<Parameters><AddressElementStandardize><{element} {inner}/>"
                              "</AddressElementStandardize></Parameters>")
    return set_parameters(f"<Parameters><{element} {inner}/></Parameters>")


def check_values(doc_name, element, attribute, status_of):
    kind = values_of(doc_name, element, attribute)
    if kind[0] == "names":
        taken = kind[1]
        refused = ["NO_SUCH_VALUE"]
    elif kind[0] == "range":
        taken = [str(kind[1]), str(kind[2])]
        refused = ([str(kind[1] - 1)] if kind[1] > 0 else []) + [str(kind[2] + 1)]
    else:
        taken = [n for n in kind[1] if n != "|"]
        refused = []
    for value in taken:
        s = status_of(element, attribute, value)
        if s == XML_INVALID:
            fail(f'<{element} {attribute}="{value}">: refused with {s}, documented as taken')
    for value in refused:
        s = status_of(element, attribute, value)
        if s != XML_INVALID:
            fail(f'<{element} {attribute}="{value}">: taken ({s}), documented as refused')


for element, attrs in documents.get("Parameters", {}).items():
    for attribute in attrs:
        check_values("Parameters", element, attribute, parameters_status)
for value in entry_casings:
    if parameters_status("Street", "Casing", value) == XML_INVALID:
        fail(f'<Street Casing="{value}"> is refused')
for name, (_, _, items) in entries.items():
    if items and (parameters_status(name, "MaxItemCount", items) == XML_INVALID or
                  parameters_status(name, "MaxItemCount", str(int(items) + 1)) != XML_INVALID):
        fail(f"<{name} MaxItemCount>: {items} is not its most items")
if parameters_status("Result", "NoSuchAttribute", "1") != XML_INVALID:
    fail("an unknown attribute is taken")
if set_parameters("<Parameters><NoSuchElement/></Parameters>") != XML_INVALID:
    fail("an unknown element is taken")

lib.QV_ReleaseAddressObject(ao)
lib.QV_DeInitialize()


def setconfig_status(element, attribute, value):
    """The status of QV_Initialize with one attribute set (one engine per call)."""
    inner = f'{attribute}="{value}"'
    body = f"<General {inner}/>" if element == "General" else f"<General/><DataBase {inner}/>"
    s = initialize(f"<SetConfig>{body}</SetConfig>")
    if 0 <= s <= 999:
        lib.QV_DeInitialize()
    return s


for element, attrs in documents.get("SetConfig", {}).items():
    for attribute in attrs:
        check_values("SetConfig", element, attribute, setconfig_status)

# The documents of the xml blocks of docs/, as they stand.
examples = []
for name in sorted(os.listdir(os.path.join(source, "docs"))):
    if name.endswith(".md"):
        text = open(os.path.join(source, "docs", name), encoding="utf-8").read()
        examples += [(name, b) for b in re.findall(r"^```xml\n(.*?)^```$", text, re.S | re.M)]
for name, block in examples:
    if block.lstrip().startswith("<SetConfig>"):
        s = initialize(block)
        if 0 <= s <= 999:
            lib.QV_DeInitialize()
        if s < 0 or s > 999:
            fail(f"{name}: QV_Initialize refuses its SetConfig example with {s}")
    elif block.lstrip().startswith("<Parameters>"):
        initialize("<SetConfig><General/></SetConfig>")
        lib.QV_GetAddressObject(ctypes.byref(ao))
        s = set_parameters(block)
        lib.QV_ReleaseAddressObject(ao)
        lib.QV_DeInitialize()
        if s != 0:
            fail(f"{name}: QV_SetParametersXML refuses its Parameters example with {s}")
    else:
        fail(f"{name}: an xml block that is neither a SetConfig nor a Parameters document")

for f in failures:
    print("FAILED:", f)
count = sum(len(a) for d in documents.values() for a in d.values()) + len(entries)
print(f"{count} settings of docs/settings.md checked against the engine")
sys.exit(1 if failures else 0)
