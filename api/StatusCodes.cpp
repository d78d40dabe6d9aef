// The texts of the status codes and the formatting of messages.

#include "api/StatusCodes.h"

#include <cstdarg>
#include <cstdio>

namespace QV {
namespace {

struct StatusEntry {
  std::int32_t code;
  const char* text;
};

// The texts keep their wording, typos included: hosts compare them.
constexpr StatusEntry kStatusTexts[] = {
    {0, "OK"},
    {3, "Warning: The SetConfig.xml listed at least one database file which was not found"},
    {4, "Warning: The SetConfig.xml listed at least one corrupt database file"},
    {5, "Warning: The SetConfig.xml listed at least one database with a not supported version"},
    {6, "Warning: The SetConfig.xml listed at least one database which is not supported (i.e. "
        "DEU CERTIFIED)"},
    {8, "Warning: The SetConfig.xml listed at least one database at least two times"},
    {9, "Warning: The MaxMemoryUsageMB setting in SetConfig.xml was too small to fulfill all "
        "preloading settings"},
    {100, "Warning: An input element or line which already had content was overwritten"},
    {101, "The AddressComplete input has too many lines, extra lines will be ignored for further "
          "processing"},
    {200, "Warning: The output buffer is too small, the output was written, but truncated"},
    {201, "Warning: At least one character of the output could not be encoded in the chosen "
          "encoding, these characters were replaced by an underscore ('_')"},
    {400, "Both Address lines/Address Complete and Adress Elements were given as input; one part "
          "of the input was ignored"},
    {401, "More than 10 lines were given via FormattedAddressLines or AddressComplete as input; "
          "the lines beyond 10 were ignored"},
    {500, "The MaxResultCount in Parameters.xml was larger than the value in SetConfig.xml; for "
          "this reason it was reduced to the value in SetConfig.xml"},
    {900, "Error: No database at all was found, probably because the path was wrong"},
    {901, "Error: No database at all was opened, probably because the path was wrong"},
    {902, "Error: Error while attempting to open at least one of the extra CASS DBs"},
    {903, "Error: Cannot open the CASS Alias database (USA5C112.MD). Verify that the "
          "SetConfig.xml lists the CERTIFIED databases before the BATCH_INTERACTIVE databases."},
    {1000, "Error: A pointer parameter was NULL"},
    {1001, "Error: A function parameter was 0"},
    {1002, "Error: A NULL pointer to an object was used (not relevant for C API)"},
    {1003, "Error: Two XMLs were given (as string and within a file), only one must be given"},
    {1004, "Error: The output buffer size is not valid (i.e. 0)"},
    {1005, "Error: Buffer misalignment, a QV_WCHAR* points to an odd address"},
    {1100, "Error: A parameter is out of range or illegal"},
    {1101, "Error: A XML string is invalid"},
    {1200, "Error: The character sequence of a string is not valid (i.e. contains control codes "
           "or does violate some constraint)"},
    {1201, "Error: The encoding parameter did not match the character size of the API call, i.e. "
           "UCS2 (16 bit) vs. char (8 bit)"},
    {1300, "Error: No SetConfig.xml was given as parameter for QV_Initialize"},
    {1301, "Error: The engine has already been initialized"},
    {1302, "Error: QV_DeInitialize() failed because not all AddressObjects have been released"},
    {1400, "Error: No AddressObject is available (all AddressObject handles have already been "
           "obtained via QV_GetAddressObject())"},
    {1401, "Error: The passed AO handle is not valid"},
    {1500, "Error: A database file has not been found"},
    {1501, "Error: A database file is invalid/corrupt"},
    {1503, "Error: A database file has a not supported version"},
    {1700, "Error: The country could not be identified or is fundamentally unsupported"},
    {1701, "Error: The country is not supported for this this processing mode and type of input"},
    {1800, "Error: Results are available, for this reason no AO modification is allowed"},
    {1801, "Error: XML and direct API calls were used intermixed when setting the input data of "
           "an AddressObject"},
    {1802, "Error: QV_Process() has not been called successfully, no result is available"},
    {1803, "Error: The attempted operation was invalid, i.e. trying to set incompatible address "
           "elements"},
    {1900, "Error: The result index parameter is out of range (must be >= 1)"},
    {1901, "Error: The output buffer is too small to hold the result, no output was written"},
    {-1300, "Critical error: The engine has not been initialized, need to call QV_Initialize()"},
    {-9900, "Critical error: A memory allocation request failed"},
    {-9901, "Critical error: A file operation failed"},
    {-10000, "Critical error: Some unknown exception has been thrown; this event should never "
             "occur"},
    {-10001, "Critical error: Some internal assertion has failed; this event should never occur"},
    {-10002, "Critical error: Some internal error has occured; this event should never occur"},
};

}  // namespace

const char* StatusText(std::int32_t code) {
  for (const StatusEntry& e : kStatusTexts) {
    if (e.code == code) return e.text;
  }
  return "Unknown status code";
}

void FormatMessage(char* message, const char* format, ...) {
  if (message == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, kMessageBytes, format, args);
  va_end(args);
}

void FormatExceptionLines(char* message, const ZBRL::Exception::BaseException& exception) {
  message[0] = '\0';
  exception.FormatMessage(message, kMessageBytes, "\n");
}

}  // namespace QV
