// InputLoader: loads the address lines of an input record into the general
// parser (the generic loader, used for every request but French ones under
// the certified mode).
//
// Each line is cut at the input result's delimiter; every piece with a
// letter or digit that its line kind accepts becomes a run of tokens of the
// parser's Tokenizer and a slot of its line group (a value of the locality-
// line list for country-specific locality lines). Texts are numbered from
// 1 in the order they reach the Tokenizer; the number is each token's origin
// reference. Unusable pieces are gathered, with nothing between them, into
// one leftover text that ends as the second text of one residue value.
//
//     InputLoader loader(workspace);
//     loader.Load(record, country);   // lines, then the discrete elements
//
// Discrete elements: complete texts (list 0) are cut into pieces like the
// lines, each usable piece a tokenised value; the structured parts of an
// entry make one more value without tokens; void texts (empty or without a
// letter or digit) go to the leftover text.
//
// Every group gets its leading placeholder even when the record holds no
// line of its kind. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_INPUTLOADER_H
#define QV_PARSE_INPUTLOADER_H

#include <cstddef>
#include <cstdint>

#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "parse/ParseValue.h"
#include "parse/ParseWorkspace.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// The origin bit a text of each source carries in its tokens.
enum InputOriginCode : std::uint32_t {
  ORIGIN_FORMATTED_LINE = 1,
  ORIGIN_RECIPIENT_LINE = 2,
  ORIGIN_DELIVERY_LINE = 4,
  ORIGIN_LOCALITY_LINE = 8,
  ORIGIN_LOCALITY = 32,
  ORIGIN_POSTAL_CODE = 64,
  ORIGIN_PROVINCE = 128,
  ORIGIN_STREET = 256,
  ORIGIN_STREET_HOUSE_NUMBER = 512,
  ORIGIN_BUILDING = 1024,
  ORIGIN_SUB_BUILDING = 2048,
  ORIGIN_DELIVERY_SERVICE = 4096,
  ORIGIN_ORGANIZATION = 8192,
  ORIGIN_CONTACT = 32768,
};

// Formatted-line slots (placeholder included) above which the input counts
// as too many lines.
constexpr std::uint64_t kMostFormattedLineEntries = 10;

// Whether a piece of a formatted (16), delivery (2) or locality (1) line is
// taken as a line (GeneralParser::IsLineAcceptable). Refuses pieces of 21 or more
// words and pieces with ten words holding digits; any other kind, an empty
// piece and a piece of digits only are accepted.
bool AcceptsLinePiece(std::uint32_t kind, const UniString& piece);

class InputLoader {
 public:
  explicit InputLoader(ParseWorkspace& workspace);
  InputLoader(const InputLoader&) = delete;
  InputLoader& operator=(const InputLoader&) = delete;

  // The whole load: lines, the element steps in their fixed order
  // (country, locality, postal code, province, street, building,
  // sub-building, delivery service, organisation, contact, residue), then
  // the leftover residue.
  void Load(const AddressRecord& record, std::int32_t country);

  // Recipient, delivery and formatted lines (each group first gets its
  // placeholder), the correction of the workspace's CountryLinePosition by
  // the formatted lines before it that gave no slot, the too-many-lines
  // flag, then the country-specific locality lines.
  void LoadLines(const AddressRecord& record);
  // The element steps, each reading at most the input result's cap of its
  // list.
  void LoadCountries(const AddressRecord& record);
  void LoadLocalities(const AddressRecord& record, std::int32_t country);
  void LoadPostalCodes(const AddressRecord& record);
  void LoadProvinces(const AddressRecord& record, std::int32_t country);
  void LoadStreets(const AddressRecord& record, std::int32_t country);
  void LoadBuildings(const AddressRecord& record);
  void LoadSubBuildings(const AddressRecord& record);
  void LoadDeliveryServices(const AddressRecord& record);
  void LoadOrganizations(const AddressRecord& record);
  void LoadContacts(const AddressRecord& record);
  void LoadResidues(const AddressRecord& record);
  // Appends the leftover text, when there is one, as the second text of a
  // new residue value.
  void Finish();

  const UniString& GetLeftoverText() const { return m_leftover; }
  std::uint64_t GetNextPieceNumber() const { return m_pieceNumber; }

 private:
  // A line kind: its slot list (null for the locality-line values), origin
  // codes and acceptance mode (0: every piece).
  struct LineKind {
    LineGroup* group;
    std::uint32_t originCode;
    std::uint32_t inputCode;
    std::uint32_t acceptMode;
  };
  // Cuts `text` at the input delimiter; every usable piece the acceptance
  // mode takes (0: all) goes to the Tokenizer through the range that
  // newRange() appends; the rest to the leftover text. Returns the pieces
  // tokenised.
  template <class NewRange>
  std::uint64_t LoadPieces(const UniString& text, std::uint32_t acceptMode,
                           std::uint32_t inputCode, std::uint64_t subKind,
                           const OriginRecord& origin, NewRange&& newRange);
  // LoadPieces into a value list: each piece a new value, given its fields
  // by init(value, index) before it is tokenised.
  template <class Value, class Init>
  std::uint64_t LoadValuePieces(const UniString& text, ParseValueList<Value>& list,
                                std::uint32_t inputCode, std::uint64_t subKind,
                                const OriginRecord& origin, Init&& init);
  std::uint64_t LoadLinePieces(const UniString& text, const LineKind& kind,
                               const OriginRecord& origin);
  // Work string w := the joined text of `list`.
  void Fill(int w, const ElementItemList& list);
  // Empty or without a letter or digit.
  bool IsVoid(int w) const;
  // Appends work string w to the leftover text when void; true when it was not.
  bool UseOrLeave(int w);

  // A work string and the text field of a structured value it goes to.
  struct TextSlot {
    int work;
    int text;
  };
  // One more value when some work string of `slots` is usable; each usable
  // one fills its text field, each void one goes to the leftover text.
  template <class Value, std::size_t N>
  void FillStructured(ParseValueList<Value>& list, const TextSlot (&slots)[N],
                      std::uint32_t levels, std::uint32_t attribute);
  // A value holding work string w (a department, a function) when w is
  // usable; a void w goes to the leftover text.
  template <class Value>
  void FillExtra(ParseValueList<Value>& list, int w, std::uint32_t levels,
                 std::uint32_t attribute);

  static constexpr int kWorkStrings = 20;
  ParseWorkspace& m_ws;
  UniString m_leftover;
  // The pieces of a line: a lent list, whose nodes serve record after record.
  StringListLease m_piecesLease;
  StringList& m_pieces = *m_piecesLease;
  std::uint64_t m_pieceNumber = 1;
  // The work strings W0 to W19, on the workspace's allocator.
  ValueTexts<kWorkStrings> m_workTexts;
  UniString* const m_work = m_workTexts.texts;
};

// The generic loader of a request's input record.
void LoadInputGeneric(ParseWorkspace& workspace, const AddressRecord& record,
                      std::int32_t& country);

template <class NewRange>
std::uint64_t InputLoader::LoadPieces(const UniString& text, std::uint32_t acceptMode,
                                      std::uint32_t inputCode, std::uint64_t subKind,
                                      const OriginRecord& origin, NewRange&& newRange) {
  if (text.IsEmpty()) return 0;
  if (m_ws.Input.Delimiter.IsEmpty()) {
    m_pieces.AppendUnique(text, false);
  } else {
    m_pieces.Split(text, m_ws.Input.Delimiter);
  }
  std::uint64_t loaded = 0;
  for (StringList::Node* node = m_pieces.GetHead(); node != nullptr; node = node->next) {
    UniString piece(m_ws.GetAllocator(), node->text);
    piece.TrimIfSpaced();
    if (!piece.HasLetterOrDigit() || (acceptMode != 0 && !AcceptsLinePiece(acceptMode, piece))) {
      m_leftover.Append(piece);
      continue;
    }
    OriginRecord tokenOrigin = origin;
    newRange().AppendText(piece, inputCode, m_pieceNumber, tokenOrigin, subKind);
    ++m_pieceNumber;
    ++loaded;
  }
  m_pieces.ClearKeepingNodes();
  return loaded;
}

template <class Value, class Init>
std::uint64_t InputLoader::LoadValuePieces(const UniString& text, ParseValueList<Value>& list,
                                           std::uint32_t inputCode, std::uint64_t subKind,
                                           const OriginRecord& origin, Init&& init) {
  return LoadPieces(text, 0, inputCode, subKind, origin, [&]() -> TokenRange& {
    const std::uint64_t at = list.AppendNew();
    init(list[at], at);
    return list[at].range;
  });
}


// The void flags of a locality's nine texts (the complete text T0, its
// parts T1-T7, the last T8): true when T0 and some part are given, then
// the parts are void.
bool MarkVoidLocalityTexts(std::int32_t country, const UniString* texts, std::uint8_t* flags);
// The void flags of a province's six texts: true when a doubled text was
// voided (parts T1-T3 given with T0, T4 equal to T0 or to T2).
bool MarkVoidProvinceTexts(std::int32_t country, const UniString* texts, std::uint8_t* flags);

}  // namespace QV

#endif  // QV_PARSE_INPUTLOADER_H
