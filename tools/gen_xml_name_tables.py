#!/usr/bin/env python3
"""Generates the name tables of the XML interface.

  QV_XMLParser/XmlNameTables.h      declarations, one NameTable per table
  QV_XMLParser/XmlNameTableData.cpp the names, slot and check tables

Every table is a fixed list of names whose position is the value of an
enumeration; the lists below are the interface's own (their order is part of
it). The charset names are taken from text/charset/CharsetCodes.cpp so that the two
lists cannot drift apart.

Lookup of a table with more than two names (QV_XMLParser/NameTable.cpp):
  h    = JenkinsLookup2Hash(key, length, seed, whole key)
  slot = h >> (32 - slotBits); value + 1 = slots[slot] (0: empty)
  accepted when check[value] == length ^ PearsonHash16(key) and the stored
  name equals the key.
The generator picks for each table the smallest slot table of at least four
slots per name and the first seed that puts every name in a slot of its own.

Usage: gen_xml_name_tables.py [--root DIR] [--check]
  --check compares the committed files with what would be generated.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_word_tables import Hashes  # noqa: E402

OFF_ON = ["OFF", "ON"]

# (C++ name, names in value order); None takes the charset names.
TABLES = [
    ("kCharsetNames", None),
    # SetConfig document.
    ("kSetConfigElementNames", ["General", "DataBase", "SetConfig"]),
    # Engine information document and SetConfig values.
    ("kEngineInfoElementNames", ["General", "EnrichmentSupportInfo", "DataBase", "GetConfig"]),
    ("kEngineInfoAttributeNames1", [
        "PreloadingType", "PreloadingMethod", "WriteXMLBOM", "Type", "CacheSize",
        "MaxResultCount", "Encoding", "Status", "WriteXMLEncoding"]),
    ("kEngineInfoAttributeNames2", [
        "MaxThreadCount", "EngineVersion", "CountryISO3", "PreloadingSize", "Size",
        "MaxMemoryUsageMB", "ReleaseDate", "AMASVersion", "DataDate", "SNAVersion",
        "SERPVersion", "MaxAddressObjectCount", "CASSVersion", "Version", "SendRightVersion",
        "Path"]),
    ("kWriteXmlBomNames", ["IF_NECESSARY", "NEVER", "ALWAYS"]),
    ("kCacheSizeNames", ["NONE", "SMALL", "LARGE"]),
    ("kMaxResultCountNames", [str(i) for i in range(1, 101)]),
    ("kPreloadingMethodNames", ["LOAD", "MAP"]),
    ("kDatabaseTypeNames", [
        "GEOCODING_ARRIVAL_POINT", "ADDRESS_CODE_LOOKUP", "GEOCODING", "SUPPLEMENTARY",
        "GEOCODING_PARCEL_CENTROID", "BATCH_INTERACTIVE", "CAMEO", "FASTCOMPLETION",
        "CERTIFIED", "GEOCODING_ROOFTOP"]),
    # Numbered from 1: the name of status s is entry s - 1.
    ("kDatabaseStatusNames", [
        "NOT_FOUND", "ACTIVE", "NOT_SUPPORTED", "CORRUPT", "UNSUPPORTED_VERSION"]),
    ("kDatabaseEncodingNames", ["ASCII", "LATIN", "NATIVE"]),
    ("kPreloadingTypeNames", ["PARTIAL", "FULL", "NONE"]),
    ("kEnrichmentKindNames", ["CERTIFIED"]),
    # Parameters document.
    ("kParametersElementNames", [
        "Country", "CountrySpecificLocalityLine", "Department", "Street", "Number", "Result",
        "FirstName", "Gender", "FormattedAddressLine", "DeliveryService", "PostalCode",
        "Process", "AddressComplete", "SubBuilding", "Building", "DeliveryAddressLine",
        "Salutation", "Function", "Parameters", "AddressElementStandardize", "Contact",
        "LastName", "Province", "RecipientLine", "Organization", "Title", "Residue",
        "Locality", "Input", "MiddleName"]),
    ("kParametersAttributeNames1", [
        "MaxResultCount", "WriteXMLBOM", "EnrichmentGeoCoding", "FormatWithCountry",
        "PreferredLanguage", "EnrichmentSupplementaryKR", "MatchingAlternatives",
        "EnrichmentCAMEO", "EnrichmentSNA", "RangesToExpand", "EnrichmentSupplementaryGB",
        "FormatAddressComplete", "CountryType", "EnrichmentSupplementaryES", "PreferredScript",
        "Mode", "AddressElements", "AliasStreet", "EnrichmentSupplementaryBR",
        "EnrichmentSupplementaryRS", "FormatMaxLines", "WriteXMLEncoding", "OptimizationLevel",
        "Encoding", "AddressLines", "EnrichmentSERP", "FormatType",
        "EnrichmentSupplementaryUS", "AliasLocality", "MaxItemCount",
        "EnrichmentSupplementaryDE", "GlobalPreferredDescriptor", "EnrichmentSupplementaryFR",
        "EnrichmentCASS", "EnrichmentSupplementaryCH", "FlexibleRangeExpansion",
        "EnrichmentSupplementaryAT", "FormatDelimiter", "DualAddressPriority",
        "ElementAbbreviation", "EnrichmentSupplementaryZA", "MatchingScope", "Casing",
        "MatchingExtendedArchive", "EnrichmentGeoCodingType", "EnrichmentSupplementaryRU",
        "EnrichmentSupplementaryJP", "EnrichmentSupplementaryBE", "EnrichmentSupplementaryPL",
        "EnrichmentSendRight", "EnrichmentAMAS", "EnrichmentSupplementaryCZ",
        "AddressComplete", "GlobalCasing", "EnrichmentSupplementaryIT",
        "StandardizeInvalidAddresses"]),
    ("kParametersAttributeNames2", [
        "DisableCertifiedModeISO3", "MaxLength", "CountryOfOriginISO3", "DefaultCountryISO3",
        "ForceCountryISO3", "GlobalMaxLength"]),
    ("kMatchingAlternativesNames", ["NONE", "ALL", "ARCHIVES_ONLY", "SYNONYMS_ONLY"]),
    ("kOffOnNames", OFF_ON),
    ("kMatchingScopeNames", ["ALL", "DELIVERYPOINT_LEVEL", "LOCALITY_LEVEL", "STREET_LEVEL"]),
    ("kOptimizationLevelNames", ["STANDARD", "WIDE", "NARROW"]),
    ("kModeNames", [
        "CERTIFIED", "BATCH", "FASTCOMPLETION", "INTERACTIVE", "COUNTRYRECOGNITION",
        "ADDRESSCODELOOKUP", "PARSE"]),
    ("kGeoCodingTypeNames", ["ROOFTOP", "PARCEL_CENTROID", "NONE", "ARRIVAL_POINT"]),
    ("kFormatTypeNames", [
        "WITH_CONTACT", "ADDRESS_ONLY", "WITH_ORGANIZATION", "WITH_ORGANIZATION_CONTACT", "ALL",
        "WITH_ORGANIZATION_DEPARTMENT"]),
    ("kFormatDelimiterNames", ["COMMA", "LF", "CR", "PIPE", "TAB", "SEMICOLON", "SPACE", "CRLF"]),
    ("kFormatAddressCompleteNames", ["SINGLE_LINE", "FORMATTED_ADDRESS_LINE"]),
    ("kCountryTypeNames", [
        "ISO_NUMBER", "NAME_DE", "NAME_ES", "NAME_FR", "NAME_SE", "NAME_RU", "NAME_CN",
        "ABBREVIATION", "NAME_JP", "NAME_IT", "NAME_PL", "ISO2", "NAME_HU", "NAME_FI",
        "NAME_DA", "NAME_KR", "NAME_EN", "NAME_PT", "ISO3", "NAME_GR", "NAME_NL", "NAME_SA"]),
    ("kPreferredScriptNames", [
        "LATIN_1", "LATIN", "LATIN_ALT", "DATABASE", "ASCII_SIMPLIFIED", "POSTAL_ADMIN_ALT",
        "ASCII_EXTENDED", "POSTAL_ADMIN_PREF", "PRESERVE_INPUT"]),
    ("kPreferredLanguageNames", [
        "ALTERNATIVE_3", "ALTERNATIVE_2", "ALTERNATIVE_1", "PRESERVE_INPUT", "ENGLISH",
        "DATABASE"]),
    ("kAddressElementsNames", ["DETAILED", "NONE", "STANDARD"]),
    ("kGlobalCasingNames", ["NOCHANGE", "UPPER", "LOWER", "NATIVE", "MIXED"]),
    ("kGlobalPreferredDescriptorNames", ["DATABASE", "SHORT", "PRESERVE_INPUT", "LONG"]),
    ("kAliasNames", ["OFF", "OFFICIAL", "PRESERVE"]),
    ("kDualAddressPriorityNames", ["STREET", "POSTAL_ADMIN", "DELIVERY_SERVICE"]),
    ("kRangesToExpandNames", ["ALL", "NONE", "ONLY_WITH_VALID_ITEMS"]),
    ("kCasingNames", ["LOWER", "GLOBAL", "NOCHANGE", "NATIVE", "MIXED", "UPPER"]),
    ("kMaxItemCount3Names", [str(i) for i in range(1, 4)]),
    ("kMaxItemCount6Names", [str(i) for i in range(1, 7)]),
    ("kMaxItemCount19Names", [str(i) for i in range(1, 20)]),
    # InputData document.
    ("kInputDataElementNames", [
        "Province", "Contact", "AddressComplete", "PostalCode", "Number", "Street",
        "DeliveryAddressLine", "Building", "InputData", "Locality", "Residue",
        "CountrySpecificLocalityLine", "AddressLines", "Organization", "FormattedAddressLine",
        "Key", "AddressElements", "RecipientLine", "Country", "SubBuilding", "AddressCode",
        "DeliveryService"]),
    ("kInputDataAttributeNames", ["Line", "Type", "Item"]),
    ("kAddressCodeTypeNames", [
        "GBR_UPRN", "JPN_CHOUMEI_AZA_GAIKU_CODE", "SRB_PAK", "JPN_CHOUMEI_AZA_CODE",
        "KOR_ADDRESS_ID", "DEU_AGS", "ZAF_NADID", "DEU_LOCALITY_ID", "AUT_PAC_ID", "GBR_UDPRN",
        "DEU_STREET_ID"]),
    ("kKeyTypeNames", ["TRANSACTION_KEY", "RECORD_ID"]),
    ("kInputCountryTypeNames", ["NAME", "ABBREVIATION", "ISO2", "ISO_NUMBER", "ISO3"]),
    ("kLocalityTypeNames", ["ADD_INFO", "COMPLETE", "SORTING_CODE", "NAME"]),
    ("kPostalCodeTypeNames", ["UNFORMATTED", "FORMATTED"]),
    ("kProvinceTypeNames", ["EXTENDED", "ISO", "COUNTRY_STANDARD", "ABBREVIATION"]),
    ("kStreetTypeNames", [
        "COMPLETE_WITH_NUMBER", "POST_DIRECTIONAL", "PRE_DIRECTIONAL", "NAME", "ADD_INFO",
        "PRE_DESCRIPTOR", "COMPLETE", "POST_DESCRIPTOR"]),
    # Number and DeliveryService have one table each, with the same names.
    ("kNumberTypeNames", ["ADD_INFO", "DESCRIPTOR", "NUMBER", "COMPLETE"]),
    ("kDeliveryServiceTypeNames", ["ADD_INFO", "DESCRIPTOR", "NUMBER", "COMPLETE"]),
    ("kBuildingTypeNames", ["NAME", "NUMBER", "COMPLETE_WITH_SUBBUILDING", "COMPLETE", "DESCRIPTOR"]),
    ("kSubBuildingTypeNames", ["COMPLETE", "DESCRIPTOR", "NAME", "NUMBER"]),
    ("kOrganizationTypeNames", ["DEPARTMENT", "COMPLETE", "NAME", "DESCRIPTOR"]),
    ("kContactTypeNames", [
        "TITLE", "NAME", "SALUTATION", "GENDER", "LAST_NAME", "FIRST_NAME", "MIDDLE_NAME",
        "FUNCTION", "COMPLETE"]),
    ("kResidueTypeNames", ["SUPERFLUOUS", "NECESSARY"]),
]


def charset_names(root):
    text = open(os.path.join(root, "text/charset/CharsetCodes.cpp"), encoding="ascii").read()
    body = text[text.index("CharsetNameList"):text.index("CharsetNameCodes")]
    names = re.findall(r'"([^"]+)"', body)
    if len(names) != 39:
        sys.exit(f"charset names: {len(names)} found, 39 expected")
    return names


def build(hashes, names):
    """(seed, slotBits, slots, checks) of a table of more than two names."""
    bits = 2
    while (1 << bits) < 4 * len(names):
        bits += 1
    for seed in range(1, 1 << 20):
        slots = [0] * (1 << bits)
        ok = True
        for v, n in enumerate(names):
            s = hashes.lookup2(n.encode("ascii"), seed) >> (32 - bits)
            if slots[s]:
                ok = False
                break
            slots[s] = v + 1
        if ok:
            checks = [(len(n) ^ hashes.pearson16(n.encode("ascii"))) & 0xFFFF for n in names]
            return seed, bits, slots, checks
    sys.exit("no seed found")


def emit_table(hashes, cname, names, header, data, tables, charset=False):
    """Appends one table: its declaration and name list to `header`, its slot
    and check arrays to `data`, its NameTable definition to `tables`. A charset
    table names CharsetNameList instead of a list of its own."""
    if len(set(names)) != len(names):
        sys.exit(f"{cname}: duplicate names")
    base = cname[1:]
    header.append(f"extern const NameTable {cname};  // {len(names)} names")
    if charset:
        header.append("// (its names are CharsetNameList of text/charset/CharsetCodes.h)")
    else:
        header.append(f"inline constexpr const char* k{base}List[] = {{")
        line = "   "
        for n in names:
            item = f' "{n}",'
            if len(line) + len(item) > 96:
                header.append(line)
                line = "   "
            line += item
        header.append(line)
        header.append("};")
    lengths = [len(n) for n in names]
    if len(names) > 2:
        seed, bits, slots, checks = build(hashes, names)
        data.append(f"const std::uint8_t {base}Slots[{len(slots)}] = {{")
        for i in range(0, len(slots), 24):
            data.append("    " + ", ".join(str(s) for s in slots[i:i + 24]) + ",")
        data.append("};")
        data.append(f"const std::uint16_t {base}Checks[{len(checks)}] = {{")
        for i in range(0, len(checks), 12):
            data.append("    " + ", ".join(f"0x{c:04X}" for c in checks[i:i + 12]) + ",")
        data.append("};")
        slot_ref, check_ref = f"{base}Slots", f"{base}Checks"
    else:
        seed, bits, slot_ref, check_ref = 0, 0, "nullptr", "nullptr"
    data.append("")
    list_ref = "CharsetNameList" if charset else f"k{base}List"
    tables.append(f"const NameTable {cname} = {{{list_ref}, {len(names)}, {min(lengths)}, "
                  f"{max(lengths)}, 0x{seed:08X}u, {bits}, {slot_ref}, {check_ref}}};")


def generate(root):
    hashes = Hashes(root)
    header = [
        "// Generated by tools/gen_xml_name_tables.py; do not edit.",
        "// The name tables of the XML interface: each list's position is the value",
        "// of its enumeration (NameTable.h). The lists are also compile-time data, so",
        "// that code can name a value by its name: NameValue(kModeNamesList, \"BATCH\").",
        "#ifndef QV_XMLPARSER_XMLNAMETABLES_H",
        "#define QV_XMLPARSER_XMLNAMETABLES_H",
        "",
        '#include "QV_XMLParser/NameTable.h"',
        "",
        "namespace QV {",
        "",
    ]
    data = [
        "// Generated by tools/gen_xml_name_tables.py; do not edit.",
        '#include "QV_XMLParser/XmlNameTables.h"',
        '#include "text/charset/CharsetCodes.h"',
        "",
        "namespace QV {",
        "namespace {",
        "",
    ]
    tables = []
    for cname, names in TABLES:
        charset = names is None
        emit_table(hashes, cname, charset_names(root) if charset else names, header, data,
                   tables, charset)
    data.append("}  // namespace")
    data.append("")
    data += tables
    data += ["", "}  // namespace QV", ""]
    header += ["", "}  // namespace QV", "", "#endif  // QV_XMLPARSER_XMLNAMETABLES_H", ""]
    return "\n".join(header), "\n".join(data)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser()
    p.add_argument("--root", default=here)
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    header, data = generate(args.root)
    outputs = {"QV_XMLParser/XmlNameTables.h": header, "QV_XMLParser/XmlNameTableData.cpp": data}
    status = 0
    for path, text in outputs.items():
        full = os.path.join(args.root, path)
        if args.check:
            if open(full, encoding="ascii").read() != text:
                print(f"{path} differs from the generator's output")
                status = 1
        else:
            with open(full, "w", encoding="ascii") as f:
                f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main())
