// Japan: "JPN5BI.MD" (BATCH and INTERACTIVE) and "JPN5FC.MD" (FASTCOMPLETION,
// the same image with the blocks' completion key) through
// JapaneseAreaReferenceWriter, in the layout the processor's reference
// search reads, from jpn_postal_codes.tsv (postal
// code, prefecture number, municipality, town area, detail; a header line
// first) and the authored blocks of jpn_blocks.tsv.
//
// Every pair of municipality (市区町村) and town area (町域) is one area of
// its prefecture, served by its seven-digit postal codes; a ward of a
// designated city ("札幌市中央区") is its city at level 1 with the ward at
// level 2, and a town or village of a county ("東津軽郡外ヶ浜町") its county
// at level 1 with the town at level 2; the town area stands at level 3. A large office's own code (a
// row with a detail) is one more code of its town area, marked as the
// office's: the town area's own code is its general one. A row without a
// postal code or a municipality is left out and counted (stderr); a postal
// code that is not seven digits, a prefecture outside 1-47 or a line
// without its five fields stops the writer.
//
// jpn_blocks.tsv (demonstration data): postal code, municipality, town area,
// block, banchi range, go range. Each line must name a code and town area
// of the list; its block (a chome, or in Kyoto the street and direction)
// becomes a street of the town area. The ranges are not written: the
// banchi and go of an input are accepted as they stand.
//
// Keys: the reading of a name in romaji, as the processor forms its keys
// (JapaneseReferenceWriter::JapaneseNameKey), under its level prefix
// ("1_", "2_", "3_"), again in its compact form and with every SHISHI
// written SHI (as the search writes its keys) where those differ, and
// without a prefix.

#include <cstdio>
#include <map>
#include <string>
#include <utility>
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

// "札幌市中央区" -> "札幌市" and "中央区": a ward (区) after a city (市);
// "東津軽郡外ヶ浜町" -> "東津軽郡" and "外ヶ浜町": a town (町) or village (村)
// after its county (郡). An address names a county town as its county and
// the town, and the county is read as the address's first locality, as a
// designated city is; the town stands below it at the ward's level. A name
// that begins with 郡 (郡山市) or ends otherwise (大和郡山市) is one name.
void SplitWard(const std::string& municipality, std::string& city, std::string& ward) {
  static const std::string kShi = "\xE5\xB8\x82";  // 市
  static const std::string kKu = "\xE5\x8C\xBA";   // 区
  static const std::string kGun = "\xE9\x83\xA1";  // 郡
  static const std::string kMachi = "\xE7\x94\xBA";  // 町
  static const std::string kMura = "\xE6\x9D\x91";   // 村
  city = municipality;
  ward.clear();
  auto endsWith = [&municipality](const std::string& end) {
    return municipality.size() >= end.size() &&
           municipality.compare(municipality.size() - end.size(), end.size(), end) == 0;
  };
  auto splitAfter = [&](const std::string& upper, const std::string& lower) {
    const std::size_t at = municipality.find(upper);
    if (at == std::string::npos || at == 0) return;
    const std::size_t rest = at + upper.size();
    if (municipality.size() <= rest + lower.size()) return;
    city = municipality.substr(0, rest);
    ward = municipality.substr(rest);
  };
  if (endsWith(kKu)) {
    splitAfter(kShi, kKu);
  } else if (endsWith(kMachi)) {
    splitAfter(kGun, kMachi);
  } else if (endsWith(kMura)) {
    splitAfter(kGun, kMura);
  }
}

// The prefectures by their number in the postal-code list (1 Hokkaido to
// 47 Okinawa).
const char* const kPrefectures[47] = {
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県",
    "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県",
    "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県", "愛知県", "三重県",
    "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県",
    "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
    "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};

class JapaneseDemoLayout {
 public:
  // The area of a town area of a municipality (created once); its id.
  std::uint32_t Area(int prefecture, const std::string& municipality, const std::string& town) {
    std::string city, ward;
    SplitWard(municipality, city, ward);
    return writer.AddArea(kPrefectures[prefecture - 1], city, ward, town);
  }

  Testing::JapaneseAreaReferenceWriter writer;
};

// The areas, postal codes and blocks of the two lists in `layout`; with
// `completion`, for the FASTCOMPLETION file. Rows without a postal code or
// a municipality are counted in `leftOut`.
void FillJapaneseLayout(JapaneseDemoLayout& layout, const std::vector<DemoRow>& rows,
                        const std::string& codePath, const std::string& blockPath, bool completion,
                        std::size_t& leftOut) {
  // A municipality's own area (the row of its general code, with no town
  // area) comes before every town area, so that it stands first under the
  // names it shares with them: a municipality named alone is that area,
  // not its first town area in the list.
  struct Municipality {
    int prefecture;
    std::string name, firstCode;
  };
  std::vector<Municipality> municipalities;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> f = rows[i].fields;
    while (f.size() < 5) f.emplace_back();
    if (f.size() != 5 || !IsSevenDigitCode(f[0]) || !IsPrefectureNumber(f[1]) || f[2].empty()) continue;
    if (f[3].empty() && f[4].empty()) layout.Area(std::stoi(f[1]), f[2], "");
    if (municipalities.empty() || municipalities.back().name != f[2]) {
      municipalities.push_back({std::stoi(f[1]), f[2], f[0]});
    }
  }
  // A municipality the list gives only through its town areas (札幌市清田区,
  // 西多摩郡日の出町: no row of its own) is still a place a user picks from a
  // completion list, so the completion file gives it its own area, among
  // the others, under the first postal code the list names in it (a
  // completion candidate needs a code). The batch file leaves it out: there
  // that code stays its town area's alone, and the code typed alone keeps
  // naming that one area.
  if (completion) {
    for (const Municipality& m : municipalities) {
      const std::size_t known = layout.writer.AreaCount();
      const std::uint32_t own = layout.Area(m.prefecture, m.name, "");
      if (layout.writer.AreaCount() != known) layout.writer.AddPostalCode(m.firstCode, own);
    }
  }
  std::map<std::string, int> towns;  // "code|municipality|town area" -> prefecture
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> f = rows[i].fields;
    while (f.size() < 5) f.emplace_back();  // trailing empty fields
    if (f.size() != 5) RefuseDemoRow(codePath, rows[i].line, "not a postal-code line (five fields)");
    if (f[0].empty() || f[2].empty()) {
      if (!completion) ++leftOut;
      continue;
    }
    if (!IsSevenDigitCode(f[0])) RefuseDemoRow(codePath, rows[i].line, "not a seven-digit postal code");
    if (!IsPrefectureNumber(f[1])) RefuseDemoRow(codePath, rows[i].line, "not a prefecture number 1-47");
    const int prefecture = std::stoi(f[1]);
    layout.writer.AddPostalCode(f[0], layout.Area(prefecture, f[2], f[3]), !f[4].empty());
    towns.emplace(f[0] + "|" + f[2] + "|" + f[3], prefecture);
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
    // A block is a street of its town area, keyed under the area and
    // the postal code.
    const int prefecture = towns[f[0] + "|" + f[1] + "|" + f[2]];
    layout.writer.AddBlock(layout.Area(prefecture, f[1], f[2]), f[0], f[3]);
  }
}

}  // namespace

std::vector<DemoFile> BuildJapaneseDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& codePath = inputs.at(0);
  const std::string& blockPath = inputs.at(1);
  const std::vector<DemoRow> rows = ReadDemoRows(codePath);
  if (rows.empty() || rows[0].fields != kCodeColumns) {
    RefuseDemoRow(codePath, rows.empty() ? 1 : rows[0].line,
                  "not the header postal_code, prefecture, municipality, town_area, detail");
  }
  JapaneseDemoLayout layout, completion;
  std::size_t leftOut = 0;
  FillJapaneseLayout(layout, rows, codePath, blockPath, false, leftOut);
  FillJapaneseLayout(completion, rows, codePath, blockPath, true, leftOut);
  if (leftOut != 0) {
    std::fprintf(stderr, "%s: %zu rows without a postal code or a municipality left out\n",
                 codePath.c_str(), leftOut);
  }
  // FASTCOMPLETION reads a file of the batch file's layout; it reads only
  // the groups of completion keys, so its image holds the blocks under
  // theirs as well.
  Testing::ReferenceDataWriter w = layout.writer.Layout();
  Testing::ReferenceDataWriter c = completion.writer.Layout(true);
  return {{"JPN5BI.MD", w.Build()}, {"JPN5FC.MD", c.Build()}};
}

}  // namespace QV::Demo
