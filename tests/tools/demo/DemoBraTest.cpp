// The Brazilian inputs of the demonstration-file writer: place rows without
// a state of the list, outside Latin-1 or listed twice in their state are
// left out and counted; a state or street line that cannot be used stops
// the writer with its file and line; a good run gives the batch and
// completion files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/demo/DemoScratchFolder.h"
#include "tools/demo/DemoInput.h"
#include "tools/demo/DemoOutput.h"

namespace QV::Demo {
// The test declares the function itself. The parameter list has to stay the same as in the
// definition, or the test no longer links.
std::vector<DemoFile> BuildBrazilianDemoFiles(const std::vector<std::string>& inputs);
}  // namespace QV::Demo

namespace {

namespace fs = std::filesystem;

class DemoBra : public QV::Demo::Testing::DemoScratchFolder {
 protected:
  // The builder hands back no counts, so this can show only whether and why a run stops. The
  // number of rows left out is read from the program's output instead.
  static std::string Refusal(const std::vector<std::string>& inputs) {
    return RefusalOf([&] { QV::Demo::BuildBrazilianDemoFiles(inputs); });
  }
};

// A state may have several postcode ranges, separated by semicolons. Those of DF leave a gap from
// 72800000 to 72999999, which one of the refused street lines below falls into.
const char kStates[] =
    "SP\tS\xC3\xA3o Paulo\t01000000-19999999\n"
    "BA\tBahia\t40000000-48999999\n"
    "DF\tDistrito Federal\t70000000-72799999;73000000-73699999\n";
const char kPlaces[] =
    "place\tstate\tfeature\n"
    "S\xC3\xA3o Paulo\tSP\tPPLA\n"
    "Salvador\tBA\tPPLA\n"
    "Bras\xC3\xADlia\tDF\tPPLC\n";
// The postcode is accepted with or without its hyphen, and the number range may follow a word, as
// in "KM 1-20". 73000-100 lies in the second range of DF, so that range is put to use as well.
const char kStreets[] =
    "01310-100\tS\xC3\xA3o Paulo\tSP\tBela Vista\tAvenida Paulista\t1-2500\n"
    "40020000\tSalvador\tBA\tCentro\tRua Chile\t1-100\n"
    "73000-100\tBras\xC3\xADlia\tDF\tCentro\tRodovia DF-001\tKM 1-20\n";

TEST_F(DemoBra, PlaceRowsWithoutAStateOrListedTwiceAreLeftOutAndCounted) {
  // The three base places and Campinas in SP and in BA make the five localities. The other six
  // rows are left out, and the second Campinas in SP is among them, since a name counts once
  // within its state.
  const std::string places = std::string(kPlaces) +
                             "Campinas\tSP\tPPL\n"
                             "Campinas\tBA\tPPL\n"          // the same name in another state
                             "Campinas\tSP\tPPLA2\n"        // twice in its state
                             "Nowhere\t\tPPL\n"             // no state
                             "Somewhere\tXX\tPPL\n"         // not a state of the list
                             "\tSP\tPPL\n"                  // no name
                             "Cidade\xE2\x80\x94Nova\tSP\tPPL\n"  // outside Latin-1
                             "Registro\tSP\n";              // a field short
  const std::string program = QV_DEMO_DATABASE_PROGRAM;
  const std::string out = m_root + "/out";
  fs::create_directory(out);
  const std::string log = m_root + "/stdout";
  // The program is run as a user would run it: country, states, places, streets and the output
  // folder. Both output streams go into the log, which is where the counts are looked for.
  const std::string command = program + " BRA '" + Input("s.tsv", kStates) + "' '" +
                              Input("p.tsv", places) + "' '" + Input("t.tsv", kStreets) + "' '" +
                              out + "' >'" + log + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(log);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("BRA: 5 localities, 6 place rows left out"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(out + "/BRA5BI.MD"));
  EXPECT_TRUE(fs::exists(out + "/BRA5FC.MD"));
}

TEST_F(DemoBra, ABadStateOrStreetLineStopsWithItsFileAndLine) {
  // badInput is an index into the list of inputs built in the loop: 0 for states, 2 for streets.
  // The line is 4 in all cases because the base texts have three lines and the bad one is added
  // after them.
  struct Case {
    std::string states, streets;
    int badInput;  // 0 states, 2 streets
    int line;
    const char* reason;
  };
  const std::string s(kStates), t(kStreets);
  // The postcode range is reported before the place: Salvador is not in SP either, yet the reason
  // given is that 40020-000 lies outside 01000000-19999999. Feira de Santana has a postcode within
  // BA and therefore gets as far as the place check. 72900-000 falls between the two ranges of DF.
  const std::vector<Case> cases = {
      {s + "RJ\tRio de Janeiro\n", t, 0, 4, "not a state line"},
      {s + "RJ\tRio de Janeiro\t20000000-2899999X\n", t, 0, 4, "not a state line"},
      {s + "RJ\tRio de Janeiro\t28999999-20000000\n", t, 0, 4, "not a state line"},
      {s + "SP\tS\xC3\xA3o Paulo\t01000000-19999999\n", t, 0, 4, "state listed twice"},
      {s, t + "4002000\tSalvador\tBA\tCentro\tRua Chile\t1-100\n", 2, 4, "not a street line"},
      {s, t + "40020-000\tSalvador\tBA\tCentro\tRua Chile\t100-1\n", 2, 4, "not a street line"},
      {s, t + "40020-000\tSalvador\tBA\tCentro\tRua Chile\n", 2, 4, "not a street line"},
      {s, t + "01310-100\tSalvador\tBA\tCentro\tRua Chile\t1-100\n", 2, 4, "outside the CEP ranges of BA"},
      {s, t + "72900-000\tBras\xC3\xADlia\tDF\tCentro\tEixo Monumental\t1-100\n", 2, 4,
       "outside the CEP ranges of DF"},
      {s, t + "40020-000\tFeira de Santana\tBA\tCentro\tRua Chile\t1-100\n", 2, 4, "not in"},
      {s, t + "40020-000\tSalvador\tSP\tCentro\tRua Chile\t1-100\n", 2, 4, "outside the CEP ranges of SP"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> inputs = {Input("s.tsv", c.states), Input("p.tsv", kPlaces),
                                             Input("t.tsv", c.streets)};
    const std::string refusal = Refusal(inputs);
    const std::string where = inputs[c.badInput] + ":" + std::to_string(c.line) + ":";
    // The message has to begin with the full path and the line, so position 0 is required and not
    // just a match somewhere in the text.
    EXPECT_EQ(refusal.find(where), 0u) << "want " << where << " in: " << refusal;
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
  }
  // The unchanged inputs must pass with an empty message. This shows that the refusals above come
  // from the added lines and not from the base texts.
  EXPECT_EQ(Refusal({Input("s.tsv", kStates), Input("p.tsv", kPlaces), Input("t.tsv", kStreets)}), "");
}

}  // namespace
