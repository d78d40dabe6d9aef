/*
 * The sample host: loads libQuorvat5 through its C interface, initialises
 * the engine on the built-in defaults (no reference database: status 900)
 * or on every reference file of a directory, takes an address object
 * and processes addresses given as comma-separated pieces, printing what
 * the engine reports for each. A piece "Element=value" (for example
 * "Street=Chausseestraße 10") is an input element, any other piece an
 * address line. The options are listed in kUsage below (--help prints
 * them); a wrong option or value is refused with exit status 2.
 *
 * The host reads and prints UTF-8: it sets the Input and Result Encoding
 * to UTF-8 (--encoding), where the library's own default is ISO-8859-1. A
 * host written after it sets the encodings of its own text the same way.
 */
/* scandir and alphasort (POSIX.1-2008). */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <dirent.h>

#include "Quorvat5.h"

static char g_text[65536];

static void Fail(const char* what, QV_STATUS status) {
  fprintf(stderr, "%s: %d %s\n", what, (int)status, QV_GetErrorMsg(status));
  QV_GetExtendedErrorMsg(0, g_text, sizeof g_text);
  fprintf(stderr, "%s\n", g_text);
  exit(1);
}

static const char* Parameter(QV_HANDLE ao, const char* name) {
  static char value[1024];
  value[0] = '\0';
  QV_GetResultParameter(ao, name, value, sizeof value);
  return value;
}

static const char* DataParameter(QV_HANDLE ao, uint32_t index, const char* name) {
  static char value[1024];
  value[0] = '\0';
  QV_GetResultDataParameter(ao, index, name, value, sizeof value);
  return value;
}

/* A piece "Name=value" whose name is letters only. */
static int IsElementPiece(const char* piece, size_t* nameLength) {
  const char* eq = strchr(piece, '=');
  if (eq == NULL || eq == piece) return 0;
  for (const char* p = piece; p < eq; ++p) {
    if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))) return 0;
  }
  *nameLength = (size_t)(eq - piece);
  return 1;
}

/* Set in CERTIFIED mode: the results carry their CASS and SERP records. */
static int g_certified = 0;

/* Set by --explain: each status is followed by what its letters and
 * positions say. */
static int g_explain = 0;

/* What a ProcessStatus says: its letter, then its digit (the higher, the
 * surer the result). The N codes of a missing or unusable database are
 * explained by the engine's own text of the status the call returned. */
static const char* ProcessStatusWords(const char* code) {
  static const char* const kCodes[][2] = {
      {"V4", "verified: every element checked is as the reference data has it"},
      {"V3", "verified: some element matched through another form of the reference data"},
      {"V2", "verified, but an element the country expects is missing or matched weakly, or the "
             "address is certain only down to the locality"},
      {"C4", "corrected: elements were changed to match the reference data"},
      {"C3", "corrected, but an element the country expects is missing or matched weakly"},
      {"C2", "corrected, and certain only down to the locality"},
      {"I4", "not verified: the best candidate could not be confirmed"},
      {"I3", "not verified: several candidates fit and none is confirmed"},
      {"I2", "not verified: the street or a higher element did not match"},
      {"I1", "not verified: little of the input matched"},
      {"Q3", "completed: the suggestions complete the input as far as it goes"},
      {"Q2", "completed in part: the suggestions fit part of the input"},
      {"Q1", "completion found few fitting suggestions"},
      {"Q0", "no completion was found"},
      {"S4", "parsed: one way of reading the address"},
      {"S3", "parsed: several ways of reading the address"},
      {"S1", "the address could not be parsed"},
      {"R0", "no country was recognised"},
      {"R2", "country recognised from the writing system"},
      {"R8", "country recognised from its name in the address"},
      {"RB", "country recognised from its code in the address"},
      {"R9", "country taken from the default country"},
      {"RA", "country taken from the forced country"},
      {"N1", "not processed: no country was identified, or the country no longer exists"},
      {"N2", "processed as PARSE instead: the mode's reference database is missing"},
      {"N4", "processed as PARSE instead: the mode's reference database is damaged"},
      {"N5", "processed as PARSE instead: the reference database's format is not supported"},
      {"N6", "not processed: this country's free-form input needs another mode"},
      {"C1", "corrected, but an element is longer than allowed"},
      {"V1", "verified, but an element is longer than allowed"},
      {"00", "no status was written"},
  };
  for (size_t i = 0; i < sizeof kCodes / sizeof kCodes[0]; ++i) {
    if (strcmp(code, kCodes[i][0]) == 0) return kCodes[i][1];
  }
  return "a status this host does not know";
}

/* The element of each position of the twenty-character status strings:
 * two positions per element, the first for its first level (the street,
 * the locality), the second for its second (a dependent street, a
 * district); position 18 is the country. */
static const char* const kStatusPositions[20] = {
    "PostalCode",      "PostalCode (2nd)",  "Locality",    "Locality (2nd)",
    "Province",        "Province (2nd)",    "Street",      "Street (2nd)",
    "Number",          "Number (2nd)",      "DeliveryService", "DeliveryService (2nd)",
    "Building",        "Building (2nd)",    "SubBuilding", "SubBuilding (2nd)",
    "Organization",    "Organization (2nd)", "Country",    "(country specific)"};

/* A digit of ElementInputStatus: how the input element was reached; at the
 * country position, whether the country was identified. */
static const char* InputDigitWords(int position, char digit) {
  if (position == 18) return digit == '6' ? "identified" : digit == '3' ? "identified (PARSE)" : "";
  switch (digit) {
    case '1': return "in the input, not matched";
    case '2': return "matched weakly, or accepted by a rule";
    case '3': return "matched with a low score (in PARSE: found by the parser)";
    case '4': return "matched with differences";
    case '5': return "taken from a mark of the reference record";
    case '6': return "matched exactly";
    default: return "unknown digit";
  }
}

/* A digit of ElementResultStatus: how the result element was graded; at
 * the country position, how the country was found. */
static const char* ResultDigitWords(int position, char digit) {
  if (position == 18) {
    switch (digit) {
      case 'E': return "named in the address";
      case '6': return "recognised from the writing system";
      case '4': return "the default country";
      case 'F': return "the forced country";
      case '1': return "not recognised";
      default: break;
    }
  }
  switch (digit) {
    case '1': return "linked to the input, low score";
    case '2': return "lowered after matching";
    case '4': return "accepted by a rule";
    case '6': return "weak match";
    case '7': return "matched with differences: corrected";
    case '8': return "added from the reference data (not in the input)";
    case '3': case '5': case '9': return "set by a country's rules";
    case 'C': case 'D': case 'E': return "matched through another form of the reference data";
    case 'F': return "matched exactly";
    default: return "unknown digit";
  }
}

/* The letter of AddressType. */
static const char* AddressTypeWords(const char* type) {
  static const char* const kTypes[][2] = {
      {"S", "street address"},     {"P", "delivery-service address (PO box and the like)"},
      {"B", "building"},           {"F", "organization (a firm)"},
      {"L", "organization without its street"}, {"U", "undecided"},
      {"R", "rural delivery"},     {"H", "high-rise"},
      {"G", "general delivery"}};
  for (size_t i = 0; i < sizeof kTypes / sizeof kTypes[0]; ++i) {
    if (strcmp(type, kTypes[i][0]) == 0) return kTypes[i][1];
  }
  return NULL;
}

/* Under a status string, one line per position that is not '0'; under
 * AddressType what its letter says. */
static void ExplainStatusString(const char* name, const char* digits) {
  if (!g_explain) return;
  if (strcmp(name, "AddressType") == 0) {
    const char* words = AddressTypeWords(digits);
    if (words != NULL) printf("      %s: %s\n", digits, words);
    return;
  }
  if (strlen(digits) != 20) return;
  for (int i = 0; i < 20; ++i) {
    if (digits[i] == '0') continue;
    const char* words = "";
    if (strcmp(name, "ElementInputStatus") == 0) words = InputDigitWords(i, digits[i]);
    if (strcmp(name, "ElementResultStatus") == 0) words = ResultDigitWords(i, digits[i]);
    printf("      %2d %s %c%s%s\n", i, kStatusPositions[i], digits[i], words[0] ? ": " : "", words);
  }
}

static void PrintResult(QV_HANDLE ao, uint32_t index) {
  static const char* const kData[] = {"MailabilityScore", "ResultPercentage",
                                      "ElementInputStatus", "ElementResultStatus",
                                      "AddressResolutionCode", "ExtElementStatus",
                                      "AddressType"};
  static const char* const kElements[] = {"Country", "Locality", "PostalCode", "Province",
                                          "Street", "Number", "Building", "SubBuilding",
                                          "DeliveryService", "Organization", "Contact"};
  char value[1024];
  uint32_t count = 0;
  printf("  result %u\n", (unsigned)index);
  for (size_t d = 0; d < sizeof kData / sizeof kData[0]; ++d) {
    const char* text = DataParameter(ao, index, kData[d]);
    printf("    %s: %s\n", kData[d], text);
    ExplainStatusString(kData[d], text);
  }
  for (size_t e = 0; e < sizeof kElements / sizeof kElements[0]; ++e) {
    if (QV_GetResultAddressElementItemCount(ao, index, kElements[e], &count) != 0) continue;
    for (uint32_t item = 1; item <= count; ++item) {
      if (QV_GetResultAddressElement(ao, index, kElements[e], item, NULL, value, sizeof value) ==
              0 &&
          value[0] != '\0') {
        printf("    %s %u: %s\n", kElements[e], (unsigned)item, value);
      }
    }
  }
  /* What no element took stays in the residue, under the part it is. */
  static const char* const kResidueTypes[] = {"NECESSARY", "UNRECOGNIZED", "SUPERFLUOUS"};
  if (QV_GetResultAddressElementItemCount(ao, index, "Residue", &count) == 0) {
    for (uint32_t item = 1; item <= count; ++item) {
      for (size_t t = 0; t < sizeof kResidueTypes / sizeof kResidueTypes[0]; ++t) {
        if (QV_GetResultAddressElement(ao, index, "Residue", item, kResidueTypes[t], value,
                                       sizeof value) == 0 &&
            value[0] != '\0') {
          printf("    Residue %u (%s): %s\n", (unsigned)item, kResidueTypes[t], value);
        }
      }
    }
  }
  if (QV_GetResultAddressLineCount(ao, index, "FormattedAddressLine", &count) == 0) {
    for (uint32_t line = 1; line <= count; ++line) {
      if (QV_GetResultAddressLine(ao, index, "FormattedAddressLine", line, value, sizeof value) ==
          0) {
        printf("    line %u: %s\n", (unsigned)line, value);
      }
    }
  }
  if (QV_GetResultAddressComplete(ao, index, value, sizeof value) == 0) {
    printf("    complete: %s\n", value);
  }
  /* CERTIFIED asks for the CASS (USA), SERP (Canada), AMAS (Australia) and
   SendRight (New Zealand) enrichments. */
  if (!g_certified) return;
  static const char* const kCertified[][2] = {{"CASS", "DPV_CONFIRMATION"},
                                              {"CASS", "CARRIER_ROUTE"},
                                              {"CASS", "RECORDTYPE"},
                                              {"SERP", "CATEGORY"},
                                              {"AMAS", "ERRORCODE"},
                                              {"AMAS", "DELIVERY_POINT_ID"},
                                              {"SendRight", "VALIDITY_CODE"},
                                              {"SendRight", "DELIVERY_POINT_ID"}};
  for (size_t c = 0; c < sizeof kCertified / sizeof kCertified[0]; ++c) {
    value[0] = '\0';
    if (QV_GetResultEnrichmentElement(ao, index, kCertified[c][0], kCertified[c][1], value,
                                      sizeof value) == 0 &&
        value[0] != '\0') {
      printf("    %s %s: %s\n", kCertified[c][0], kCertified[c][1], value);
    }
  }
  static const char* const kStatuses[] = {"CASSStatus", "SERPStatus", "AMASStatus",
                                          "SendRightStatus"};
  for (size_t c = 0; c < sizeof kStatuses / sizeof kStatuses[0]; ++c) {
    value[0] = '\0';
    if (QV_GetResultEnrichmentDataParameter(ao, index, kStatuses[c], value, sizeof value) == 0 &&
        value[0] != '\0') {
      printf("    %s: %s\n", kStatuses[c], value);
    }
  }
}

/* Three upper-case letters. */
static int IsCountryCode(const char* text, size_t length) {
  if (length != 3) return 0;
  for (size_t i = 0; i < 3; ++i) {
    if (text[i] < 'A' || text[i] > 'Z') return 0;
  }
  return 1;
}

/* The type a reference file of the directory declares, or NULL: the
 * certified files "USA5C101.MD" (the US CASS set, beside "USA5BI.MD"),
 * "CAN5C1.MD", "AUS5C1.MD" and "NZL5C1.MD" declare CERTIFIED of their
 * country; "XXX5BI.MD" BATCH_INTERACTIVE and "XXX5FC.MD" FASTCOMPLETION of
 * XXX. */
static const char* DeclaredType(const char* name) {
  const size_t length = strlen(name);
  if (!IsCountryCode(name, length < 3 ? length : 3)) return NULL;
  if (strcmp(name, "USA5C101.MD") == 0 || strcmp(name, "CAN5C1.MD") == 0 ||
      strcmp(name, "AUS5C1.MD") == 0 || strcmp(name, "NZL5C1.MD") == 0) {
    return "CERTIFIED";
  }
  if (length == 9 && strcmp(name + 3, "5BI.MD") == 0) return "BATCH_INTERACTIVE";
  if (length == 9 && strcmp(name + 3, "5FC.MD") == 0) return "FASTCOMPLETION";
  return NULL;
}

/* Appends to `config` one DataBase element per reference file of the
 * directory (DeclaredType), the CERTIFIED ones first (the engine opens the
 * US CASS set only so), each group in name order; returns how many, or -1
 * when the directory cannot be read or the configuration would not fit. */
static int DeclareDatabases(const char* directory, char* config, size_t size) {
  struct dirent** names = NULL;
  const int n = scandir(directory, &names, NULL, alphasort);
  if (n < 0) return -1;
  int declared = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n && declared >= 0; ++i) {
      const char* name = names[i]->d_name;
      const char* type = DeclaredType(name);
      if (type == NULL || (strcmp(type, "CERTIFIED") == 0) != (pass == 0)) continue;
      const size_t used = strlen(config);
      const int w = snprintf(config + used, size - used,
                             "<DataBase CountryISO3=\"%.3s\" Type=\"%s\" Path=\"%s/\"/>", name,
                             type, directory);
      if (w < 0 || (size_t)w >= size - used) {
        config[used] = '\0';
        declared = -1;
      } else {
        ++declared;
      }
    }
  }
  for (int i = 0; i < n; ++i) free(names[i]);
  free(names);
  return declared;
}

/* With --single-line the whole address is one complete text
 * (FormatAddressComplete SINGLE_LINE): commas stay in it. */
static int g_singleLine = 0;

static void ProcessAddress(QV_HANDLE ao, const char* address) {
  char copy[4096];
  snprintf(copy, sizeof copy, "%s", address);
  printf("\naddress: %s\n", address);
  if (g_singleLine) {
    const QV_STATUS s = QV_SetInputAddressComplete(ao, address);
    if (s != 0) printf("  input: %d %s\n", (int)s, QV_GetErrorMsg(s));
    copy[0] = '\0';
  }
  uint32_t line = 1;
  for (char* piece = strtok(copy, ","); piece != NULL; piece = strtok(NULL, ",")) {
    while (*piece == ' ') ++piece;
    if (*piece == '\0') continue;
    size_t nameLength = 0;
    if (IsElementPiece(piece, &nameLength)) {
      char name[64];
      snprintf(name, sizeof name, "%.*s", (int)nameLength, piece);
      const QV_STATUS s = QV_SetInputAddressElement(ao, name, 1, NULL, piece + nameLength + 1);
      if (s != 0) printf("  input element %s: %d %s\n", name, (int)s, QV_GetErrorMsg(s));
      continue;
    }
    const QV_STATUS s = QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, piece);
    if (s != 0) printf("  input line %u: %d %s\n", (unsigned)(line - 1), (int)s, QV_GetErrorMsg(s));
  }
  const QV_STATUS status = QV_Process(ao);
  printf("  process: %d %s\n", (int)status, QV_GetErrorMsg(status));
  const char* processStatus = Parameter(ao, "ProcessStatus");
  printf("  ProcessStatus: %s\n", processStatus);
  if (g_explain) {
    printf("    %s: %s", processStatus, ProcessStatusWords(processStatus));
    /* The engine's own text of a status other than OK says why. */
    if (status != 0) printf(" (%d %s)", (int)status, QV_GetErrorMsg(status));
    printf("\n");
  }
  printf("  ModeUsed: %s\n", Parameter(ao, "ModeUsed"));
  printf("  CountryISO3: %s\n", Parameter(ao, "CountryISO3"));
  printf("  Count: %s\n", Parameter(ao, "Count"));
  uint32_t count = 0;
  if (QV_GetResultCount(ao, &count) == 0) {
    for (uint32_t i = 1; i <= count; ++i) PrintResult(ao, i);
  }
  QV_ClearData(ao);
}

static const char kUsage[] =
    "usage: qv_sample [option ...] [address ...]\n"
    "Each address is one argument, its pieces separated by commas: address lines,\n"
    "or input elements \"Element=value\" (Street=Chausseestraße 10). Without an\n"
    "address the lines of --file (examples/addresses.txt) are processed.\n"
    "Options, before the addresses, in any order:\n"
    "  --mode MODE             COUNTRYRECOGNITION, PARSE (the default), BATCH,\n"
    "                          INTERACTIVE, FASTCOMPLETION, CERTIFIED or\n"
    "                          ADDRESSCODELOOKUP\n"
    "  --database DIR          use every reference file of DIR: XXX5BI.MD as\n"
    "                          BATCH_INTERACTIVE and XXX5FC.MD as FASTCOMPLETION of\n"
    "                          XXX; as CERTIFIED USA5C101.MD (the US CASS files\n"
    "                          USA5C101.MD to USA5C128.MD beside USA5BI.MD),\n"
    "                          CAN5C1.MD, AUS5C1.MD (with AUS5C2.MD) and NZL5C1.MD\n"
    "  --default-country XXX   the country of an address that names none\n"
    "                          (DefaultCountryISO3, three capital letters)\n"
    "  --single-line           each address is one complete text\n"
    "                          (FormatAddressComplete SINGLE_LINE), commas included\n"
    "  --scope SCOPE           MatchingScope: ALL (the default), DELIVERYPOINT_LEVEL,\n"
    "                          LOCALITY_LEVEL or STREET_LEVEL\n"
    "  --max-results N         at most N results per address, 1 to 100\n"
    "                          (MaxResultCount; the default 20)\n"
    "  --encoding NAME         the encoding of the addresses and of the output\n"
    "                          (Input and Result Encoding; UTF-8 by default): an\n"
    "                          8-bit encoding such as ISO-8859-1 or WINDOWS-1252\n"
    "  --input-encoding NAME   the encoding of the addresses only\n"
    "  --result-encoding NAME  the encoding of the output only\n"
    "  --explain               print under ProcessStatus and the status strings\n"
    "                          what their letters and positions say\n"
    "  --file FILE             the addresses, one a line (# starts a comment)\n"
    "  --help                  print this text\n";

/* A refused option or value: the reason, then where to look; status 2. */
static int Refuse(const char* reason, const char* value) {
  fprintf(stderr, "qv_sample: %s%s%s%s\n", reason, value ? " '" : "", value ? value : "",
          value ? "'" : "");
  fprintf(stderr, "qv_sample --help lists the options\n");
  return 2;
}

/* `value` is one of the names of `names` (NULL-terminated). */
static int IsOneOf(const char* value, const char* const* names) {
  for (; *names != NULL; ++names) {
    if (strcmp(value, *names) == 0) return 1;
  }
  return 0;
}

/* A name the 8-bit calls of the host can use: letters, digits, '-' and
 * '_', and not a 16-bit encoding. Whether the engine knows it is its own
 * answer to the parameters. */
static int IsByteEncoding(const char* name) {
  if (name[0] == '\0' || strlen(name) > 32) return 0;
  for (const char* p = name; *p != '\0'; ++p) {
    if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ||
          *p == '-' || *p == '_')) {
      return 0;
    }
  }
  return strncmp(name, "UTF-16", 6) != 0 && strncmp(name, "UCS-2", 5) != 0;
}

int main(int argc, char** argv) {
  static const char* const kModes[] = {"COUNTRYRECOGNITION", "PARSE", "BATCH", "INTERACTIVE",
                                       "FASTCOMPLETION", "CERTIFIED", "ADDRESSCODELOOKUP",
                                       NULL};
  static const char* const kScopes[] = {"ALL", "DELIVERYPOINT_LEVEL", "LOCALITY_LEVEL",
                                        "STREET_LEVEL", NULL};
  const char* mode = "PARSE";
  const char* file = NULL;
  const char* database = NULL;
  const char* defaultCountry = NULL;
  const char* scope = NULL;
  const char* inputEncoding = "UTF-8";
  const char* resultEncoding = "UTF-8";
  long maxResults = 0;
  int first = 1;
  while (first < argc && strncmp(argv[first], "--", 2) == 0) {
    const char* option = argv[first];
    if (strcmp(option, "--") == 0) {
      ++first;
      break;
    }
    if (strcmp(option, "--help") == 0) {
      fputs(kUsage, stdout);
      return 0;
    }
    if (strcmp(option, "--single-line") == 0 || strcmp(option, "--explain") == 0) {
      *(option[2] == 's' ? &g_singleLine : &g_explain) = 1;
      ++first;
      continue;
    }
    static const char* const kWithValue[] = {"--mode",     "--database",         "--default-country",
                                             "--file",     "--scope",            "--max-results",
                                             "--encoding", "--input-encoding",   "--result-encoding",
                                             NULL};
    if (!IsOneOf(option, kWithValue)) return Refuse("unknown option", option);
    if (first + 1 >= argc) return Refuse("a value is missing after", option);
    const char* value = argv[first + 1];
    first += 2;
    if (strcmp(option, "--mode") == 0) {
      if (!IsOneOf(value, kModes)) return Refuse("--mode takes a mode name, not", value);
      mode = value;
    } else if (strcmp(option, "--database") == 0) {
      database = value;
    } else if (strcmp(option, "--default-country") == 0) {
      if (!IsCountryCode(value, strlen(value))) {
        return Refuse("--default-country takes an ISO3 code of three capital letters, not", value);
      }
      defaultCountry = value;
    } else if (strcmp(option, "--file") == 0) {
      file = value;
    } else if (strcmp(option, "--scope") == 0) {
      if (!IsOneOf(value, kScopes)) return Refuse("--scope takes a MatchingScope name, not", value);
      scope = value;
    } else if (strcmp(option, "--max-results") == 0) {
      char* end = NULL;
      maxResults = strtol(value, &end, 10);
      if (end == value || *end != '\0' || maxResults < 1 || maxResults > 100) {
        return Refuse("--max-results takes a number from 1 to 100, not", value);
      }
    } else {
      if (!IsByteEncoding(value)) {
        return Refuse("the host reads and prints 8-bit text: an encoding name such as "
                      "ISO-8859-1 or UTF-8, not",
                      value);
      }
      if (strcmp(option, "--result-encoding") != 0) inputEncoding = value;
      if (strcmp(option, "--input-encoding") != 0) resultEncoding = value;
    }
  }
  g_certified = strcmp(mode, "CERTIFIED") == 0;
  printf("version: %s\n", QV_GetVersion());
  char config[16384];
  /* More than the engine's default of 20 results needs a higher limit. */
  char general[64] = "<General/>";
  if (maxResults > 20) snprintf(general, sizeof general, "<General MaxResultCount=\"%ld\"/>", maxResults);
  if (database != NULL) {
    /* The directory goes into an XML attribute: refuse what would break it. */
    if (strpbrk(database, "<>&\"") != NULL || strlen(database) > 3000) {
      return Refuse("unusable database directory", database);
    }
    snprintf(config, sizeof config, "<SetConfig>%s", general);
    const int declared = DeclareDatabases(database, config, sizeof config - 16);
    if (declared < 0) return Refuse("cannot read the database directory", database);
    if (declared == 0) {
      fprintf(stderr, "no reference file (XXX5BI.MD, XXX5FC.MD, USA5C101.MD, CAN5C1.MD) in %s\n",
              database);
    }
    strcat(config, "</SetConfig>");
  } else {
    snprintf(config, sizeof config, "<SetConfig>%s</SetConfig>", general);
  }
  const QV_STATUS init = QV_Initialize(config, NULL, NULL, NULL);
  printf("initialize: %d %s\n", (int)init, QV_GetErrorMsg(init));
  if ((uint32_t)init > 999u) Fail("initialize", init);

  QV_HANDLE ao = 0;
  QV_STATUS s = QV_GetAddressObject(&ao);
  if (s != 0) Fail("address object", s);
  printf("address object: %llu\n", (unsigned long long)ao);
  char parameters[1024];
  char processAttributes[256] = "";
  char inputAttributes[128] = "";
  char resultAttributes[64] = "";
  if (g_certified) {
    strcat(processAttributes, " EnrichmentCASS=\"ON\" EnrichmentSERP=\"ON\""
                              " EnrichmentAMAS=\"ON\" EnrichmentSendRight=\"ON\"");
  }
  if (scope != NULL) {
    snprintf(processAttributes + strlen(processAttributes),
             sizeof processAttributes - strlen(processAttributes), " MatchingScope=\"%s\"", scope);
  }
  if (defaultCountry != NULL) {
    snprintf(inputAttributes, sizeof inputAttributes, " DefaultCountryISO3=\"%s\"", defaultCountry);
  }
  if (g_singleLine) strcat(inputAttributes, " FormatAddressComplete=\"SINGLE_LINE\"");
  if (maxResults > 0) {
    snprintf(resultAttributes, sizeof resultAttributes, " MaxResultCount=\"%ld\"", maxResults);
  }
  snprintf(parameters, sizeof parameters,
           "<Parameters><Process Mode=\"%s\"%s/><Input Encoding=\"%s\"%s/>"
           "<Result Encoding=\"%s\"%s/></Parameters>",
           mode, processAttributes, inputEncoding, inputAttributes, resultEncoding,
           resultAttributes);
  s = QV_SetParametersXML(ao, parameters, 0, NULL);
  char encodings[96];
  if (strcmp(inputEncoding, resultEncoding) == 0) {
    snprintf(encodings, sizeof encodings, "%s in and out", inputEncoding);
  } else {
    snprintf(encodings, sizeof encodings, "%s in, %s out", inputEncoding, resultEncoding);
  }
  printf("parameters: Mode=%s, %s%s%s%s%s", mode, encodings,
         defaultCountry != NULL ? ", default country " : "", defaultCountry != NULL ? defaultCountry : "",
         scope != NULL ? ", MatchingScope " : "", scope != NULL ? scope : "");
  if (maxResults > 0) printf(", MaxResultCount %ld", maxResults);
  printf(": %d %s\n", (int)s, QV_GetErrorMsg(s));
  if ((uint32_t)s > 899u) {
    /* The engine refused a value of the options, an encoding name it does
       not know among them: its message says which. */
    QV_GetExtendedErrorMsg(ao, g_text, sizeof g_text);
    fprintf(stderr, "%s\n", g_text);
    QV_ReleaseAddressObject(ao);
    QV_DeInitialize();
    return Refuse("the engine refused the parameters", NULL);
  }

  if (first < argc) {
    for (int i = first; i < argc; ++i) ProcessAddress(ao, argv[i]);
  } else {
    FILE* in = fopen(file != NULL ? file : "examples/addresses.txt", "r");
    if (in == NULL) {
      fprintf(stderr, "cannot read the address file\n");
      return 1;
    }
    char line[4096];
    while (fgets(line, sizeof line, in) != NULL) {
      line[strcspn(line, "\r\n")] = '\0';
      if (line[0] == '\0' || line[0] == '#') continue;
      ProcessAddress(ao, line);
    }
    fclose(in);
  }
  QV_ReleaseAddressObject(ao);
  s = QV_DeInitialize();
  printf("\ndeinitialize: %d %s\n", (int)s, QV_GetErrorMsg(s));
  return s == 0 ? 0 : 1;
}
