/*
 * Turns an address record into line ranges numbered from 1. Load tries the formatted lines first
 * and stops there when the record has any; otherwise a fixed chain of steps writes into an array
 * of line strings and moves one cursor, m_pos, down it. The recipient, complement and street steps
 * each end by moving the cursor to where the next block starts, so they depend on their order.
 * Postal codes, localities and provinces wait in collectors, because their place depends on how
 * many lines were used above them. Only then are the lines before the cursor turned into ranges,
 * empty ones included.
 */
#include "parse/FrenchInput.h"

#include <algorithm>
#include <initializer_list>

#include "parse/InputLoader.h"
#include "parse/InputLoaderText.h"
#include "text/CharClass.h"
#include "text/StringList.h"

namespace QV {

namespace {

constexpr std::size_t kLineCount = 21;
// Index of the last line (line 6), from which locality-line pieces go up.
constexpr std::int32_t kLastLine = 5;
// Entry i of the postal codes, localities and provinces shares collector i, so entries belong
// together by index alone.
constexpr std::size_t kCollectors = 6;

// Text made up only of signs or spaces, such as "-", counts as blank too, not just empty text.
bool Blank(const UniString& t) { return t.IsEmpty() || !t.HasLetterOrDigit(); }
bool WordClass(const UniString& t) {
  return (t.GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) != 0;
}
// Compares unit for unit without folding case; two empty texts are the same.
bool SameUnits(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::equal(a.GetUnits(), a.GetUnits() + a.GetUnitLength(), b.GetUnits());
}

// Serves one Load call. The cursor, the line number and the locality slot are never set back, so a
// second Load on the same object would append to the first one's lines.
class FrenchLoader {
 public:
  FrenchLoader(ParseWorkspace& ws, const AddressRecord& record)
      : m_ws(ws),
        m_r(record),
        m_pieces(ws.GetAllocator()),
        m_lineTexts(ws.GetAllocator()),
        m_collectorTexts(ws.GetAllocator()) {
    MakeBlankString(m_blank);
  }

  void Load();

 private:
  // ---- Lines ----
  // A part that takes a line of its own; dropped (and the layout flagged)
  // past the last line.
  void OwnLine(const UniString& part) {
    // The cursor may equal the line count, which means that every line is taken; writing there
    // would run past the array.
    if (m_pos >= kLineCount) {
      m_ws.InputLayoutFlag = 1;
      return;
    }
    JoinInto(m_lines[m_pos], part);
    ++m_pos;
  }
  // Joins the usable parts into the current line; the line is used when
  // one was joined.
  void JoinParts(std::initializer_list<const UniString*> parts) {
    bool joined = false;
    // JoinCurrent stands before the || so that it runs for each part; with the operands swapped,
    // everything after the first joined part would be skipped.
    for (const UniString* p : parts) joined = JoinCurrent(*p) || joined;
    if (joined) Advance();
  }
  // Joins a usable part into the current line; true when joined.
  bool JoinCurrent(const UniString& part) {
    if (Blank(part)) return false;
    if (m_pos >= kLineCount) {
      m_ws.InputLayoutFlag = 1;
      return false;
    }
    JoinInto(m_lines[m_pos], part);
    return true;
  }
  void Advance() {
    if (m_pos < kLineCount) ++m_pos;
  }
  // pos := at least `line`; the layout is flagged when it was past it.
  void Reserve(std::uint32_t line) {
    // Skipped lines stay empty and hold the later blocks in place. Two organisation lines leave
    // m_pos at 2, so Reserve(1) sets the flag and does not move the cursor back over them.
    if (m_pos <= line) {
      m_pos = line;
    } else {
      m_ws.InputLayoutFlag = 1;
    }
  }
  // Cuts a text at the input delimiter into m_pieces.
  void Cut(const UniString& text) {
    // The list is shared by all callers, so a loop over its nodes must end before the next Cut.
    // Empty text leaves no piece; without a delimiter the whole text is the one piece.
    m_pieces.Clear();
    if (text.IsEmpty()) return;
    if (m_ws.Input.Delimiter.IsEmpty()) {
      m_pieces.AppendUnique(text, false);
    } else {
      m_pieces.Split(text, m_ws.Input.Delimiter);
    }
  }
  // Takes a copy because trimming changes the text. An empty text uses up a line number too.
  void Tokenize(UniString text) {
    ParseValueList<TokenRange>& lines = m_ws.FormattedLines.Lines;
    TokenRange& range = lines[lines.Emplace(lines.GetBaseRange())];
    text.TrimIfSpaced();
    OriginRecord origin;
    range.AppendText(text, ORIGIN_FORMATTED_LINE, m_lineNumber++, origin, 0);
  }

  // ---- Steps ----
  bool LoadFormattedLines();
  bool HasDiscreteElements() const;
  void LoadRecipients();
  void LoadComplements();
  void LoadStreetLine();
  void CollectLastLines();
  void PlaceCollectors();
  void PlaceLocalityLines();

  ParseWorkspace& m_ws;
  const AddressRecord& m_r;
  StringList m_pieces;
  // Between two pieces joined into one text.
  UniString m_blank;
  std::uint64_t m_lineNumber = 1;
  // The line strings and the last-line collectors, on the workspace's
  // allocator.
  ValueTexts<kLineCount> m_lineTexts;
  UniString* const m_lines = m_lineTexts.texts;
  std::uint32_t m_pos = 0;
  ValueTexts<kCollectors> m_collectorTexts;
  // Appends `part` to `target` after a blank when both hold text.
  void JoinInto(UniString& target, const UniString& part) {
    if (!part.IsEmpty()) AppendWithSeparator(target, m_blank, part);
  }
  UniString* const m_collectors = m_collectorTexts.texts;
  // Goes down from 5 as pieces are placed and is -1 once six lines have received one.
  std::int32_t m_localitySlot = kLastLine;
};

// The joined text of list e of entry i, through a record getter.
using ListGetter = const ElementItemList& (AddressRecord::*)(std::uint64_t, int) const;
UniString Part(const AddressRecord& r, ListGetter get, std::uint64_t i, int e) {
  return (r.*get)(i, e).JoinText();
}

bool FrenchLoader::LoadFormattedLines() {
  const std::uint64_t n = std::min<std::uint64_t>(m_r.GetFormattedAddressLineCount(),
                                                  m_ws.LineCaps[ParseWorkspace::CAP_FORMATTED]);
  for (std::uint64_t i = 0; i < n; ++i) {
    const UniString text = m_r.GetFormattedAddressLineElementList(i, 0).JoinText();
    Cut(text);
    if (m_pieces.GetCount() == 0) {
      // An empty formatted line yields no piece but still becomes a line, so the lines after it
      // keep their position.
      Tokenize(text);
      continue;
    }
    for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
      Tokenize(node->text);
    }
  }
  // Counted after the cut and with the leading entry, so a few input lines with many delimiters
  // can pass the limit as well.
  if (m_ws.FormattedLines.Lines.Count() > kMostFormattedLineEntries) {
    m_ws.InputLayoutFlag = 1;
    return true;
  }
  if (n == 0) return false;
  // Formatted lines take precedence: discrete elements given beside them are not loaded, only
  // flagged.
  if (HasDiscreteElements()) m_ws.InputLayoutFlag = 1;
  return true;
}

bool FrenchLoader::HasDiscreteElements() const {
  return m_r.GetRecipientLineCount() + m_r.GetDeliveryAddressLineCount() +
             m_r.GetCountrySpecificLocalityLineCount() + m_r.GetLocalityCount() +
             m_r.GetPostalCodeCount() + m_r.GetProvinceCount() + m_r.GetStreetCount() +
             m_r.GetBuildingCount() + m_r.GetSubBuildingCount() + m_r.GetDeliveryServiceCount() +
             m_r.GetOrganizationCount() + m_r.GetContactCount() !=
         0;
}

// An organisation takes up to three lines: list 0, then lists 2, 1, 3 and 5 joined, then list 4.
// The indexes of p follow the lists array, so a change to one needs the other checked.
void FrenchLoader::LoadRecipients() {
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetOrganizationCount(), 3); ++i) {
    UniString p[6];
    const int lists[6] = {0, 2, 1, 3, 4, 5};
    for (int k = 0; k < 6; ++k) p[k] = Part(m_r, &AddressRecord::GetOrganizationElementList, i, lists[k]);
    if (!p[0].IsEmpty()) OwnLine(p[0]);
    JoinParts({&p[1], &p[2], &p[3], &p[5]});
    if (!Blank(p[4])) OwnLine(p[4]);
  }
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetRecipientLineCount(), 6); ++i) {
    Cut(m_r.GetRecipientLineElementList(i, 0).JoinText());
    for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
      if (!Blank(node->text) && WordClass(node->text)) OwnLine(node->text);
    }
  }
  // A contact follows the same pattern: list 0, then lists 7, 9, 1, 2, 3 and 4 joined, then list
  // 8.
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetContactCount(), 3); ++i) {
    UniString p[8];
    const int lists[8] = {0, 7, 9, 1, 2, 3, 4, 8};
    for (int k = 0; k < 8; ++k) p[k] = Part(m_r, &AddressRecord::GetContactElementList, i, lists[k]);
    if (!p[0].IsEmpty()) OwnLine(p[0]);
    JoinParts({&p[1], &p[2], &p[3], &p[4], &p[5], &p[6]});
    if (!Blank(p[7])) OwnLine(p[7]);
  }
  // Line 1 stays the recipient's, even when empty.
  Reserve(1);
}

void FrenchLoader::LoadComplements() {
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetBuildingCount(), 6); ++i) {
    UniString p[8];
    const int lists[8] = {0, 4, 2, 1, 3, 5, 6, 8};
    for (int k = 0; k < 8; ++k) p[k] = Part(m_r, &AddressRecord::GetBuildingElementList, i, lists[k]);
    if (!Blank(p[0])) OwnLine(p[0]);
    // p[6] goes first, so the line reads lists 6, 4, 2, 1, 3, 5 and 8.
    JoinParts({&p[6], &p[1], &p[2], &p[3], &p[4], &p[5], &p[7]});
  }
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetSubBuildingCount(), 6); ++i) {
    UniString p[6];
    const int lists[6] = {0, 2, 1, 3, 4, 6};
    for (int k = 0; k < 6; ++k) p[k] = Part(m_r, &AddressRecord::GetSubBuildingElementList, i, lists[k]);
    if (!Blank(p[0])) OwnLine(p[0]);
    JoinParts({&p[1], &p[2], &p[3], &p[4], &p[5]});
  }
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetDeliveryAddressLineCount(), 6); ++i) {
    Cut(m_r.GetDeliveryAddressLineElementList(i, 0).JoinText());
    for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
      const UniString& piece = node->text;
      // A piece refused here takes no line and does not set the layout flag.
      if (!Blank(piece) && AcceptsLinePiece(LINE_DELIVERY, piece) && WordClass(piece)) {
        OwnLine(piece);
      }
    }
  }
  // The street line is line 4.
  Reserve(3);
}

void FrenchLoader::LoadStreetLine() {
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetStreetCount(), 6); ++i) {
    const UniString text = Part(m_r, &AddressRecord::GetStreetElementList, i, 0);
    UniString prefix = Part(m_r, &AddressRecord::GetStreetElementList, i, 7);
    // Tells whether the prefix needs no more handling: true from the start when it is blank, or
    // once a piece has carried it.
    bool done = Blank(prefix);
    if (!text.IsEmpty()) {
      Cut(text);
      for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
        const UniString& piece = node->text;
        if (Blank(piece) || SameUnits(piece, m_ws.Input.Delimiter)) continue;
        UniString line(prefix);
        JoinInto(line, piece);
        OwnLine(line);
        // Only the first piece carries the prefix: prefix "12" with the pieces "RUE X" and "LIEU
        // Y" gives the lines "12 RUE X" and "LIEU Y".
        prefix.AssignOrClear(UniString());
        done = true;
      }
    }
    bool joined = false;
    if (!done) {
      // A blank prefix never gets here; a usable one is joined.
      joined = JoinCurrent(prefix);
    }
    // The pieces above have already closed their lines, so these lists start a new one; they share
    // it only with a prefix that found no piece.
    for (int list : {5, 3, 2, 4, 6, 9}) {
      joined = JoinCurrent(Part(m_r, &AddressRecord::GetStreetElementList, i, list)) || joined;
    }
    if (joined) Advance();
  }
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m_r.GetDeliveryServiceCount(), 3); ++i) {
    UniString p[4];
    const int lists[4] = {0, 1, 5, 7};
    for (int k = 0; k < 4; ++k) {
      p[k] = Part(m_r, &AddressRecord::GetDeliveryServiceElementList, i, lists[k]);
    }
    if (!p[0].IsEmpty()) OwnLine(p[0]);
    JoinParts({&p[1], &p[2], &p[3]});
  }
  // A cursor of exactly 4 now means that everything above fitted into four lines, which
  // PlaceCollectors tests.
  Reserve(4);
}

// The order of the three loops is the order of the text: postal code "75001" and locality "PARIS"
// with the same index become "75001 PARIS", followed by the province.
void FrenchLoader::CollectLastLines() {
  const std::uint64_t postal = std::min<std::uint64_t>(m_r.GetPostalCodeCount(), 3);
  for (std::uint64_t i = 0; i < postal; ++i) {
    JoinInto(m_collectors[i], m_r.GetPostalCodeElementList(i, 0).JoinText());
  }
  const std::uint64_t localities = std::min<std::uint64_t>(m_r.GetLocalityCount(), kCollectors);
  for (std::uint64_t i = 0; i < localities; ++i) {
    UniString p[9];
    const int lists[9] = {0, 4, 1, 5, 3, 7, 6, 8, 9};
    for (int k = 0; k < 9; ++k) p[k] = Part(m_r, &AddressRecord::GetLocalityElementList, i, lists[k]);
    bool partsGiven = false;
    for (int k = 1; k <= 7; ++k) partsGiven = partsGiven || !p[k].IsEmpty();
    // When list 0 has text it stands for the whole locality, so lists 4, 1, 5, 3, 7, 6 and 8 are
    // left out to avoid saying it twice. List 9 is added in both cases.
    const bool skipParts = !p[0].IsEmpty() && partsGiven;
    for (int k = 0; k < 9; ++k) {
      if (skipParts && k >= 1 && k <= 7) continue;
      if (!Blank(p[k])) JoinInto(m_collectors[i], p[k]);
    }
  }
  const std::uint64_t provinces = std::min<std::uint64_t>(m_r.GetProvinceCount(), kCollectors);
  for (std::uint64_t i = 0; i < provinces; ++i) {
    UniString p[5];
    const int lists[5] = {0, 5, 3, 6, 2};
    for (int k = 0; k < 5; ++k) p[k] = Part(m_r, &AddressRecord::GetProvinceElementList, i, lists[k]);
    // List 0 likewise replaces lists 5, 3 and 6. List 2 is added beside it unless it repeats list
    // 0 or list 3.
    const bool complete = !p[0].IsEmpty();
    const bool repeat = SameUnits(p[4], p[0]) || SameUnits(p[4], p[2]);
    for (int k = 0; k < 5; ++k) {
      if ((complete && k >= 1 && k <= 3) || (k == 4 && repeat)) continue;
      if (!Blank(p[k])) JoinInto(m_collectors[i], p[k]);
    }
    // The ISO text goes to the input result and not into a line. Records with formatted lines
    // never get this far, so they add no province value here.
    const UniString iso = m_r.GetProvinceElementList(i, 4).JoinText();
    if (!iso.IsEmpty()) {
      ProvinceValue& v = m_ws.Input.ProvinceList[m_ws.Input.ProvinceList.AppendNew()];
      v.Level = m_r.GetProvinceLevelFlags(i);
      v.Attribute = static_cast<std::int32_t>(m_r.GetProvinceAttr1(i));
      v.Text3() = iso;
    }
  }
}

void FrenchLoader::PlaceCollectors() {
  bool onlyFirstTwo = m_pos == 4;
  for (std::size_t c = 2; c < kCollectors; ++c) onlyFirstTwo = onlyFirstTwo && m_collectors[c].IsEmpty();
  if (onlyFirstTwo) {
    // The postal line is line 6; line 5 is kept for the second collector.
    const bool first = !m_collectors[0].IsEmpty();
    // Plain assignment is enough, as nothing has been written past index 3 yet.
    if (first) m_lines[5] = m_collectors[0];
    if (!m_collectors[1].IsEmpty()) m_lines[first ? 4 : 5] = m_collectors[1];
    if (first || !m_collectors[1].IsEmpty()) m_pos = 6;
    return;
  }
  for (std::size_t c = 0; c < kCollectors; ++c) {
    if (!m_collectors[c].IsEmpty()) OwnLine(m_collectors[c]);
  }
}

void FrenchLoader::PlaceLocalityLines() {
  const std::uint64_t n = std::min<std::uint64_t>(m_r.GetCountrySpecificLocalityLineCount(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    Cut(m_r.GetCountrySpecificLocalityLineElementList(i, 0).JoinText());
    for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
      const UniString& piece = node->text;
      if (Blank(piece) || !AcceptsLinePiece(1, piece)) continue;
      // Past the six last lines a piece has nowhere to go; lines already
      // assembled after line 6 are dropped when the locality lines end
      // the address.
      if (m_localitySlot < 0 || m_pos > kLastLine + 1) m_ws.InputLayoutFlag = 1;
      if (m_localitySlot < 0) continue;
      JoinInto(m_lines[m_localitySlot], piece);
      --m_localitySlot;
      m_pos = kLastLine + 1;
    }
  }
}

void FrenchLoader::Load() {
  // The leading entry stands for no line.
  m_ws.FormattedLines.Lines.Emplace(m_ws.FormattedLines.Lines.GetBaseRange());
  // True also covers formatted input over the limit, so discrete elements are never mixed into
  // formatted lines.
  if (LoadFormattedLines()) return;
  LoadRecipients();
  LoadComplements();
  LoadStreetLine();
  CollectLastLines();
  PlaceCollectors();
  PlaceLocalityLines();
  if (m_pos > kLastLine + 1) m_ws.InputLayoutFlag = 1;
  // The leading entry took no number, so m_lines[i] gets line number i + 1.
  for (std::uint32_t i = 0; i < m_pos; ++i) Tokenize(m_lines[i]);
}

}  // namespace

void LoadInputFrance(ParseWorkspace& workspace, const AddressRecord& record, std::int32_t) {
  FrenchLoader(workspace, record).Load();
}

}  // namespace QV
