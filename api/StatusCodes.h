// Status codes of the interface, their fixed texts, the message templates of
// the argument checks, and the one rule that turns an exception caught at an
// interface boundary into a status code and an extended message.
//
//     const char* text = StatusText(1401);   // "Error: The passed AO handle is not valid"
//     std::int32_t status = RunMapped(message, [&] { ... work that may throw ... });
//
// Codes: 0 success; 1 to 599 warnings (the call did its work); 900 and above
// and every negative code errors. Thresholds compare unsigned.
//
// Thread-safety: the texts are constants; RunMapped touches only the message
// buffer it is given.

#ifndef QV_API_STATUSCODES_H
#define QV_API_STATUSCODES_H

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/Exceptions.h"

namespace QV {

inline constexpr std::size_t kMessageBytes = 4096;

enum StatusCode : std::int32_t {
  kStatusOk = 0,
  kWarnTooManyLines = 101,
  kWarnInvalidSequencesReplaced = 102,
  kWarnOutputCut = 200,
  kWarnCharactersReplaced = 201,
  kWarnBothInputs = 400,
  kWarnMaxResultCountReduced = 500,
  kErrNoDatabaseFound = 900,
  kErrNullPointer = 1000,
  kErrZeroParameter = 1001,
  kErrNullObject = 1002,
  kErrTwoXmls = 1003,
  kErrMisaligned = 1005,
  kErrParameter = 1100,
  kErrXml = 1101,
  kErrIllegalCharacters = 1200,
  kErrEncodingSizeMismatch = 1201,
  kErrNoSetConfig = 1300,
  kErrAlreadyInitialized = 1301,
  kErrObjectsNotReleased = 1302,
  kErrNoAddressObject = 1400,
  kErrInvalidHandle = 1401,
  kErrResultsAvailable = 1800,
  kErrInputMixed = 1801,
  kErrNoResult = 1802,
  kErrInvalidOperation = 1803,
  kErrResultIndex = 1900,
  kErrBufferTooSmall = 1901,
  kErrNotInitialized = -1300,
  kErrOutOfMemory = -9900,
  kErrFile = -9901,
  kErrUnknownException = -10000,
  kErrAssertion = -10001,
};

// The text of a code; "Unknown status code" for any code without one (102
// included). Never null.
const char* StatusText(std::int32_t code);

// True when `code` gives the engine up at initialisation: above 999 compared
// unsigned (every negative code), except 1301.
inline bool IsFatalInitStatus(std::int32_t code) {
  return static_cast<std::uint32_t>(code) > 999u && code != kErrAlreadyInitialized;
}

// Message templates of the argument checks.
inline constexpr const char* kMsgNull = "Parameter is NULL\nParameter: %s\nFunction: %s";
inline constexpr const char* kMsgZero = "Parameter is 0\nParameter: %s\nFunction: %s";
inline constexpr const char* kMsgLessThanOne =
    "Parameter is less than 1\nParameter: %s\nFunction: %s";
inline constexpr const char* kMsgMisaligned =
    "Buffer misalignment\nParameter: %s\nBuffer address: %p\nFunction: %s";
inline constexpr const char* kMsgIllegalValue =
    "Illegal character sequence\nParameter: %s\nParameter value: %s\nFunction: %s";
inline constexpr const char* kMsgIllegal =
    "Illegal character sequence\nParameter: %s\nFunction: %s";
inline constexpr const char* kMsgNotModifiable =
    "Modification of address object is not allowed\nFunction: %s";
inline constexpr const char* kMsgSetViaXml =
    "Input data has already been set via XML\nFunction: %s";
inline constexpr const char* kMsgSetDirectly =
    "Input data has already been set via direct API\nFunction: %s";
inline constexpr const char* kMsgNoResult = "Result not available\nFunction: %s";
inline constexpr const char* kMsgResultIndex =
    "Result index is out of range\nResult index: %lu\nAllowed values: 1 .. %lu\nFunction: %s";
inline constexpr const char* kMsgFileOpen = "File name: %s\nFile open error";
inline constexpr const char* kMsgMaxResultCount =
    "Requested MaxResultCount (%u) in Parameters.xml is larger than the max. MaxResultCount "
    "defined in SetConfig.xml (%u), it has therefore been reduced to %u";

// Formats into a kMessageBytes buffer (cut when longer, always terminated).
void FormatMessage(char* message, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The exception's lines, formatted by the exception into the message buffer
// with "\n" between lines, replacing what was there.
void FormatExceptionLines(char* message, const ZBRL::Exception::BaseException& exception);

// Runs `work` (returning a status) and maps what it throws, in this order:
// OutOfMemoryException -9900, AssertException -10001,
// OutputBufferTooSmallException 1901, FileException -9901, XMLException
// 1101, InvalidOperationException 1803, any other exception of the
// BaseException family 1100 (each with the exception's lines in `message`);
// std::bad_alloc -9900 and anything else -10000 (message unchanged).
// `onFailure` runs in every handler before the mapping (to empty an output
// buffer, for example).
template <class Work, class OnFailure>
std::int32_t RunMapped(char* message, Work&& work, OnFailure&& onFailure) noexcept {
  using namespace ZBRL::Exception;
  try {
    return work();
  } catch (const BaseException& e) {
    onFailure();
    if (message != nullptr) FormatExceptionLines(message, e);
    if (dynamic_cast<const OutOfMemoryException*>(&e) != nullptr) return kErrOutOfMemory;
    if (dynamic_cast<const AssertException*>(&e) != nullptr) return kErrAssertion;
    if (dynamic_cast<const OutputBufferTooSmallException*>(&e) != nullptr) {
      return kErrBufferTooSmall;
    }
    if (dynamic_cast<const FileException*>(&e) != nullptr) return kErrFile;
    if (dynamic_cast<const XMLException*>(&e) != nullptr) return kErrXml;
    if (dynamic_cast<const InvalidOperationException*>(&e) != nullptr) {
      return kErrInvalidOperation;
    }
    return kErrParameter;
  } catch (const std::bad_alloc&) {
    onFailure();
    return kErrOutOfMemory;
  } catch (...) {
    onFailure();
    return kErrUnknownException;
  }
}

template <class Work>
std::int32_t RunMapped(char* message, Work&& work) noexcept {
  return RunMapped(message, static_cast<Work&&>(work), [] {});
}

}  // namespace QV

#endif  // QV_API_STATUSCODES_H
