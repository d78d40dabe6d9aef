// The US database folder of the tests and of the sample host: the CASS
// fixture "USA5BI.MD" (123 MAIN ST, SPRINGFIELD IL 62701, add-on 1234,
// record type "S"; 101-199 odd; PO BOX 101-199 odd of 62701, add-ons 2001
// to 2099, record type "P") and the fast-completion file
// "USA5FC.MD" of the US processor (its locality key index holds
// SPRINGFIELD, SANFRANCISCO, SANFRAN and MISISIPICITY).
//
//     std::string dir = QV::Testing::WriteUsaSampleDatabase(temp);
//     // "<DataBase CountryISO3="USA" Type="BATCH_INTERACTIVE" Path=dir/>" ...
//
// Thread-safety: one writer per call.

#ifndef QV_TESTS_SUPPORT_USA_USASAMPLEDATABASE_H
#define QV_TESTS_SUPPORT_USA_USASAMPLEDATABASE_H

#include <string>

#include "tests/support/TempFile.h"
#include "tests/support/refdb/UsaReference.h"
#include "tests/support/usa/UsReferenceWriter.h"

namespace QV::Testing {

// Writes both files into the folder of `temp`; returns the folder with its
// trailing separator.
inline std::string WriteUsaSampleDatabase(TempFiles& temp) {
  UsReferenceWriter cass;
  cass.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"62701", "SPRINGFIELD", "IL", "", "PO BOX", "", "", "101~199", 2001, 2099, 'P', "B001"},
  });
  const std::string path = cass.Write(temp, "USA5BI.MD");
  ReferenceDataWriter fast = UsaReference();
  fast.Write(temp, "USA5FC.MD");
  return path.substr(0, path.size() - std::string("USA5BI.MD").size());
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_USASAMPLEDATABASE_H
