// The two failures of the matching library and the record in which the
// token matchers hand a caught failure to their callers.
//
// QV_TokenListException: a word list, a position of it or a form is missing
// or out of range (status 3 position, 4 form or empty position, 11 empty text
// in a comparison; any other value is a failed word standardisation passed
// on). QV_MatchingException: a comparison of two word lists cannot be carried
// out (1 empty input, 2 a pair without partner while summing, 3 nothing left
// to weigh, 5 a first pair without partner, 6 script classes differ).
//
// Both carry only their status. Their kind text is "Assert"; the message adds
// one line "<separator>Failed status: <status>":
//
//     try { ... } catch (const QV::QV_TokenListException& e) {
//       status.tokenListStatus = e.GetStatus();
//     }
//
// Copying and rethrowing through the BaseException interface (GetSize, CopyTo,
// ThrowCopy) is inherited from the base on purpose: such copies keep the kind
// text only, so a handler that needs the status catches the class itself.
//
// Thread-safety: plain values; any thread may create, throw and format them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Exceptions.h"

namespace QV {

class QV_TokenListException : public ZBRL::Exception::BaseException {
 public:
  explicit QV_TokenListException(std::int32_t status);
  QV_TokenListException(const QV_TokenListException&) = default;
  ~QV_TokenListException() override;

  std::int32_t GetStatus() const { return m_status; }

  // "Exception type: Assert", then "<separator>Failed status: <status>",
  // bounded by `bufferSize` (terminator included). Returns true.
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

 private:
  std::int32_t m_status;
};

class QV_MatchingException : public ZBRL::Exception::BaseException {
 public:
  explicit QV_MatchingException(std::int32_t status);
  QV_MatchingException(const QV_MatchingException&) = default;
  ~QV_MatchingException() override;

  std::int32_t GetStatus() const { return m_status; }

  // As QV_TokenListException::FormatMessage.
  bool FormatMessage(char* buffer, std::size_t bufferSize,
                     const char* separator) const override;

 private:
  std::int32_t m_status;
};

// A caught failure as the matchers report it: the status of a caught
// QV_MatchingException, of a caught QV_TokenListException (0 when none), and
// one byte (in an engine's record: a list had more than 30 positions; in a
// caller's record only ever cleared).
struct MatchStatus {
  std::int32_t matchingStatus = 0;
  std::int32_t tokenListStatus = 0;
  std::uint8_t overflow = 0;

  void Clear() {
    matchingStatus = 0;
    tokenListStatus = 0;
    overflow = 0;
  }
};

}  // namespace QV
