// ContactMarkerRules: the contact rules whose line opens with a marker: a
// care-of marker ("C/O"), a contact word (salutation or title), a contact
// word and a given name, or a number and a title word. The recognise and
// build forms several rules share.
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_CONTACT_CONTACTMARKERRULES_H
#define QV_PARSE_GRAMMARS_CONTACT_CONTACTMARKERRULES_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

enum class ContactMarkerForm {
  kCareOfAndWord,         // care-of, then a contact word (405, 605; 5 with no building end)
  kCareOfAndWordNoBuilding,
  kNumberAndTitle,        // a number and one title word (100)
  kWordAndGivenName,      // a contact word, no organisation, a given name (111; 110)
  kWordAndGivenNameFirstLine,
  kWordOnly,              // a contact word (504)
  kWordNoOrganisation,    // a contact word, the rest no organisation (704)
  kCareOfNoOrganisation,  // no building end, care-of, a rest that is no organisation (606, 706)
  kCareOfPlain,           // as kCareOfNoOrganisation, the care-of text without its separator (6)
  kWordNoBuilding,        // no building end, a contact word, the rest no organisation (4)
  kWholeWord,             // the whole range one contact word (40)
};

bool RecognizeContactMarker(ContactMarkerForm form, TextSegment& segment,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            std::uint32_t passValue);
bool BuildContactMarker(ContactMarkerForm form, TextSegment& segment, ContactValue& value,
                        ParseWorkspace* workspace, GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_CONTACT_CONTACTMARKERRULES_H
