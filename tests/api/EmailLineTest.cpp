// An e-mail address on a line of its own above a street line: the parse
// gives the unrecognised first line the recipient hints, so it comes out as
// the organisation; its case is kept as written, never title-cased.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

class EmailLineTest : public Testing::ParseLinesFixture {};

TEST_F(EmailLineTest, EmailKeepsItsCase) {
  const struct {
    const char* line;
    const char* organization;
  } cases[] = {
      {"info@example.de", "info@example.de"},
      {"Service-Team@EXAMPLE.de", "Service-Team@EXAMPLE.de"},
      // Not an e-mail address: title-cased as before.
      {"FIRMA MUELLER", "Firma Mueller"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ParseInput("DefaultCountryISO3=\"DEU\"", {c.line, "Leopoldstra\u00dfe 50", "80802 M\u00fcnchen"});
    EXPECT_EQ(Element("Organization"), c.organization);
    EXPECT_EQ(Element("Street"), "Leopoldstra\u00dfe");
  }
}

}  // namespace
}  // namespace QV
