// Japanese addresses in BATCH through the C interface on a small reference
// file in the layout the reference search reads (JapaneseAreaReferenceWriter):
// two town areas of 千代田区, one with its chome. The address validates with
// the reference's town area, chome and postal code, also without its
// postal code; a wrong postal code is corrected; a town area the file does
// not hold is not confirmed.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/JapaneseReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

// One Japanese reference file opened through the C interface and one
// address line processed in the fixture's mode with DefaultCountryISO3 JPN.
class JapaneseApiFixture : public Testing::EngineFixture {
 protected:
  explicit JapaneseApiFixture(const char* mode) : m_mode(mode) {}
  // The file at `path`, named `fileName`, opened for the fixture's mode.
  void OpenFile(const std::string& path, const char* fileName) {
    const std::string dir = path.substr(0, path.size() - std::string(fileName).size());
    const char* type = m_mode == "FASTCOMPLETION" ? "FASTCOMPLETION" : "BATCH_INTERACTIVE";
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"JPN\" Type=\"") +
                               type + "\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const char* line) { Process("FormattedAddressLine", line); }
  // The text given as the input element `element` in place of a line.
  void ProcessElement(const char* element, const char* value) { Process(element, value, true); }
  void Process(const char* name, const char* text, bool element = false) {
    const std::string xml = "<Parameters><Process Mode=\"" + m_mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"JPN\"/>"
                            "<Result Encoding=\"UTF-8\"/></Parameters>";
    QV_ClearData(ao);
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (element) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, name, 1, nullptr, text), 0) << Extended(ao);
    } else {
      ASSERT_EQ(QV_SetInputAddressLine(ao, name, 1, text), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Status() {
    char buffer[64] = {};
    QV_GetResultParameter(ao, "ProcessStatus", buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name, std::uint32_t item = 1) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, name, item, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;

 private:
  std::string m_mode;
};

class JapaneseBatchApiTest : public JapaneseApiFixture {
 public:
  JapaneseBatchApiTest() : JapaneseApiFixture("BATCH") {}

 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    const std::uint32_t marunouchi = w.AddArea("東京都", "千代田区", "", "丸の内");
    w.AddPostalCode("1000005", marunouchi);
    const std::uint32_t yurakucho = w.AddArea("東京都", "千代田区", "", "有楽町");
    w.AddPostalCode("1000006", yurakucho);
    w.AddPostalCode("1008110", yurakucho, true);  // a large office's own code
    w.AddBlock(marunouchi, "1000005", "一丁目");
    // Two town areas of one town whose names differ by one character.
    w.AddPostalCode("0680030", w.AddArea("北海道", "岩見沢市", "", "十条西"));
    w.AddPostalCode("0680031", w.AddArea("北海道", "岩見沢市", "", "十一条西"));
    Open(w);
  }
  void Open(const Testing::JapaneseAreaReferenceWriter& w) { OpenFile(w.Write(temp), "JPN5BI.MD"); }
};

TEST_F(JapaneseBatchApiTest, TheReferenceGivesTownAreaChomeAndPostalCode) {
  struct Case {
    const char* input;
    char verdict;
    const char* what;
  } cases[] = {
      {"〒100-0005 東京都千代田区丸の内1-9-1", 'V', "as written"},
      {"東京都千代田区丸ノ内1-9-1", 'V', "without the postal code, ノ for の"},
      {"千代田区丸の内一丁目9番1号", 'V', "chome in Kanji, no prefecture"},
      {"〒100-0006 東京都千代田区丸の内1-9-1", 'C', "the postal code of another town area"},
      {"〒100-0005 東京都千代田区丸の内いっちょうめ9-1", 'V', "chome in hiragana"},
  };
  for (const Case& c : cases) {
    Process(c.input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << c.what;
    EXPECT_EQ(status[0], c.verdict) << c.what << ": " << status;
    EXPECT_EQ(Element("PostalCode"), "〒100-0005") << c.what;
    EXPECT_EQ(Element("Locality"), "千代田区") << c.what;
    EXPECT_EQ(Element("Locality", 3), "丸の内") << c.what;
    EXPECT_EQ(Element("Street"), "一丁目") << c.what;
  }
}

// A postal code whose own town area is another than the one written, with
// nothing else to decide between them: the result is the code's town area,
// which is a correction, never a verified address.
// However close the two names: 十条西 is not 十一条西.
TEST_F(JapaneseBatchApiTest, TheTownAreaOfAnotherCodeIsNotVerified) {
  for (const char* input : {"〒100-0006 東京都千代田区丸の内", "〒068-0031 北海道岩見沢市十条西"}) {
    Process(input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << input;
    EXPECT_NE(status[0], 'V') << input << ": " << status << " with " << Element("Locality", 3);
  }
  // Each under its own code stands as written.
  for (const char* input : {"〒068-0030 北海道岩見沢市十条西", "〒068-0031 北海道岩見沢市十一条西"}) {
    Process(input);
    EXPECT_EQ(Status().substr(0, 1), "V") << input << ": " << Status() << " with " << Element("Locality", 3);
  }
}

// A town area the file does not hold is not confirmed, and no postal code
// is made up for it.
TEST_F(JapaneseBatchApiTest, AnUnknownTownAreaIsNotConfirmed) {
  Process("東京都千代田区霞が関1-3-1");
  const std::string status = Status();
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status[0], 'I') << status;
  EXPECT_EQ(Element("PostalCode"), "");
}

// A town area the file holds without any block, given without its postal
// code: the state found through the area alone takes the area's general
// code (a large office's own code in it is the office's, not the area's).
TEST_F(JapaneseBatchApiTest, ATownAreaWithoutBlocksTakesItsOnlyCode) {
  for (const char* line : {"東京都千代田区有楽町", "東京都千代田区有楽町100"}) {
    Process(line);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << line;
    EXPECT_NE(status[0], 'I') << line << ": " << status;
    EXPECT_EQ(Element("Locality", 3), "有楽町") << line;
    EXPECT_EQ(Element("PostalCode"), "〒100-0006") << line;
  }
}

// Towns of one name in the counties of two prefectures, one of whose
// counties bears the town's name (日高郡日高町): the town typed without its
// county is one of several places, none verified; with its prefecture and
// county it is that town.
class JapaneseCountyTownApiTest : public JapaneseBatchApiTest {
 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    w.AddPostalCode("3670100", w.AddArea("埼玉県", "児玉郡", "美里町", ""));
    w.AddPostalCode("9870000", w.AddArea("宮城県", "遠田郡", "美里町", ""));
    w.AddPostalCode("0550000", w.AddArea("北海道", "沙流郡", "日高町", ""));
    w.AddPostalCode("6491200", w.AddArea("和歌山県", "日高郡", "日高町", ""));
    // A town of one county with a town area of its own, whose ヶ the
    // grammar does not take for a town's name.
    w.AddPostalCode("0301400", w.AddArea("青森県", "東津軽郡", "外ヶ浜町", ""));
    w.AddPostalCode("0301301", w.AddArea("青森県", "東津軽郡", "外ヶ浜町", "蟹田石浜"));
    Open(w);
  }
};

TEST_F(JapaneseCountyTownApiTest, ATownOfSeveralCountiesTypedAloneIsNotVerified) {
  for (const char* input : {"美里町", "日高町"}) {
    Process(input);
    EXPECT_EQ(Status(), "I3") << input;
    // The same town given as the Locality element: not the county 日高郡
    // either, whose name is one character away.
    ProcessElement("Locality", input);
    EXPECT_EQ(Status(), "I3") << "Locality=" << input;
  }
}

// A town that one county alone holds is that town, typed alone or after
// its county: verified, its county, prefecture and postal code added.
TEST_F(JapaneseCountyTownApiTest, ATownOfOneCountyIsVerifiedWithOrWithoutItsCounty) {
  const struct {
    const char* element;  // the input element, or none for an address line
    const char* input;
  } cases[] = {{nullptr, "外ヶ浜町"},
               {nullptr, "東津軽郡外ヶ浜町"},
               {nullptr, "青森県東津軽郡外ヶ浜町"},
               {"Locality", "外ヶ浜町"}};
  for (const auto& c : cases) {
    const std::string input = c.element != nullptr ? std::string(c.element) + "=" + c.input : c.input;
    if (c.element != nullptr) {
      ProcessElement(c.element, c.input);
    } else {
      Process(c.input);
    }
    EXPECT_EQ(Status().substr(0, 1), "V") << input << ": " << Status();
    EXPECT_EQ(Element("Locality"), "東津軽郡") << input;
    EXPECT_EQ(Element("Locality", 2), "外ヶ浜町") << input;
    EXPECT_EQ(Element("Locality", 3), "") << input;
    EXPECT_EQ(Element("Province"), "青森県") << input;
    EXPECT_EQ(Element("PostalCode"), "〒030-1400") << input;
  }
}

TEST_F(JapaneseCountyTownApiTest, ATownWithItsCountyAndPrefectureIsThatTown) {
  Process("埼玉県児玉郡美里町");
  const std::string status = Status();
  ASSERT_FALSE(status.empty());
  EXPECT_TRUE(status[0] == 'V' || status[0] == 'C') << status;
  EXPECT_EQ(Element("Locality"), "児玉郡");
  EXPECT_EQ(Element("Locality", 2), "美里町");
  EXPECT_EQ(Element("PostalCode"), "〒367-0100");
}

// Names the reference writes in one form of their characters and the input
// in another (ヶ or ケ, an old or variant character): the address validates
// with the reference's spelling.
class JapaneseCharacterFormsApiTest : public JapaneseBatchApiTest {
 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    w.AddPostalCode("2530041", w.AddArea("神奈川県", "茅ヶ崎市", "", "茅ヶ崎"));
    w.AddPostalCode("3700849", w.AddArea("群馬県", "高崎市", "", "八島町"));
    w.AddPostalCode("0040805", w.AddArea("北海道", "札幌市", "清田区", "里塚緑ケ丘"));
    w.AddPostalCode("0101342", w.AddArea("秋田県", "秋田市", "", "雄和神ケ村"));
    Open(w);
  }
};

TEST_F(JapaneseCharacterFormsApiTest, EitherFormOfACharacterValidates) {
  struct Case {
    const char* input;
    const char* city;
    const char* town;
    const char* code;
  } cases[] = {
      {"〒253-0041 神奈川県茅ケ崎市茅ケ崎1-1-1", "茅ヶ崎市", "茅ヶ崎", "〒253-0041"},
      {"〒253-0041 神奈川県茅ヶ崎市茅ケ崎1-1-1", "茅ヶ崎市", "茅ヶ崎", "〒253-0041"},
      {"〒370-0849 群馬県髙崎市八島町1", "高崎市", "八島町", "〒370-0849"},
      {"〒004-0805 北海道札幌市清田区里塚緑ヶ丘1-1-1", "札幌市", "里塚緑ケ丘", "〒004-0805"},
  };
  for (const Case& c : cases) {
    Process(c.input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << c.input;
    EXPECT_EQ(status[0], 'V') << c.input << ": " << status;
    EXPECT_EQ(Element("Locality"), c.city) << c.input;
    EXPECT_EQ(Element("Locality", 3), c.town) << c.input;
    EXPECT_EQ(Element("PostalCode"), c.code) << c.input;
  }
}

// Without the postal code the town area is read on its own, with no record
// behind it: the result writes the reference's town area, municipality and
// prefecture as the reference spells them, not the form that matched it
// (the other form of ケ, the area word 大字 dropped, or 字 left in front of a
// near match), and takes the town area's code.
TEST_F(JapaneseCharacterFormsApiTest, ATownAreaReadOnItsOwnIsWrittenAsTheReferenceSpellsIt) {
  struct Case {
    const char* input;
    const char* city;
    const char* town;
    const char* code;
    const char* prefecture;
  } cases[] = {
      {"北海道札幌市清田区里塚緑ヶ丘1-1-1", "札幌市", "里塚緑ケ丘", "〒004-0805", "北海道"},
      {"神奈川県茅ヶ崎市茅ケ崎1-1-1", "茅ヶ崎市", "茅ヶ崎", "〒253-0041", "神奈川県"},
      {"秋田県秋田市雄和神ヶ村100", "秋田市", "雄和神ケ村", "〒010-1342", "秋田県"},
      {"秋田県秋田市大字雄和神ケ村100", "秋田市", "雄和神ケ村", "〒010-1342", "秋田県"},
      {"秋田市字雄和神ケ村100", "秋田市", "雄和神ケ村", "〒010-1342", "秋田県"},
  };
  for (const Case& c : cases) {
    Process(c.input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << c.input;
    EXPECT_EQ(status[0], 'C') << c.input << ": " << status;
    EXPECT_EQ(Element("Locality"), c.city) << c.input;
    EXPECT_EQ(Element("Locality", 3), c.town) << c.input;
    EXPECT_EQ(Element("PostalCode"), c.code) << c.input;
    EXPECT_EQ(Element("Province"), c.prefecture) << c.input;
  }
}

// A Kyoto street and direction as a block: its reading is longer than the
// name keys' length (<scope>_TERAMACHITSUUOIKEAGARU), and the street search
// asks for the whole key under the town area's scope and under its postal
// code, so the street validates with and without the code.
class JapaneseLongStreetApiTest : public JapaneseBatchApiTest {
 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    const std::uint32_t town = w.AddArea("京都府", "京都市", "中京区", "上本能寺前町");
    w.AddPostalCode("6040925", town);
    w.AddBlock(town, "6040925", "寺町通御池上ル");
    Open(w);
  }
};

TEST_F(JapaneseLongStreetApiTest, AStreetWithALongReadingValidates) {
  for (const char* input : {"〒604-0925 京都府京都市中京区寺町通御池上ル上本能寺前町488",
                            "京都府京都市中京区寺町通御池上ル上本能寺前町488"}) {
    Process(input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << input;
    EXPECT_EQ(status[0], 'V') << input << ": " << status;
    EXPECT_EQ(Element("Street"), "寺町通御池上ル") << input;
    EXPECT_EQ(Element("Locality", 3), "上本能寺前町") << input;
    EXPECT_EQ(Element("PostalCode"), "〒604-0925") << input;
  }
}

// A ward name two cities share (中区), and a chome in the other city's town
// area: the chome is found under the ward's scope and matched first, then
// the town area written is read on its own, without a record. That state
// keeps no reference and no postal code of the chome read before it; it
// outranks the chome of the other city and takes its own area's code.
class JapaneseSharedWardApiTest : public JapaneseBatchApiTest {
 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    const std::uint32_t yamashita = w.AddArea("神奈川県", "横浜市", "中区", "山下町");
    w.AddPostalCode("2310023", yamashita);
    const std::uint32_t sakae = w.AddArea("愛知県", "名古屋市", "中区", "栄");
    w.AddPostalCode("4600008", sakae);
    w.AddBlock(sakae, "4600008", "一丁目");
    Open(w);
  }
};

TEST_F(JapaneseSharedWardApiTest, ATownAreaReadAfterAnotherCitysChomeTakesItsOwnCode) {
  for (const char* input : {"神奈川県横浜市中区山下町1-1-1", "横浜市中区山下町1-1-1"}) {
    Process(input);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << input;
    EXPECT_EQ(status[0], 'C') << input << ": " << status;
    EXPECT_EQ(Element("Locality"), "横浜市") << input;
    EXPECT_EQ(Element("Locality", 3), "山下町") << input;
    EXPECT_EQ(Element("PostalCode"), "〒231-0023") << input;
  }
  // The other city's chome itself still validates.
  Process("愛知県名古屋市中区栄1-1-1");
  const std::string status = Status();
  ASSERT_FALSE(status.empty());
  EXPECT_NE(status[0], 'I') << status;
  EXPECT_EQ(Element("Locality", 3), "栄");
  EXPECT_EQ(Element("PostalCode"), "〒460-0008");
}

// The block numbers of a result are written with the separators the input
// put between them: a banchi and go written 1-1 never run together into
// 11. A chome word takes no separator after it; full-width digits are the
// result's own form.
class JapaneseBlockNumberLineApiTest : public JapaneseBatchApiTest {
 protected:
  void SetUp() override {
    Testing::JapaneseAreaReferenceWriter w;
    w.AddPostalCode("2310023", w.AddArea("神奈川県", "横浜市", "中区", "山下町"));
    const std::uint32_t marunouchi = w.AddArea("東京都", "千代田区", "", "丸の内");
    w.AddPostalCode("1000005", marunouchi);
    w.AddBlock(marunouchi, "1000005", "一丁目");
    const std::uint32_t ginza = w.AddArea("東京都", "中央区", "", "銀座");
    w.AddPostalCode("1040061", ginza);
    w.AddBlock(ginza, "1040061", "二丁目");
    Open(w);
  }
  std::string Line() {
    char buffer[512] = {};
    QV_GetResultAddressComplete(ao, 1, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(JapaneseBlockNumberLineApiTest, TheBlockNumbersKeepTheirSeparators) {
  struct Case {
    const char* input;
    const char* tail;  // what the complete result ends with
  } cases[] = {
      {"横浜市中区山下町1-1-1", "山下町１-１-１"},
      {"横浜市中区山下町1丁目1-1", "山下町１丁目１-１"},
      {"横浜市中区山下町1丁目1番1号", "山下町１丁目１番１号"},
      {"〒231-0023 横浜市中区山下町1-1", "山下町１-１"},
      {"横浜市中区山下町１－１－１", "山下町１－１－１"},
      {"〒104-0061 東京都中央区銀座2-8-1", "銀座二丁目８-１"},
      {"東京都千代田区丸の内1-9-1", "丸の内一丁目９-１"},
      {"東京都千代田区丸の内一丁目9番1号", "丸の内一丁目９番１号"},
  };
  for (const Case& c : cases) {
    Process(c.input);
    const std::string line = Line();
    const std::string tail(c.tail);
    ASSERT_GE(line.size(), tail.size()) << c.input << ": " << line;
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << c.input << ": " << line;
  }
}

// FASTCOMPLETION on the completion file of the same areas: a whole or
// partly typed line is completed to the town area's chome with its postal
// code. A Japanese street term has no second key, so only the unscoped
// completion key of its street words reaches the blocks.
class JapaneseCompletionApiTest : public JapaneseApiFixture {
 public:
  JapaneseCompletionApiTest() : JapaneseApiFixture("FASTCOMPLETION") {}

 protected:
  void Open(bool completionKeys) {
    Testing::JapaneseAreaReferenceWriter w;
    const std::uint32_t marunouchi = w.AddArea("東京都", "千代田区", "", "丸の内");
    const std::uint32_t yurakucho = w.AddArea("東京都", "千代田区", "", "有楽町");
    w.AddPostalCode("1000005", marunouchi);
    w.AddPostalCode("1000006", yurakucho);
    w.AddBlock(marunouchi, "1000005", "一丁目");
    w.AddBlock(yurakucho, "1000006", "一丁目");
    OpenFile(w.Write(temp, "JPN5FC.MD", completionKeys), "JPN5FC.MD");
  }
};

TEST_F(JapaneseCompletionApiTest, ALineIsCompletedToItsTownAreaChome) {
  Open(true);
  for (const char* line : {"東京都千代田区丸の内1-9-1", "千代田区丸の内1-9", "東京都千代田区丸の"}) {
    Process(line);
    const std::string status = Status();
    ASSERT_FALSE(status.empty()) << line;
    EXPECT_EQ(status[0], 'Q') << line;
    EXPECT_NE(status, "Q0") << line;
    EXPECT_EQ(Element("Locality", 3), "丸の内") << line;
    EXPECT_EQ(Element("Street"), "一丁目") << line;
    EXPECT_EQ(Element("PostalCode"), "〒100-0005") << line;
  }
}

// Without the completion key the blocks are never read in this mode: the
// line finds no chome and no postal code.
TEST_F(JapaneseCompletionApiTest, WithoutTheCompletionKeyNoBlockIsRead) {
  Open(false);
  Process("東京都千代田区丸の内1-9-1");
  EXPECT_EQ(Status(), "Q0");
  EXPECT_EQ(Element("PostalCode"), "");
}

}  // namespace
}  // namespace QV
