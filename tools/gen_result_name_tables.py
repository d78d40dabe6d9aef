#!/usr/bin/env python3
"""Generates the name tables of the result interface.

  QV_XMLParser/ResultNameTables.h      declarations, one NameTable per table
  QV_XMLParser/ResultNameTableData.cpp the names, slot and check tables

The vocabularies of the result XML and the result getters: the result-level
attributes (eStatAttr), the result and enrichment parameters (eVarAttr), the
element names (ResultElement) and one type table per element. Each list's
position is the value of its enumeration; the orders are the interface's own.
Tables are built exactly as those of gen_xml_name_tables.py (same hash, same
slot rule), so NameTable::Lookup serves both.

Usage: gen_result_name_tables.py [--root DIR] [--check]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_word_tables import Hashes  # noqa: E402
from gen_xml_name_tables import emit_table  # noqa: E402

TABLES = [
    ("kStatAttrNames", [
        "ModeUsed", "Line", "Type", "Count", "PreferredScript", "Item", "CountOverflow",
        "PreferredLanguage"]),
    ("kVarAttrNames", [
        "ElementResultStatus", "AddressResolutionCode", "SupplementaryJPStatus",
        "SupplementaryBRStatus", "GeoCodingStatus", "CASSStatus", "SupplementaryBEStatus",
        "SupplementaryITStatus", "LanguageISO3", "SupplementaryRUStatus", "SNAStatus",
        "MailabilityScore", "ExtElementStatus", "ProcessStatus", "ElementInputStatus",
        "CAMEOStatus", "SupplementaryESStatus", "SupplementaryCHStatus", "ElementRelevance",
        "SupplementaryRSStatus", "ResultNumber", "SupplementaryPLStatus", "SendRightStatus",
        "SupplementaryCZStatus", "AMASStatus", "CountryISO3", "SERPStatus",
        "SupplementaryATStatus", "SupplementaryUSStatus", "SupplementaryKRStatus",
        "SupplementaryFRStatus", "SupplementaryDEStatus", "ResultPercentage",
        "SupplementaryGBStatus", "SupplementaryZAStatus", "AddressType"]),
    ("kResultElementNames", [
        "SupplementaryKR", "DeliveryService", "EnrichmentData", "FormattedAddressLine",
        "SupplementaryRU", "AddressLines", "DeliveryAddressLine", "RecipientLine",
        "SubBuilding", "Locality", "SupplementaryAT", "Building", "PostalCode", "Country",
        "SupplementaryCH", "SupplementaryIT", "SendRight", "Province", "SupplementaryGB",
        "Number", "AddressComplete", "Result", "SupplementaryUS", "SupplementaryRS",
        "SupplementaryDE", "SupplementaryES", "SupplementaryJP", "CASS", "GeoCoding",
        "AddressElements", "Contact", "Organization", "Street", "SupplementaryCZ", "Key",
        "ResultData", "CountrySpecificLocalityLine", "SupplementaryZA", "AMAS", "Residue",
        "CAMEO", "SupplementaryFR", "SNA", "SupplementaryBR", "SERP", "SupplementaryPL",
        "SupplementaryBE"]),
    ("kResultKeyTypeNames", ["TRANSACTION_KEY", "RECORD_ID"]),
    ("kResultCountryTypeNames", [
        "ISO_NUMBER", "NAME_DE", "NAME_ES", "NAME_FR", "NAME_SE", "NAME_RU", "NAME_CN",
        "ABBREVIATION", "NAME_JP", "NAME_IT", "NAME_PL", "ISO2", "NAME_HU", "NAME_FI",
        "NAME_DA", "NAME_KR", "NAME_EN", "NAME_PT", "ISO3", "NAME_GR", "NAME_NL", "NAME_SA"]),
    ("kResultLocalityTypeNames", ["ADD_INFO", "PREFERRED_NAME", "NAME", "COMPLETE",
                                  "SORTING_CODE"]),
    ("kResultPostalCodeTypeNames", ["BASE", "FORMATTED", "UNFORMATTED", "ADD_ON"]),
    ("kResultProvinceTypeNames", ["EXTENDED", "ISO", "COUNTRY_STANDARD", "ABBREVIATION"]),
    ("kResultStreetTypeNames", [
        "COMPLETE_WITH_NUMBER", "POST_DIRECTIONAL", "PRE_DIRECTIONAL", "NAME", "ADD_INFO",
        "PRE_DESCRIPTOR", "COMPLETE", "POST_DESCRIPTOR"]),
    ("kResultNumberTypeNames", ["ADD_INFO", "DESCRIPTOR", "NUMBER", "COMPLETE"]),
    ("kResultBuildingTypeNames", ["NAME", "NUMBER", "COMPLETE_WITH_SUBBUILDING", "COMPLETE",
                                  "DESCRIPTOR"]),
    ("kResultSubBuildingTypeNames", ["COMPLETE", "DESCRIPTOR", "NAME", "NUMBER"]),
    ("kResultDeliveryServiceTypeNames", ["ADD_INFO", "DESCRIPTOR", "NUMBER", "COMPLETE"]),
    ("kResultOrganizationTypeNames", ["DEPARTMENT", "COMPLETE", "NAME", "DESCRIPTOR"]),
    ("kResultContactTypeNames", [
        "TITLE", "NAME", "SALUTATION", "GENDER", "LAST_NAME", "FIRST_NAME", "MIDDLE_NAME",
        "FUNCTION", "COMPLETE"]),
    ("kResultResidueTypeNames", ["SUPERFLUOUS", "UNRECOGNIZED", "NECESSARY"]),
    ("kResultGeoCodingTypeNames", ["COMPLETE", "LAT_LONG_UNIT", "LATITUDE", "LONGITUDE"]),
    ("kCameoTypeNames", [
        "GROUP_DESCRIPTION", "MVID", "INTERNATIONAL", "GROUP", "INTERNATIONAL_DESCRIPTION",
        "CATEGORY", "CATEGORY_DESCRIPTION"]),
    ("kCassTypeNames", [
        "DSF2_VACANT_INDICATOR", "DSF2_NOSTATS_INDICATOR", "DPV_FOOTNOTE_3", "DPV_DNA",
        "HIGHRISE_EXACT", "DPV_CONFIRMATION_3553", "RURALROUTE_DEFAULT", "CARRIER_ROUTE",
        "HIGHRISE_DEFAULT", "BARCODE", "ELOT_SEQUENCE", "DPV_FALSE_POSITIVE",
        "DELIVERY_POINT", "PO_BOX_ONLY", "DELIVERY_POINT_CHECK_DIGIT", "ELOT_FLAG", "RDI",
        "DEFAULT_FLAG", "RURALROUTE_EXACT", "DPV_CONFIRMATION", "ZIPMOVE_RETURNCODE",
        "DPV_CMRA", "SUITELINK_RETURNCODE", "DPV_FOOTNOTE_COMPLETE", "EWS_RETURNCODE",
        "LACSLINK_RETURNCODE", "DPV_NSL", "LACSLINK_INDICATOR", "DPV_PBSA", "DPV_FOOTNOTE_1",
        "RECORDTYPE", "CONGRESSIONAL_DISTRICT", "LACS", "ERRORCODE", "DPV_FOOTNOTE_2"]),
    ("kSerpTypeNames", ["EXCLUDED_FLAG", "CATEGORY"]),
    ("kSnaTypeNames", ["CATEGORY"]),
    ("kAmasTypeNames", [
        "DELIVERY_POINT_ID", "HOUSE_NBR_1", "POSTAL_DELIVERY_NBR_SFX", "HOUSE_NBR_SFX_1",
        "POSTAL_DELIVERY_NBR_PFX", "HOUSE_NBR_2", "HOUSE_NBR_SFX_2", "RECORD_TYPE",
        "ERRORCODE", "POSTAL_DELIVERY_NBR", "LOT_NBR"]),
    ("kSendRightTypeNames", [
        "HOUSE_NUMBER", "VALIDITY_CODE", "DELIVERY_SERVICE_NUMBER", "ADDRESS_TYPE",
        "SOA_RECORD_IGNORED", "DELIVERY_SERVICE_LOCALITY", "HYGIENE", "DELIVERY_POINT_ID",
        "RD_NUMBER", "HOUSE_NUMBER_ALPHA", "DELIVERY_SERVICE_TYPE"]),
    ("kSupplementaryGBTypeNames", ["UDPRN", "ADDRESS_KEY", "DELIVERY_POINT_TYPE",
                                   "DELIVERY_POINT_SUFFIXES", "UPRN", "ORGANIZATION_KEY"]),
    ("kSupplementaryJPTypeNames", ["NEW_CHOUMEI_AZA_CODE", "CHOUMEI_AZA_CODE", "GAIKU_CODE",
                                   "CURRENT_CHOUMEI_AZA_CODE"]),
    ("kSupplementaryRSTypeNames", ["POSTAL_ADDRESS_CODE"]),
    ("kSupplementaryBRTypeNames", ["IBGE_CODE"]),
    ("kSupplementaryDETypeNames", ["AGS", "LOCALITY_ID", "STREET_ID", "STREET_CODE"]),
    ("kSupplementaryZATypeNames", ["NAD_ID"]),
    ("kSupplementaryCHTypeNames", ["POSTAL_CODE_EXTENSION"]),
    ("kSupplementaryUSTypeNames", [
        "STATE_FIPS_CODE", "CENSUS_BLOCK_NO", "COUNTY_FIPS_CODE", "PMSA_ID", "CBSA_ID",
        "CMSA_ID", "TIME_ZONE_CODE", "MSA_ID", "CENSUS_BLOCK_GROUP", "TIME_ZONE_NAME",
        "FINANCE_NUMBER", "RECORD_TYPE", "CENSUS_TRACT_NO", "PLACE_FIPS_CODE", "MCD_ID"]),
    ("kSupplementaryPLTypeNames", ["GMINA_CODE", "STREET_TERYT_ID", "LOCALITY_TERYT_ID"]),
    ("kSupplementaryFRTypeNames", ["INSEE_9_CODE", "INSEE_CODE"]),
    ("kSupplementaryATTypeNames", ["PAC_ID", "POSTAL_ADDRESS_CODE"]),
    ("kSupplementaryBETypeNames", ["NIS_CODE"]),
    ("kSupplementaryRUTypeNames", ["FIAS_ID"]),
    ("kSupplementaryKRTypeNames", ["ADDRESS_ID"]),
    ("kSupplementaryITTypeNames", ["ISTAT_CODE"]),
    ("kSupplementaryESTypeNames", ["INE_STREET_CODE", "INE_MUNICIPALITY_CODE",
                                   "INE_PROVINCE_CODE"]),
    ("kSupplementaryCZTypeNames", ["RUIANSO_ID", "RUIANTEA_ID", "RUIANAM_ID"]),
]

GUARD = "QV_XMLPARSER_RESULTNAMETABLES_H"


def generate(root):
    hashes = Hashes(root)
    header = [
        "// Generated by tools/gen_result_name_tables.py; do not edit.",
        "// The name tables of the result interface: each list's position is the value",
        "// of its enumeration (NameTable.h): eStatAttr, eVarAttr, ResultElement and",
        "// the type tables of the result elements. Code names a value by its name:",
        "// NameValue(kResultElementNamesList, \"Street\") - 1.",
        f"#ifndef {GUARD}",
        f"#define {GUARD}",
        "",
        '#include "QV_XMLParser/NameTable.h"',
        "",
        "namespace QV {",
        "",
    ]
    data = [
        "// Generated by tools/gen_result_name_tables.py; do not edit.",
        '#include "QV_XMLParser/ResultNameTables.h"',
        "",
        "namespace QV {",
        "namespace {",
        "",
    ]
    tables = []
    for cname, names in TABLES:
        emit_table(hashes, cname, names, header, data, tables)
    data.append("}  // namespace")
    data.append("")
    data += tables
    data += ["", "}  // namespace QV", ""]
    header += ["", "}  // namespace QV", "", f"#endif  // {GUARD}", ""]
    return "\n".join(header), "\n".join(data)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser()
    p.add_argument("--root", default=here)
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    header, data = generate(args.root)
    outputs = {"QV_XMLParser/ResultNameTables.h": header,
               "QV_XMLParser/ResultNameTableData.cpp": data}
    status = 0
    for path, text in outputs.items():
        full = os.path.join(args.root, path)
        if args.check:
            if not os.path.exists(full) or open(full, encoding="ascii").read() != text:
                print(f"{path} differs from the generator's output")
                status = 1
        else:
            with open(full, "w", encoding="ascii") as f:
                f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main())
