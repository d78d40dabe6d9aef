// The matching library's two exception classes.

#include "match/compare/MatchingExceptions.h"

namespace QV {

// Builds and formats the two failures that carry a numeric status. The constructors hand the text
// "Assert" to the base and store the status; FormatMessage lets the base write first, then appends
// the status through AppendGroup.
QV_TokenListException::QV_TokenListException(std::int32_t status)
    : BaseException("Assert"), m_status(status) {}

QV_TokenListException::~QV_TokenListException() = default;

bool QV_TokenListException::FormatMessage(char* buffer, std::size_t bufferSize,
                                          const char* separator) const {
  // A buffer too small for the base line keeps what fitted.
  if (BaseException::FormatMessage(buffer, bufferSize, separator)) {
    AppendGroup(buffer, bufferSize, "%sFailed status: %i", Sep(separator), m_status);
  }
  return true;
}

QV_MatchingException::QV_MatchingException(std::int32_t status)
    : BaseException("Assert"), m_status(status) {}

QV_MatchingException::~QV_MatchingException() = default;

bool QV_MatchingException::FormatMessage(char* buffer, std::size_t bufferSize,
                                         const char* separator) const {
  if (BaseException::FormatMessage(buffer, bufferSize, separator)) {
    AppendGroup(buffer, bufferSize, "%sFailed status: %i", Sep(separator), m_status);
  }
  // The base's false is not passed on, so the return value does not tell a caller whether the
  // status was appended.
  return true;
}

}  // namespace QV
