// The demonstration-file writer on good and bad input: a malformed row
// stops it with the file and the line and a non-zero exit, and leaves no
// file behind (neither a partial one nor a replacement of an earlier run's);
// a good run writes exactly its country's files.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/demo/DemoScratchFolder.h"
#include "tools/demo/DemoInput.h"
#include "tools/demo/DemoOutput.h"

namespace {

namespace fs = std::filesystem;

// Runs the demonstration-file writer as a child process and judges it by its exit status, its two
// captured streams and the names left in the output folder. Inputs and captured streams go into
// the scratch folder, the program's files into its subfolder "out", so a listing of that subfolder
// shows what the program wrote. The constants below are good inputs; the refusal cases append a
// row or cut the header, and run the program again. Two further parts skip the process: one calls
// WriteDemoFiles directly, and the DemoInput tests at the end call the row reader and the Latin-1
// conversion.
class DemoDatabaseWriter : public QV::Demo::Testing::DemoScratchFolder {
 protected:
  void SetUp() override {
    DemoScratchFolder::SetUp();
    // A failed ASSERT in the base SetUp leaves just that function. Without this return m_root
    // would still be empty and the next lines would make "/out" at the root of the file system.
    if (HasFatalFailure()) return;
    m_out = m_root + "/out";
    fs::create_directory(m_out);
  }

  // Runs the program; its exit status, stderr in `errors`, stdout in
  // `*output` when given.
  int Run(const std::vector<std::string>& args, std::string& errors, std::string* output = nullptr) {
    std::string command = QV_DEMO_DATABASE_PROGRAM;
    // Single quotes keep blanks and shell characters of an argument intact, so an argument must
    // not contain a single quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    // Both logs lie beside m_out, not in it; otherwise OutputFiles() would list them and the exact
    // comparisons of file sets would fail.
    const std::string log = m_root + "/stderr", out = m_root + "/stdout";
    command += " >'" + out + "' 2>'" + log + "'";
    // std::system returns after the command has ended, so the logs and the output files can be
    // read at once.
    const int status = std::system(command.c_str());
    // Assigned, not appended: a string reused for a second run holds the messages of the latest
    // run.
    errors = Contents(log);
    if (output != nullptr) *output = Contents(out);
    // The exit code may be taken from the status only after a normal exit. Anything else gives -1,
    // which differs from the 0, 1 and 2 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A set, because directory iteration has no fixed order. Subfolders are listed as well as files,
  // which the renaming test below relies on.
  std::set<std::string> OutputFiles() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_out)) names.insert(entry.path().filename());
    return names;
  }

  // Reads raw bytes, zeros included, so binary images can be compared and searched. A file that
  // cannot be opened gives an empty string, not a failure.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Lies under m_root, so the base TearDown removes it with the rest.
  std::string m_out;
};

const char kLocalities[] =
    "# locality, federal state, alternative names\n"
    "Berlin\tBerlin\t\n"
    "Frankfurt am Main\tHessen\tFrankfurt a. M.;Frankfurt (Main)\n";
const char kStreets[] =
    "Berlin\tChausseestra\xC3\x9F" "e\t10115\t1-130\n"
    "Berlin\tChausseestra\xC3\x9F" "e\t10117\t131-200\n"
    "Frankfurt am Main\tZeil\t60313\t1-120\n";
// The column header is part of a good file, not a comment: the refusal cases include this list
// without it.
const char kCodes[] =
    "codePostal\tcodeCommune\tnomCommune\tlibelleAcheminement\n"
    "75001\t75101\tParis 1er Arrondissement\tPARIS\n"
    "21000\t21231\tDijon\tDIJON\n";
const char kFrenchStreets[] = "# type, name, postal code, routing name\nRUE\tDE RIVOLI\t75001\tPARIS\n";
const char kZipCodes[] =
    "zip\tcity\tstate\n"
    "62701\tSpringfield\tIL\n"
    "10118\tNew York\tNY\n";
// The ZIP code, city and state of both rows repeat rows of kZipCodes; a row that disagrees with
// that list is refused.
const char kUsaStreets[] =
    "# ZIP, city, state, pre, name, suffix, post, range, add-on, type, route\n"
    "62701\tSPRINGFIELD\tIL\t\tMAIN\tST\t\t101+199\t1234\tS\tC001\n"
    "10118\tNEW YORK\tNY\t\t5TH\tAVE\t\t350+350\t0110\tH\tC011\n";
const char kFsas[] =
    "fsa\tprovince\tregion\n"
    "M5V\tOntario\tDowntown Toronto\n"
    "H2X\tQuebec\tPlateau Mont-royal Southeast\n";
// The first field gives the kind of row, and the layout after the number range depends on it: the
// STREET rows and the BOX row fill different columns.
const char kCanadianStreets[] =
    "STREET\tTORONTO\tON\tM5V 2T6\t1-399\t\t\tKING\tW\tST\n"
    "STREET\tMONTREAL\tQC\tH2X 1K4\t1-899\tRUE\t\tSAINTE-CATHERINE\tO\n"
    "BOX\tTORONTO\tON\tM5V 1A1\t1-999\tSTN\tADELAIDE\n";
// KELOWNA has neither an FSA in kFsas nor a row in kCanadianStreets, which makes it the one
// municipality reported without a postal code further down.
const char kCanadianPlaces[] =
    "# municipality, province code\n"
    "TORONTO\tON\n"
    "KELOWNA\tBC\n";

// DIDSBURY has an empty county and no districts, but keeps its two tabs; kBritishStreets names it
// in the second field of a MANCHESTER row.
const char kBritishPlaces[] =
    "# post town, county, postcode districts\n"
    "MANCHESTER\tGREATER MANCHESTER\tM1 M20\n"
    "DIDSBURY\t\t\n";
const char kBritishStreets[] =
    "MANCHESTER\t\tHIGH STREET\tM1 1AE\t1-60\n"
    "MANCHESTER\tDIDSBURY\tWILMSLOW ROAD\tM20 2QY\t600-800\n"
    "MANCHESTER\t\tPO BOX\tM1 1AA\t1-999\n";

// The CASS files of CERTIFIED beside the US main and processor files.
std::set<std::string> UsaFiles() {
  // Two fixed names and 28 numbered ones, USA5C101.MD to USA5C128.MD, make 30.
  std::set<std::string> names = {"USA5BI.MD", "USA5FC.MD"};
  for (int n = 1; n <= 28; ++n) {
    // Even the longest int, 11 characters with its sign, needs 6 + 11 + 3 characters and the
    // terminator, 21 bytes in all.
    char name[24];
    std::snprintf(name, sizeof name, "USA5C1%02d.MD", n);
    names.insert(name);
  }
  return names;
}
const char kJapaneseCodes[] =
    "postal_code\tprefecture\tmunicipality\ttown_area\tdetail\n"
    "1000005\t13\t\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0\xE5\x8C\xBA\t\xE4\xB8\xB8\xE3\x81\xAE\xE5\x86\x85\t\n"  // 千代田区 丸の内
    "0600001\t1\t\xE6\x9C\xAD\xE5\xB9\x8C\xE5\xB8\x82\xE4\xB8\xAD\xE5\xA4\xAE\xE5\x8C\xBA\t\xE5\x8C\x97\xE4\xB8\x80\xE6\x9D\xA1\xE8\xA5\xBF\t\n";  // 札幌市中央区 北一条西
const char kJapaneseBlocks[] =
    "# postal code, municipality, town area, block, banchi, go\n"
    "1000005\t\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0\xE5\x8C\xBA\t\xE4\xB8\xB8\xE3\x81\xAE\xE5\x86\x85\t\xE4\xB8\x80\xE4\xB8\x81\xE7\x9B\xAE\t1-12\t1-20\n";  // 一丁目

TEST_F(DemoDatabaseWriter, WritesEachCountrysFilesAndNothingElse) {
  struct Case {
    std::vector<std::string> inputs;
    std::set<std::string> files;
  };
  // All Input() calls run while this list is built, before the first program run. The file names
  // must therefore differ between countries, or a later input would overwrite an earlier one.
  const std::vector<Case> cases = {
      {{"DEU", Input("l.tsv", kLocalities), Input("s.tsv", kStreets)}, {"DEU5BI.MD", "DEU5FC.MD"}},
      {{"FRA", Input("c.tsv", kCodes), Input("f.tsv", kFrenchStreets)}, {"FRA5BI.MD", "FRA5FC.MD"}},
      {{"USA", Input("z.tsv", kZipCodes), Input("u.tsv", kUsaStreets)}, UsaFiles()},
      {{"CAN", Input("a.tsv", kFsas), Input("k.tsv", kCanadianStreets), Input("p.tsv", kCanadianPlaces)},
       {"CAN5BI.MD", "CAN5C1.MD", "CAN5FC.MD"}},
      {{"JPN", Input("j.tsv", kJapaneseCodes), Input("b.tsv", kJapaneseBlocks)},
       {"JPN5BI.MD", "JPN5FC.MD"}},
      {{"GBR", Input("g.tsv", kBritishPlaces), Input("h.tsv", kBritishStreets)},
       {"GBR5BI.MD", "GBR5FC.MD"}},
  };
  for (const Case& c : cases) {
    // Emptied for every country, since the comparison is exact and files of the previous run would
    // count as extra ones.
    fs::remove_all(m_out);
    fs::create_directory(m_out);
    std::vector<std::string> args = c.inputs;
    // The output folder is the last argument, after two inputs or, for CAN, three.
    args.push_back(m_out);
    std::string errors;
    EXPECT_EQ(Run(args, errors), 0) << c.inputs[0] << ": " << errors;
    EXPECT_EQ(OutputFiles(), c.files) << c.inputs[0];
    // The US placeholder files of CERTIFIED are small; the reference files are not.
    for (const char* name : {"DEU5BI.MD", "FRA5BI.MD", "FRA5FC.MD", "USA5BI.MD", "USA5FC.MD", "CAN5BI.MD", "GBR5BI.MD"}) {
      // The list of names covers several countries; a name outside the current case has no file,
      // and file_size would throw on it.
      if (c.files.count(name) != 0) {
        EXPECT_GT(fs::file_size(m_out + "/" + name), 1000u) << name;
      }
    }
  }
}

// One bad line in an otherwise good input: the program names the file and
// the line, exits 1 and leaves the output folder empty.
TEST_F(DemoDatabaseWriter, AMalformedRowStopsWithFileAndLine) {
  // The text pointers are not owned: they point to the constants above or into the strings below,
  // which must outlive the table.
  struct Case {
    const char* country;
    const char* first;   // contents of the first input
    const char* second;  // contents of the second input
    int badInput;        // 0, 1 or 2
    int line;
    const char* third = nullptr;  // contents of the third input (CAN)
  };
  // Three fields where a street row has four. The strings from here on carry one fault each, so a
  // refusal can be put down to that fault.
  const std::string shortStreet = std::string(kStreets) + "Berlin\tZeil\t60313\n";
  const std::string badCode = std::string(kStreets) + "Berlin\tTorstra\xC3\x9F" "e\t1011\t1-20\n";
  const std::string badRange = std::string(kStreets) + "Berlin\tTorstra\xC3\x9F" "e\t10119\t20-\n";
  const std::string unlisted = std::string(kStreets) + "Hamburg\tReeperbahn\t20359\t1-50\n";
  // The bytes C5 93 are U+0153, valid UTF-8 but beyond Latin-1.
  const std::string notLatin1 = std::string(kStreets) + "Berlin\tBonn\xC5\x93ilweg\t10119\t1-20\n";
  const std::string twice = std::string(kLocalities) + "Berlin\tBerlin\t\n";
  const std::string noState = std::string(kLocalities) + "Hamburg\n";
  const std::string codesShort = std::string(kCodes) + "21000\t21231\tDijon\n";
  const std::string codesLetters = std::string(kCodes) + "2A000\t2A004\tAjaccio\tAJACCIO\n";
  // Both values occur in kCodes, but 75001 stands there with PARIS and DIJON with 21000: it is the
  // pair that is refused.
  const std::string unpaired = std::string(kFrenchStreets) + "RUE\tDES ECOLES\t75001\tDIJON\n";
  const std::string noHeader = std::string(kCodes).substr(std::string(kCodes).find('\n') + 1);
  const std::string usaBadZip = std::string(kZipCodes) + "6270\tSpringfield\tIL\n";
  const std::string usaBadState = std::string(kZipCodes) + "62702\tSpringfield\tIll\n";
  // 62701 is listed as Springfield, so the known ZIP code does not help a row that names Chicago.
  const std::string usaUnpaired =
      std::string(kUsaStreets) + "62701\tCHICAGO\tIL\t\tOAK\tAVE\t\t1+99\t4000\tS\tC003\n";
  const std::string usaBadRange =
      std::string(kUsaStreets) + "62701\tSPRINGFIELD\tIL\t\tOAK\tAVE\t\t2~99\t4000\tS\tC003\n";
  const std::string usaBadType =
      std::string(kUsaStreets) + "62701\tSPRINGFIELD\tIL\t\tOAK\tAVE\t\t1+99\t4000\tX\tC003\n";
  // Type F with no twelfth field is refused; the next string is the reverse, a firm name on a row
  // of type S.
  const std::string usaNamelessFirm =
      std::string(kUsaStreets) + "10118\tNEW YORK\tNY\t\t5TH\tAVE\t\t350+350\t0001\tF\tC011\n";
  const std::string usaStreetWithFirm = std::string(kUsaStreets) +
                                        "62701\tSPRINGFIELD\tIL\t\tOAK\tAVE\t\t1+99\t4000\tS\tC003\tACME\n";
  // K1A is missing from kFsas. The next string uses H2X, which is listed, but under Quebec and not
  // under the row's ON.
  const std::string canNoFsa =
      std::string(kCanadianStreets) + "STREET\tOTTAWA\tON\tK1A 0A9\t1-199\t\t\tWELLINGTON\t\tST\n";
  const std::string canOtherProvince =
      std::string(kCanadianStreets) + "STREET\tTORONTO\tON\tH2X 2T1\t1-99\t\t\tBAY\t\tST\n";
  // The code lacks its blank: M5V2T6 is refused where M5V 2T6 is accepted.
  const std::string canBadCode =
      std::string(kCanadianStreets) + "STREET\tTORONTO\tON\tM5V2T6\t1-99\t\t\tBAY\t\tST\n";
  const std::string canStreetType =
      std::string(kCanadianStreets) + "STREET\tTORONTO\tON\tM5V 2T6\t1-99\t\t\tBAY\t\tXYZ\n";
  const std::string canRoadClass =
      std::string(kCanadianStreets) + "ROAD\tTORONTO\tON\tM5V 2T6\t1-99\tCONCESSION\tRD\t5\n";
  const std::string canRoadNumber =
      std::string(kCanadianStreets) + "ROAD\tTORONTO\tON\tM5V 2T6\t1-99\tRANGE\tRD\tX5\n";
  const std::string canBadFsa = std::string(kFsas) + "5MV\tOntario\tToronto\n";
  const std::string canPlaceNoProvince = std::string(kCanadianPlaces) + "BANFF\tALBERTA\n";
  const std::string jpnShortCode = std::string(kJapaneseCodes) + "100005\t13\tX\tY\t\n";
  // Japan's prefectures are numbered 1 to 47, so 48 is the first number past the range.
  const std::string jpnPrefecture = std::string(kJapaneseCodes) + "1000006\t48\tX\tY\t\n";
  // The postal code is listed, but not with municipality X and town area Y.
  const std::string jpnUnknownTown = std::string(kJapaneseBlocks) + "1000005\tX\tY\tZ\t1\t\n";
  // MANCHESTER is listed with the districts M1 and M20, so a code in M2 does not belong to it,
  // although M2 is the beginning of M20.
  const std::string gbrOtherDistrict = std::string(kBritishStreets) + "MANCHESTER\t\tKING STREET\tM2 4WU\t1-99\n";
  const std::string gbrNoBlank = std::string(kBritishStreets) + "MANCHESTER\t\tKING STREET\tM11AE\t1-99\n";
  const std::string gbrUnlisted = std::string(kBritishStreets) + "LEEDS\t\tBRIGGATE\tLS1 6HD\t1-99\n";
  const std::string gbrBadRange = std::string(kBritishStreets) + "MANCHESTER\t\tKING STREET\tM1 1AE\t99-1\n";
  // Leaves out the empty second field, so the street name moves into its place and the row has
  // four fields instead of five.
  const std::string gbrShort = std::string(kBritishStreets) + "MANCHESTER\tKING STREET\tM1 1AE\t1-99\n";
  const std::string gbrTwice = std::string(kBritishPlaces) + "MANCHESTER\t\t\n";
  const std::string gbrBadDistrict = std::string(kBritishPlaces) + "LEEDS\tWEST YORKSHIRE\t1LS\n";
  // The expected line is the number of lines in the constant plus one: 4 for most, 3 for
  // kFrenchStreets and kJapaneseBlocks, 1 for the list without header. The CAN case with badInput
  // 2 has its fault in the third text.
  const std::vector<Case> cases = {
      {"GBR", kBritishPlaces, gbrOtherDistrict.c_str(), 1, 4},
      {"GBR", kBritishPlaces, gbrNoBlank.c_str(), 1, 4},
      {"GBR", kBritishPlaces, gbrUnlisted.c_str(), 1, 4},
      {"GBR", kBritishPlaces, gbrBadRange.c_str(), 1, 4},
      {"GBR", kBritishPlaces, gbrShort.c_str(), 1, 4},
      {"GBR", gbrTwice.c_str(), kBritishStreets, 0, 4},
      {"GBR", gbrBadDistrict.c_str(), kBritishStreets, 0, 4},
      {"DEU", kLocalities, shortStreet.c_str(), 1, 4},
      {"DEU", kLocalities, badCode.c_str(), 1, 4},
      {"DEU", kLocalities, badRange.c_str(), 1, 4},
      {"DEU", kLocalities, unlisted.c_str(), 1, 4},
      {"DEU", kLocalities, notLatin1.c_str(), 1, 4},
      {"DEU", twice.c_str(), kStreets, 0, 4},
      {"DEU", noState.c_str(), kStreets, 0, 4},
      {"FRA", codesShort.c_str(), kFrenchStreets, 0, 4},
      {"FRA", codesLetters.c_str(), kFrenchStreets, 0, 4},
      {"FRA", noHeader.c_str(), kFrenchStreets, 0, 1},
      {"FRA", kCodes, unpaired.c_str(), 1, 3},
      {"USA", usaBadZip.c_str(), kUsaStreets, 0, 4},
      {"USA", usaBadState.c_str(), kUsaStreets, 0, 4},
      {"USA", kZipCodes, usaUnpaired.c_str(), 1, 4},
      {"USA", kZipCodes, usaBadRange.c_str(), 1, 4},
      {"USA", kZipCodes, usaBadType.c_str(), 1, 4},
      {"USA", kZipCodes, usaNamelessFirm.c_str(), 1, 4},
      {"USA", kZipCodes, usaStreetWithFirm.c_str(), 1, 4},
      {"CAN", kFsas, canNoFsa.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", kFsas, canOtherProvince.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", kFsas, canBadCode.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", kFsas, canStreetType.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", kFsas, canRoadClass.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", kFsas, canRoadNumber.c_str(), 1, 4, kCanadianPlaces},
      {"CAN", canBadFsa.c_str(), kCanadianStreets, 0, 4, kCanadianPlaces},
      {"CAN", kFsas, kCanadianStreets, 2, 4, canPlaceNoProvince.c_str()},
      {"JPN", jpnShortCode.c_str(), kJapaneseBlocks, 0, 4},
      {"JPN", jpnPrefecture.c_str(), kJapaneseBlocks, 0, 4},
      {"JPN", kJapaneseCodes, jpnUnknownTown.c_str(), 1, 3},
  };
  for (const Case& c : cases) {
    // The three names are reused, each case overwriting the files of the one before. An empty
    // string stands in for the third input so that badInput can index the array directly.
    const std::string inputs[] = {Input("first.tsv", c.first), Input("second.tsv", c.second),
                                  c.third != nullptr ? Input("third.tsv", c.third) : std::string()};
    std::vector<std::string> args = {c.country, inputs[0], inputs[1]};
    if (c.third != nullptr) args.push_back(inputs[2]);
    args.push_back(m_out);
    std::string errors;
    EXPECT_EQ(Run(args, errors), 1) << errors;
    const std::string where = inputs[c.badInput] + ":" + std::to_string(c.line) + ":";
    EXPECT_NE(errors.find(where), std::string::npos) << "want " << where << " in: " << errors;
    // The folder is not emptied between cases, so a file left by one refusal also shows up in the
    // cases after it.
    EXPECT_TRUE(OutputFiles().empty()) << errors;
  }
}

// Rows of the public lists without their code, city, state or province are
// left out, counted in the writer's output, and the rest is written.
TEST_F(DemoDatabaseWriter, PublicRowsWithoutTheirFieldsAreLeftOutAndCounted) {
  // `first` is a std::string because its texts are joined in the table itself; a pointer into such
  // a temporary would dangle.
  struct Case {
    const char* country;
    std::string first;
    const char* second;
    const char* said;
    const char* third = nullptr;
  };
  // The USA rows lack the ZIP code, the city and the state in turn, and 62704 ends after its first
  // field: 4 left out, 2 kept. For GBR the nameless row and AE go, and LEE joins the two listed
  // places to make 3.
  const std::vector<Case> cases = {
      {"USA", std::string(kZipCodes) + "\tChicago\tIL\n62702\t\tIL\n62703\tSpringfield\t\n62704\n",
       kUsaStreets, "2 ZIP codes, 4 rows left out"},
      {"CAN", std::string(kFsas) + "\tOntario\tToronto\nM5H\t\tToronto\nA0A\tQuispamsis\n", kCanadianStreets,
       "2 forward sortation areas, 3 rows left out (no FSA or province), 0 naming a municipality (0 postal codes "
       "built); 3 authored lines; 2 municipalities, 1 without a postal code",
       kCanadianPlaces},
      // LEE keys to LE with its run of one letter written once, but is
      // found under its spelt key: kept. AE spells two letters: left out.
      {"GBR", std::string(kBritishPlaces) + "\tSOMERSET\t\nAE\t\t\nLEE\t\t\n", kBritishStreets,
       "3 post towns, 2 place rows left out"},
  };
  for (const Case& c : cases) {
    std::string errors, output;
    std::vector<std::string> args = {c.country, Input("first.tsv", c.first), Input("second.tsv", c.second)};
    if (c.third != nullptr) args.push_back(Input("third.tsv", c.third));
    args.push_back(m_out);
    EXPECT_EQ(Run(args, errors, &output), 0) << errors;
    // Looked for in stdout: here the counts belong to a successful run's report, not to its
    // errors.
    EXPECT_NE(output.find(c.said), std::string::npos) << output;
  }
}

// Every ZIP code of the list gets a general-delivery record in the CASS
// main file, also one without authored streets (62702): it links the ZIP
// code with its city there.
TEST_F(DemoDatabaseWriter, EveryUsZipCodeHasAGeneralDeliveryRecord) {
  std::string errors, output;
  // ASSERT, since without the image the search below would have nothing to read.
  ASSERT_EQ(Run({"USA", Input("z.tsv", std::string(kZipCodes) + "62702\tSpringfield\tIL\n"),
                 Input("u.tsv", kUsaStreets), m_out},
                errors, &output),
            0)
      << errors;
  // The two street records come from kUsaStreets, the three others from the ZIP codes 62701, 10118
  // and 62702.
  EXPECT_NE(output.find("2 street records and 3 general-delivery records"), std::string::npos) << output;
  const std::string image = Contents(m_out + "/USA5BI.MD");
  std::size_t texts = 0;
  // The search goes on one byte past the last hit, not behind the whole text, so two entries
  // sharing a bar would both count.
  for (std::size_t at = image.find("|GENERAL DELIVERY||"); at != std::string::npos;
       at = image.find("|GENERAL DELIVERY||", at + 1)) {
    ++texts;
  }
  EXPECT_EQ(texts, 3u);
}

// An FSA is linked to the municipality its region names in its province,
// and gives it a postal code on the FSA (unit 1A1, 1A0 on a rural FSA): the
// region may name a part of the municipality, a rural FSA its post town in
// parentheses, and the list's lost accents (U+FFFD) match any letter. A
// region naming another place that begins with the name, the neighbourhoods
// of an urban FSA and an FSA of an authored line give no code.
TEST_F(DemoDatabaseWriter, CanadianForwardSortationAreasGiveTheirMunicipalityAPostalCode) {
  const std::string fsas = "fsa\tprovince\tregion\n"
                           "M5V\tOntario\tDowntown Toronto\n"
                           "H2X\tQuebec\tMontreal Central\n"
                           "V1Y\tBritish Columbia\tKelowna Central\n"
                           "V1W\tBritish Columbia\tKelowna Southwest\n"
                           "E5L\tNew Brunswick\tFredericton Junction\n"
                           "E5B\tNew Brunswick\tSt. Andrews\n"
                           "A0E\tNewfoundland and Labrador\tBurin Peninsula (marystown)\n"
                           "M5H\tOntario\tDowntown Toronto (richmond / Adelaide / King)\n"
                           "J7Y\tQuebec\tSaint-j\xEF\xBF\xBDr\xEF\xBF\xBDme North\n"
                           "G1R\tQuebec\tQuebec City East\n"
                           "H2Y\tQuebec\tMontreal East\n";
  // QUEBEC stands under BC on purpose: region G1R names it, but in the province of Quebec, so G1R
  // must give no code.
  const std::string places = std::string(kCanadianPlaces) +
                             "FREDERICTON\tNB\nSAINT ANDREWS\tNB\nMARYSTOWN\tNL\nRICHMOND\tON\n"
                             "SAINT-JEROME\tQC\nQUEBEC\tBC\nMONTREAL\tQC\n";
  // H2X, of an authored Montreal line, keeps its authored code only; H2Y
  // gives Montreal a second code. QUEBEC is listed in another province.
  std::string errors, output;
  ASSERT_EQ(Run({"CAN", Input("a.tsv", fsas), Input("k.tsv", kCanadianStreets), Input("p.tsv", places), m_out},
                errors, &output),
            0)
      << errors;
  const std::string image = Contents(m_out + "/CAN5BI.MD");
  // Codes are searched without their blank, as the image holds them. M5V1A1 is expected although
  // no code is built for M5V, because the BOX row of kCanadianStreets carries M5V 1A1.
  struct Case {
    const char* code;
    bool written;
  } cases[] = {
      {"V1Y1A1", true},  {"V1W1A1", true},  {"E5B1A1", true},  {"A0E1A0", true},
      {"J7Y1A1", true},  {"H2Y1A1", true},  {"E5L1A1", false}, {"M5H1A1", false},
      {"G1R1A1", false}, {"H2X1A1", false}, {"M5V1A1", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(image.find(c.code) != std::string::npos, c.written) << c.code;
  }
  // Six codes are built: V1Y, V1W, E5B, A0E, J7Y and H2Y. The seventh region is H2X, which names
  // Montreal but is already used by an authored line.
  EXPECT_NE(output.find("7 naming a municipality (6 postal codes built)"), std::string::npos) << output;
}

// A Japanese source row without a postal code or a municipality is left out
// and counted; the rest of the list is written.
TEST_F(DemoDatabaseWriter, JapaneseRowsWithoutCodeOrMunicipalityAreCounted) {
  // The first added row has an empty postal code, the second an empty municipality, which gives
  // the 2 in the message.
  const std::string codes = std::string(kJapaneseCodes) + "\t13\tX\tY\t\n" + "1000006\t13\t\tY\t\n";
  std::string errors;
  EXPECT_EQ(Run({"JPN", Input("j.tsv", codes), Input("b.tsv", kJapaneseBlocks), m_out}, errors), 0)
      << errors;
  // The count for JPN is expected on stderr even though the run succeeds with 0.
  EXPECT_NE(errors.find("2 rows without a postal code or a municipality left out"), std::string::npos)
      << errors;
  EXPECT_EQ(OutputFiles(), (std::set<std::string>{"JPN5BI.MD", "JPN5FC.MD"}));
}

TEST_F(DemoDatabaseWriter, AFailedRunKeepsTheFilesOfAnEarlierOne) {
  const std::string localities = Input("l.tsv", kLocalities);
  std::string errors;
  ASSERT_EQ(Run({"DEU", localities, Input("s.tsv", kStreets), m_out}, errors), 0) << errors;
  // Has to be read before the second run, which writes to the same folder.
  const std::string before = Contents(m_out + "/DEU5BI.MD");
  // The bad row stands last, behind three good ones, so the refusal comes after most of the input
  // has been read.
  const std::string bad = Input("bad.tsv", std::string(kStreets) + "Berlin\tTorstra\xC3\x9F" "e\n");
  EXPECT_EQ(Run({"DEU", localities, bad, m_out}, errors), 1);
  // The exact set also rules out a temporary file left beside the two good ones.
  EXPECT_EQ(OutputFiles(), (std::set<std::string>{"DEU5BI.MD", "DEU5FC.MD"}));
  EXPECT_EQ(Contents(m_out + "/DEU5BI.MD"), before);
}

TEST_F(DemoDatabaseWriter, UsageErrorsExitWithTwoAndAnUnreadableInputWithOne) {
  const std::string l = Input("l.tsv", kLocalities), s = Input("s.tsv", kStreets);
  // In order: an unknown country with a correct number of arguments, an input too few, an input
  // too many, and the country alone. The four lists differ in length, so the size printed on
  // failure tells which one it was.
  const std::vector<std::vector<std::string>> cases = {
      {"XYZ", l, s, m_out}, {"DEU", l, m_out}, {"DEU", l, s, s, m_out}, {"DEU"}};
  for (const auto& args : cases) {
    std::string errors;
    EXPECT_EQ(Run(args, errors), 2) << args.size();
    EXPECT_NE(errors.find("usage:"), std::string::npos) << errors;
  }
  std::string errors;
  // The arguments are well formed here and the failure lies in the input, hence 1 and not 2.
  EXPECT_EQ(Run({"DEU", m_root + "/missing.tsv", s, m_out}, errors), 1);
  EXPECT_NE(errors.find("missing.tsv: cannot be read"), std::string::npos) << errors;
  EXPECT_TRUE(OutputFiles().empty());
}

// A file that cannot be put in place: its temporary is removed, the files
// renamed before it are whole.
TEST_F(DemoDatabaseWriter, AFileThatCannotBeRenamedLeavesNoTemporary) {
  // A folder already bears the name B.MD, and a file cannot be renamed over a folder. A.MD comes
  // before it in the list and C.MD after it.
  fs::create_directories(m_out + "/B.MD/taken");
  const std::vector<QV::Demo::DemoFile> files = {{"A.MD", {1, 2, 3}}, {"B.MD", {4, 5}}, {"C.MD", {6}}};
  EXPECT_THROW(QV::Demo::WriteDemoFiles(m_out, files), QV::Demo::DemoOutputError);
  // B.MD in this set is the blocking folder itself. The absence of C.MD shows that the writer
  // stopped at the failure.
  EXPECT_EQ(OutputFiles(), (std::set<std::string>{"A.MD", "B.MD"}));
  EXPECT_EQ(Contents(m_out + "/A.MD"), std::string("\x01\x02\x03"));
  EXPECT_THROW(QV::Demo::WriteDemoFiles(m_root + "/no-such-folder", files), QV::Demo::DemoOutputError);
}

TEST(DemoInput, RowsKeepTheirLineNumbersAndEmptyFields) {
  // A writable array, because mkstemp puts the generated name in place of the Xs.
  char pattern[] = "/tmp/qv_demo_rows_XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  // The stream is a temporary, closed and flushed at the end of this statement, before the file is
  // read. The text has five lines: a comment, an empty one, a row ending in CR LF, an empty one
  // and "x".
  std::ofstream(pattern, std::ios::binary) << "# comment\n\na\t\tc\r\n\nx\n";
  const std::vector<QV::Demo::DemoRow> rows = QV::Demo::ReadDemoRows(pattern);
  // Removed before the first check, so a failing ASSERT leaves no file in /tmp.
  std::remove(pattern);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line, 3);
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(rows[1].line, 5);
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"x"}));
}

TEST(DemoInput, Utf8ToLatin1TakesOnlyLatin1) {
  struct Case {
    const char* utf8;
    bool ok;
    const char* latin1;
  };
  // For two bytes the result is the low five bits of the first times 64 plus the low six of the
  // second: C3 9F gives 3 * 64 + 31 = 223, DF. C1 81 would give 65, "A", which has a one-byte form
  // and is therefore refused.
  const Case cases[] = {
      {"Stra\xC3\x9F" "e", true, "Stra\xDF" "e"},
      {"\xC2\xA0" "A", true, "\xA0" "A"},
      {"Bonn\xC5\x93il", false, ""},  // U+0153 lies beyond Latin-1
      {"\xC3", false, ""},           // cut short
      {"\xC3" "A", false, ""},       // no continuation byte
      {"\xC1\x81", false, ""},       // overlong "A"
      {"\xE2\x82\xAC", false, ""},   // three bytes
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(QV::Demo::Utf8ToLatin1(c.utf8, out), c.ok) << c.utf8;
    // After a refusal the content of `out` is left unchecked.
    if (c.ok) {
      EXPECT_EQ(out, c.latin1);
    }
  }
}

}  // namespace
