/*
 * The sample host: loads libQuorvat5 through its C interface, initialises
 * the engine on the built-in defaults (no reference database: status 900)
 * or on the German reference file of a directory, takes an address object
 * and processes addresses given as comma-separated pieces, printing what
 * the engine reports for each. A piece "Element=value" (for example
 * "Street=Chausseestraße 10") is an input element, any other piece an
 * address line.
 *
 *   qv_sample [--mode MODE] [--database DIR] [--file FILE] [address ...]
 *
 * Addresses and output are UTF-8.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

static void PrintResult(QV_HANDLE ao, uint32_t index) {
  static const char* const kData[] = {"MailabilityScore", "ResultPercentage",
                                      "ElementInputStatus", "ElementResultStatus",
                                      "AddressResolutionCode", "ExtElementStatus"};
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
}

static void ProcessAddress(QV_HANDLE ao, const char* address) {
  char copy[4096];
  snprintf(copy, sizeof copy, "%s", address);
  printf("\naddress: %s\n", address);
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
  int first = 1;
  while (first < argc && strncmp(argv[first], "--", 2) == 0) {
    if (strcmp(argv[first], "--mode") == 0 && first + 1 < argc) {
      mode = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--database") == 0 && first + 1 < argc) {
      database = argv[first + 1];
      first += 2;
    } else if (strcmp(argv[first], "--file") == 0 && first + 1 < argc) {
      file = argv[first + 1];
      first += 2;
    } else {
      fprintf(stderr,
              "usage: %s [--mode MODE] [--database DIR] [--file FILE] [address ...]\n",
              argv[0]);
      return 2;
    }
  }
  printf("version: %s\n", QV_GetVersion());
  char config[4096];
  if (database != NULL) {
    /* The directory goes into an XML attribute: refuse what would break it. */
    if (strpbrk(database, "<>&\"") != NULL || strlen(database) > 3000) {
      fprintf(stderr, "unusable database directory\n");
      return 2;
    }
    /* FASTCOMPLETION reads its own file of the directory (DEU5FC.MD). */
    const char* type =
        strcmp(mode, "FASTCOMPLETION") == 0 ? "FASTCOMPLETION" : "BATCH_INTERACTIVE";
    snprintf(config, sizeof config,
             "<SetConfig><General/><DataBase CountryISO3=\"DEU\" Type=\"%s\" "
             "Path=\"%s/\"/></SetConfig>",
             type, database);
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
  snprintf(parameters, sizeof parameters,
           "<Parameters><Process Mode=\"%s\"/><Input Encoding=\"UTF-8\"/>"
           "<Result Encoding=\"UTF-8\"/></Parameters>",
           mode);
  s = QV_SetParametersXML(ao, parameters, 0, NULL);
  printf("parameters: Mode=%s, UTF-8 in and out: %d %s\n", mode, (int)s, QV_GetErrorMsg(s));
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
