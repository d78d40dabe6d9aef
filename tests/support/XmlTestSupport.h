// Helpers of the XML tests: run a piece of code that should throw an
// XMLException and return what the exception carries.

#ifndef QV_TESTS_SUPPORT_XMLTESTSUPPORT_H
#define QV_TESTS_SUPPORT_XMLTESTSUPPORT_H

#include <cstdint>
#include <optional>
#include <string>

#include "base/Exceptions.h"

namespace QV::XmlTesting {

struct CaughtXmlError {
  std::string source;
  std::string message;
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  std::string lineText;
};

// Runs `f`; the contents of the XMLException it throws, or nothing when it
// returns normally.
template <typename F>
std::optional<CaughtXmlError> CatchXmlError(F&& f) {
  try {
    f();
  } catch (const ZBRL::Exception::XMLException& e) {
    return CaughtXmlError{e.GetXmlText(), e.GetErrorMessage(), e.GetLineNumber(), e.GetColumn(),
                          e.GetLineText()};
  }
  return std::nullopt;
}

}  // namespace QV::XmlTesting

#endif  // QV_TESTS_SUPPORT_XMLTESTSUPPORT_H
