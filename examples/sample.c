/*
 * The sample host: loads libQuorvat5 through its C interface, initialises
 * the engine on the built-in defaults (no reference database: status 900)
 * or on every reference file of a directory, takes an address object
 * and processes addresses given as comma-separated pieces, printing what
 * the engine reports for each. A piece "Element=value" (for example
 * "Street=Chausseestraße 10") is an input element, any other piece an
 * address line.
 *
 *   qv_sample [--mode MODE] [--database DIR] [--default-country XXX]
 *             [--single-line] [--file FILE] [address ...]
 *
 * --database DIR declares every batch ("XXX5BI.MD") and fast-completion
 * ("XXX5FC.MD") file of DIR for its country XXX, and the certified files
 * of DIR: "USA5C101.MD" (the US CASS files beside "USA5BI.MD"),
 * "CAN5C1.MD", "AUS5C1.MD" and "NZL5C1.MD"; --default-country XXX is the
 * country of an address that names none (DefaultCountryISO3);
 * --single-line gives each address as one complete text
 * (FormatAddressComplete SINGLE_LINE) instead of comma-separated pieces.
 * Addresses and output are UTF-8.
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
    printf("    %s: %s\n", kData[d], DataParameter(ao, index, kData[d]));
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
  printf("  ProcessStatus: %s\n", Parameter(ao, "ProcessStatus"));
  printf("  ModeUsed: %s\n", Parameter(ao, "ModeUsed"));
  printf("  CountryISO3: %s\n", Parameter(ao, "CountryISO3"));
  printf("  Count: %s\n", Parameter(ao, "Count"));
  uint32_t count = 0;
  if (QV_GetResultCount(ao, &count) == 0) {
    for (uint32_t i = 1; i <= count; ++i) PrintResult(ao, i);
  }
  QV_ClearData(ao);
}

int main(int argc, char** argv) {
  const char* mode = "PARSE";
  const char* file = NULL;
  const char* database = NULL;
  const char* defaultCountry = NULL;
  int first = 1;
  while (first < argc && strncmp(argv[first], "--", 2) == 0) {
    if (strcmp(argv[first], "--mode") == 0 && first + 1 < argc) {
      mode = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--database") == 0 && first + 1 < argc) {
      database = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--default-country") == 0 && first + 1 < argc &&
               IsCountryCode(argv[first + 1], strlen(argv[first + 1]))) {
      defaultCountry = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--file") == 0 && first + 1 < argc) {
      file = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--single-line") == 0) {
      g_singleLine = 1;
      first += 1;
    } else {
      fprintf(stderr,
              "usage: %s [--mode MODE] [--database DIR] [--default-country XXX] "
              "[--single-line] [--file FILE] [address ...]\n"
              "  --database DIR declares every reference file of DIR: XXX5BI.MD as\n"
              "  BATCH_INTERACTIVE and XXX5FC.MD as FASTCOMPLETION of XXX; as CERTIFIED\n"
              "  USA5C101.MD (the US CASS files USA5C101.MD to USA5C128.MD beside\n"
              "  USA5BI.MD), CAN5C1.MD, AUS5C1.MD (with AUS5C2.MD) and NZL5C1.MD\n",
              argv[0]);
      return 2;
    }
  }
  g_certified = strcmp(mode, "CERTIFIED") == 0;
  printf("version: %s\n", QV_GetVersion());
  char config[16384];
  if (database != NULL) {
    /* The directory goes into an XML attribute: refuse what would break it. */
    if (strpbrk(database, "<>&\"") != NULL || strlen(database) > 3000) {
      fprintf(stderr, "unusable database directory\n");
      return 2;
    }
    snprintf(config, sizeof config, "<SetConfig><General/>");
    const int declared = DeclareDatabases(database, config, sizeof config - 16);
    if (declared < 0) {
      fprintf(stderr, "cannot read the database directory %s\n", database);
      return 2;
    }
    if (declared == 0) {
      fprintf(stderr, "no reference file (XXX5BI.MD, XXX5FC.MD, USA5C101.MD, CAN5C1.MD) in %s\n",
              database);
    }
    strcat(config, "</SetConfig>");
  } else {
    snprintf(config, sizeof config, "<SetConfig><General/></SetConfig>");
  }
  const QV_STATUS init = QV_Initialize(config, NULL, NULL, NULL);
  printf("initialize: %d %s\n", (int)init, QV_GetErrorMsg(init));
  if ((uint32_t)init > 999u) Fail("initialize", init);

  QV_HANDLE ao = 0;
  QV_STATUS s = QV_GetAddressObject(&ao);
  if (s != 0) Fail("address object", s);
  printf("address object: %llu\n", (unsigned long long)ao);
  char parameters[512];
  char defaultAttribute[64] = "";
  if (defaultCountry != NULL) {
    snprintf(defaultAttribute, sizeof defaultAttribute, " DefaultCountryISO3=\"%s\"", defaultCountry);
  }
  snprintf(parameters, sizeof parameters,
           "<Parameters><Process Mode=\"%s\"%s/><Input Encoding=\"UTF-8\"%s%s/>"
           "<Result Encoding=\"UTF-8\"/></Parameters>",
           mode,
           strcmp(mode, "CERTIFIED") == 0 ? " EnrichmentCASS=\"ON\" EnrichmentSERP=\"ON\""
                                                 " EnrichmentAMAS=\"ON\" EnrichmentSendRight=\"ON\""
                                               : "",
           defaultAttribute, g_singleLine ? " FormatAddressComplete=\"SINGLE_LINE\"" : "");
  s = QV_SetParametersXML(ao, parameters, 0, NULL);
  printf("parameters: Mode=%s, UTF-8 in and out%s%s: %d %s\n", mode,
         defaultCountry != NULL ? ", default country " : "", defaultCountry != NULL ? defaultCountry : "",
         (int)s, QV_GetErrorMsg(s));
  if ((uint32_t)s > 899u) Fail("parameters", s);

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
