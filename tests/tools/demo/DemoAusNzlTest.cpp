// The Australian and New Zealand inputs of the demonstration-file writer:
// locality rows without their postcode, locality or state are left out and
// counted; a street or delivery line that cannot be used stops the writer
// with its file and line; a good run gives the batch and completion files
// (and for New Zealand the certified file).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/demo/DemoAusNzl.h"
#include "tests/tools/demo/DemoScratchFolder.h"
#include "tools/demo/DemoInput.h"

namespace {

namespace fs = std::filesystem;

class DemoAusNzl : public QV::Demo::Testing::DemoScratchFolder {
 protected:
  // Runs the builder on inputs that should be refused and returns the message it stops with. The
  // counts are required by the call but are dropped here.
  static std::string Refusal(bool nzl, const std::vector<std::string>& inputs) {
    QV::Demo::AusNzlDemoCounts counts;
    return RefusalOf([&] { QV::Demo::BuildAusNzlDemoFiles(nzl, inputs, counts); });
  }
};

const char kHeader[] = "postcode\tlocality\tstate\ttype\n";

TEST_F(DemoAusNzl, RowsWithoutPostcodeLocalityOrStateAreLeftOutAndCounted) {
  // Four rows are usable but give three localities, because the two MANSFIELD rows of VIC are
  // joined despite their different case and postcode, while QLD has its own. The literal is split
  // before "CONNOR" because a hex escape takes in as many hex digits as follow it, and the C is
  // one.
  const std::string localities = Input(
      "aus_postcodes.tsv", std::string(kHeader) +
                               "3722\tMANSFIELD\tVIC\tDelivery Area\n"
                               "3724\tMansfield\tVIC\tPost Office Boxes\n"  // a second postcode
                               "4122\tMANSFIELD\tQLD\tDelivery Area\n"      // another state
                               "2602\tO\xE2\x80\x99" "CONNOR\tACT\t\n"
                               "\tNOWHERE\tNSW\t\n"          // no postcode
                               "2000\t\tNSW\t\n"             // no locality
                               "2000\tSYDNEY\t\t\n"          // no state
                               "2000\tSYDNEY\tNEW\t\n"       // not a state
                               "20000\tSYDNEY\tNSW\t\n"      // five digits
                               "2000\tSYDNEY\tNSW\n");       // a field short
  const std::string streets = Input("aus_streets.tsv", "3722\tMANSFIELD\tVIC\tHIGH ST\t1-150\tUNIT 1-4\n");
  // The number range may be missing altogether, as in the CARE PO line. A range that is begun but
  // not finished, such as "1-", is refused in the test further down.
  const std::string delivery = Input("aus_postal_delivery.tsv",
                                     "3722\tMANSFIELD\tVIC\tRMB\t1-999\n"
                                     "3722\tMANSFIELD\tVIC\tCARE PO\n");
  QV::Demo::AusNzlDemoCounts counts;
  // The order of the inputs is fixed: localities, streets, delivery. The first argument chooses
  // the country, and false means Australia.
  const std::vector<QV::Demo::DemoFile> files =
      QV::Demo::BuildAusNzlDemoFiles(false, {localities, streets, delivery}, counts);
  EXPECT_EQ(counts.localities, 3u);  // MANSFIELD VIC, MANSFIELD QLD, O'CONNOR
  EXPECT_EQ(counts.leftOut, 6u);
  // The order of the files is part of the result: the batch file first, then the completion file,
  // then the certified ones.
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].name, "AUS5BI.MD");
  EXPECT_EQ(files[1].name, "AUS5FC.MD");
  EXPECT_EQ(files[2].name, "AUS5C1.MD");  // the certified pair
  EXPECT_EQ(files[3].name, "AUS5C2.MD");
  for (const QV::Demo::DemoFile& file : files) EXPECT_FALSE(file.bytes.empty()) << file.name;
}

TEST_F(DemoAusNzl, NewZealandPlacesNeedAPostcode) {
  // The first line is a comment and does not count as left out. The three rows after KAIKOURA do:
  // one has no postcode, one has no name and one has a field too many.
  const std::string places = Input("nzl_places.tsv",
                                   "# place, postcode\n"
                                   "KAIKOURA\t7300\n"
                                   "WELLINGTON\t\n"
                                   "\t6011\n"
                                   "AUCKLAND\t1010\textra\n");
  // New Zealand lines carry no state, so the street comes third here, where the Australian lines
  // have it fourth. The last field, for units, is present but empty.
  const std::string streets = Input("nzl_streets.tsv", "7300\tKAIKOURA\tWEST END\t1-120\t\n");
  const std::string delivery = Input("nzl_postal_delivery.tsv", "7300\tKAIKOURA\tRD\t1-3\n");
  QV::Demo::AusNzlDemoCounts counts;
  const std::vector<QV::Demo::DemoFile> files =
      QV::Demo::BuildAusNzlDemoFiles(true, {places, streets, delivery}, counts);
  EXPECT_EQ(counts.localities, 1u);
  EXPECT_EQ(counts.leftOut, 3u);
  // There is one certified file here, against two for Australia, so the run gives three files.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "NZL5BI.MD");
  EXPECT_EQ(files[2].name, "NZL5C1.MD");
}

TEST_F(DemoAusNzl, NewZealandSuburbLinesNameTwoPlacesOfTheList) {
  const std::string places = Input("nzl_places.tsv", "AUCKLAND\t1010\nPONSONBY\t1011\n");
  const std::string streets = Input("nzl_streets.tsv", "1011\tPONSONBY\tPONSONBY ROAD\t1-400\t\n");
  const std::string delivery = Input("nzl_postal_delivery.tsv", "1010\tAUCKLAND\tPO BOX\t1-99\n");
  QV::Demo::AusNzlDemoCounts counts;
  // The suburb list is an optional fourth input, with postcode, suburb and town in each line. It
  // adds no file of its own: the run still gives three.
  const std::string good = Input("good_suburbs.tsv", "# c\n1011\tPONSONBY\tAUCKLAND\n");
  EXPECT_EQ(QV::Demo::BuildAusNzlDemoFiles(true, {places, streets, delivery, good}, counts).size(), 3u);
  // Both names must be in the place list and must differ. A line that breaks a rule stops the
  // writer, unlike a bad place row, which is only counted.
  const char* const refused[] = {
      "1011\tPONSONBY\tWELLINGTON\n",  // a town the list does not hold
      "1011\tGREY LYNN\tAUCKLAND\n",   // a suburb the list does not hold
      "1011\tPONSONBY\n",               // no town
      "101\tPONSONBY\tAUCKLAND\n",     // three digits
      "1010\tAUCKLAND\tAUCKLAND\n",    // its own town
  };
  for (const char* line : refused) {
    const std::string suburbs = Input("suburbs.tsv", line);
    const std::string message = Refusal(true, {places, streets, delivery, suburbs});
    EXPECT_NE(message.find("suburbs.tsv:1:"), std::string::npos) << line << " gave \"" << message << "\"";
  }
}

TEST_F(DemoAusNzl, UnusableStreetAndDeliveryLinesStopWithFileAndLine) {
  const std::string localities =
      Input("aus_postcodes.tsv", std::string(kHeader) + "3722\tMANSFIELD\tVIC\t\n");
  const std::string goodStreets = Input("good_streets.tsv", "3722\tMANSFIELD\tVIC\tHIGH ST\t1-150\t\n");
  const std::string goodDelivery = Input("good_delivery.tsv", "3722\tMANSFIELD\tVIC\tPO BOX\t1-400\n");
  // A null pointer means that the good file is used for that input. Each case sets only one of the
  // two, so the refusal comes from the line under test.
  struct Case {
    const char* streets;
    const char* delivery;
    const char* file;
  };
  const Case cases[] = {
      {"# c\n3722\tBALLARAT\tVIC\tSTURT ST\t1-900\t\n", nullptr, "streets.tsv:2:"},  // unknown locality
      {"3722\tMANSFIELD\tVIC\tHIGH ST\t150-1\t\n", nullptr, "streets.tsv:1:"},       // range backwards
      {"3722\tMANSFIELD\tVIC\tHIGH ST\t1-150\tUNIT\n", nullptr, "streets.tsv:1:"},   // unit without range
      {"3722\tMANSFIELD\tHIGH ST\t1-150\t\n", nullptr, "streets.tsv:1:"},            // no state
      {nullptr, "3722\tMANSFIELD\tVIC\tPO BOX\t1-\n", "delivery.tsv:1:"},             // half a range
      {nullptr, "3722\tMANSFIELD\tNSW\tPO BOX\t1-400\n", "delivery.tsv:1:"},          // another state
  };
  for (const Case& c : cases) {
    const std::string streets = c.streets != nullptr ? Input("streets.tsv", c.streets) : goodStreets;
    const std::string delivery = c.delivery != nullptr ? Input("delivery.tsv", c.delivery) : goodDelivery;
    const std::string message = Refusal(false, {localities, streets, delivery});
    EXPECT_NE(message.find(c.file), std::string::npos) << (c.streets ? c.streets : c.delivery)
                                                       << " gave \"" << message << "\"";
  }
  // The row itself is a good one. It is refused only because it stands where the header should be.
  const std::string noHeader = Input("no_header.tsv", "3722\tMANSFIELD\tVIC\t\n");
  EXPECT_NE(Refusal(false, {noHeader, goodStreets, goodDelivery}).find("no_header.tsv:1:"),
            std::string::npos);
}

}  // namespace
