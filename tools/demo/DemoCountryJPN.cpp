// Japan: "JPN5BI.MD" (BATCH and INTERACTIVE) and "JPN5FC.MD" (FASTCOMPLETION,
// the same image) through JapaneseReferenceWriter
// from jpn_postal_codes.tsv (postal code, prefecture number, municipality,
// town area, detail; a header line first) and the authored blocks of
// jpn_blocks.tsv.
//
// Every municipality (市区町村) is a name of kind 1; a ward of a designated
// city ("札幌市中央区") is its city (kind 1) with the ward as district (kind
// 2); every town area (町域) is a name of kind 3. Each pair of municipality
// and town area is one area record "municipality|district|town area" whose
// id the names and the seven-digit postal code list. A large office's own
// code (a row with a detail) is one more code of its town area. A row
// without a postal code or a municipality is left out and counted (stderr);
// a postal code that is not seven digits, a prefecture outside 1-47 or a
// line without its five fields stops the writer.
//
// jpn_blocks.tsv (demonstration data): postal code, municipality, town area,
// block, banchi range, go range. The block ("一丁目", or in Kyoto the street
// and direction "寺町通御池上ル") becomes a town area of its own, "town area"
// + block (Kyoto: block + town area), under the code, with its banchi range
// and go range as one street record under that area.
//
// Keys: the reading of a name in romaji, as the processor and the Japanese
// checker form theirs (JapaneseReferenceWriter::JapaneseNameKey), under its
// level prefix ("1_", "2_", "3_"), again in its compact form where that
// differs, and without a prefix.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

const std::vector<std::string> kCodeColumns = {"postal_code", "prefecture", "municipality",
                                               "town_area", "detail"};

bool IsSevenDigitCode(const std::string& code) {
  if (code.size() != 7) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsPrefectureNumber(const std::string& text) {
  if (text.empty() || text.size() > 2) return false;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 47;
}

// "札幌市中央区" -> "札幌市" and "中央区": a ward (区) after a city (市).
void SplitWard(const std::string& municipality, std::string& city, std::string& ward) {
  static const std::string kShi = "\xE5\xB8\x82";  // 市
  static const std::string kKu = "\xE5\x8C\xBA";   // 区
  city = municipality;
  ward.clear();
  const std::size_t shi = municipality.find(kShi);
  if (shi == std::string::npos || shi == 0) return;
  const std::size_t rest = shi + kShi.size();
  if (municipality.size() <= rest + kKu.size()) return;
  if (municipality.compare(municipality.size() - kKu.size(), kKu.size(), kKu) != 0) return;
  city = municipality.substr(0, rest);
  ward = municipality.substr(rest);
}

class JapaneseDemoLayout {
 public:
  // The area record of a town area (created once); its id.
  std::uint32_t Area(const std::string& municipality, const std::string& town) {
    const std::string whole = municipality + "|" + town;
    auto found = m_areas.find(whole);
    if (found != m_areas.end()) return found->second;
    std::string city, ward;
    SplitWard(municipality, city, ward);
    const std::uint32_t id =
        writer.AddAreaRecord(city + "|" + ward + "|" + town + "\xC2\xA4L1|L2|L3");
    m_areas.emplace(whole, id);
    Name(1, city, id);
    if (!ward.empty()) Name(2, ward, id);
    if (!town.empty()) Name(3, town, id);
    return id;
  }
  void Code(const std::string& code, std::uint32_t id) { m_codes[code].insert(id); }
  void Finish() {
    for (const auto& [code, ids] : m_codes) {
      writer.AddPostalCode(code, std::vector<std::uint32_t>(ids.begin(), ids.end()));
    }
  }

  Testing::JapaneseReferenceWriter writer;

 private:
  void Name(int kind, const std::string& name, std::uint32_t id) {
    const UniString key = Testing::JapaneseReferenceWriter::JapaneseNameKey(name);
    if (key.IsEmpty()) return;
    writer.AddName(kind, key, {id});
    writer.AddKey(key, {id});
    const UniString compact = Testing::JapaneseReferenceWriter::JapaneseNameKey(name, true);
    if (!compact.IsEmpty() && !compact.HasSameUnits(key)) writer.AddName(kind, compact, {id});
  }

  std::map<std::string, std::uint32_t> m_areas;
  std::map<std::string, std::set<std::uint32_t>> m_codes;
};

}  // namespace

std::vector<DemoFile> BuildJapaneseDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& codePath = inputs.at(0);
  const std::string& blockPath = inputs.at(1);
  const std::vector<DemoRow> rows = ReadDemoRows(codePath);
  if (rows.empty() || rows[0].fields != kCodeColumns) {
    RefuseDemoRow(codePath, rows.empty() ? 1 : rows[0].line,
                  "not the header postal_code, prefecture, municipality, town_area, detail");
  }
  JapaneseDemoLayout layout;
  std::size_t leftOut = 0;
  std::set<std::string> towns;  // "code|municipality|town area"
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> f = rows[i].fields;
    while (f.size() < 5) f.emplace_back();  // trailing empty fields
    if (f.size() != 5) RefuseDemoRow(codePath, rows[i].line, "not a postal-code line (five fields)");
    if (f[0].empty() || f[2].empty()) {
      ++leftOut;
      continue;
    }
    if (!IsSevenDigitCode(f[0])) RefuseDemoRow(codePath, rows[i].line, "not a seven-digit postal code");
    if (!IsPrefectureNumber(f[1])) RefuseDemoRow(codePath, rows[i].line, "not a prefecture number 1-47");
    layout.Code(f[0], layout.Area(f[2], f[3]));
    towns.insert(f[0] + "|" + f[2] + "|" + f[3]);
  }
  for (const DemoRow& row : ReadDemoRows(blockPath)) {
    const std::vector<std::string>& f = row.fields;
    if (f.size() != 6 || !IsSevenDigitCode(f[0]) || f[3].empty()) {
      RefuseDemoRow(blockPath, row.line,
                    "not a block line (postal code, municipality, town area, block, banchi, go)");
    }
    if (towns.count(f[0] + "|" + f[1] + "|" + f[2]) == 0) {
      RefuseDemoRow(blockPath, row.line, "postal code " + f[0] + " is not one of " + f[1] + f[2]);
    }
    // Kyoto writes its street and direction (上ル, 下ル, 東入, 西入) in
    // front of the town area; elsewhere the chome follows it.
    const bool kyoto = f[1].rfind("\xE4\xBA\xAC\xE9\x83\xBD\xE5\xB8\x82", 0) == 0;  // 京都市
    const std::uint32_t area = layout.Area(f[1], kyoto ? f[3] + f[2] : f[2] + f[3]);
    layout.Code(f[0], area);
    if (!f[4].empty()) {
      const std::uint32_t street =
          layout.writer.AddStreetRecord(f[4] + (f[5].empty() ? "" : " " + f[5]) + "\xC2\xA4S1");
      layout.writer.AddStreet(area, Testing::JapaneseReferenceWriter::JapaneseNameKey(f[4]),
                              {street});
    }
  }
  layout.Finish();
  if (leftOut != 0) {
    std::fprintf(stderr, "%s: %zu rows without a postal code or a municipality left out\n",
                 codePath.c_str(), leftOut);
  }
  // FASTCOMPLETION reads a file of the batch file's layout.
  const std::vector<std::uint8_t> image = layout.writer.Layout().Build();
  return {{"JPN5BI.MD", image}, {"JPN5FC.MD", image}};
}

}  // namespace QV::Demo
