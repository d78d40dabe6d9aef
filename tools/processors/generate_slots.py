#!/usr/bin/env python3
"""Writes the slot declarations of processors/base/CountryProcessorSlots.h
(between the markers; CountryProcessor.h includes it inside its class body)
and processors/base/CountryProcessorSlots.cpp from the slot table
(slot|signature|default|contract), and the test processor
tests/processors/base/SlotRecordingProcessor.h, which overrides every slot
to record that a run reached it and then runs the base answer. Run from the
repository root.

Defaults: false, true, nothing, zero (empty answers); stand-in, stand-in-0,
stand-in-false, stand-in-true, stand-in-score (neutral answers of a slot
whose base behaviour is still to come); body (the base body is defined in
a source file of its concern); calls:EXPR (the base forwards to EXPR, the
base body under its own name; the slot's parameters keep their names);
code:STATEMENTS (a short base body written here, lines separated by \\n).

In the header only each slot's comment line and declaration are rewritten;
the other declarations that sit between the slots stay where they are."""
import re
import sys

REPLACED_BY = {
    'rules': '"Country and candidate rules, FASTCOMPLETION"',
    'ranking': '"Ranking and result building"',
    'keys': '"Candidate records, search keys"',
}
RULE_SLOTS = {6, 15, 16, 23, 27, 35, 45, 48, 123, 136, 157}
FORWARD_SLOTS = {28, 142, 144, 158}
# Slots beyond 38 that the match workspace already declares.
WORKSPACE_SLOTS = {70, 93}


def rows():
    table = open(sys.argv[1]).read().splitlines()
    for line in table:
        slot, signature, rest = line.split('|', 2)
        default, contract = rest.rsplit('|', 1)
        yield int(slot), signature, default, contract


def unnamed(signature):
    head, params = signature.split('(', 1)
    params = params.rstrip(')')
    out = []
    for p in [p.strip() for p in params.split(',') if p.strip()]:
        m = re.match(r'(.*?)(\w+)$', p)
        out.append(m.group(1).rstrip() + ' /*' + m.group(2) + '*/')
    return head, ', '.join(out)


def replacer(slot):
    if slot in RULE_SLOTS:
        return REPLACED_BY['rules']
    if slot in FORWARD_SLOTS:
        return REPLACED_BY['ranking']
    return REPLACED_BY['keys']


def main():
    decl = []
    body = []
    for slot, signature, default, contract in rows():
        label = {'body': 'base body', 'zero': '0'}.get(default, default)
        if default.startswith('calls:') or default.startswith('code:'):
            label = 'base body'
        if default.startswith('stand-in'):
            label = 'country base (stand-in ' + default[9:] + ')' if default != 'stand-in' else 'country base (stand-in)'
        decl.append('  // %d [%s] %s.' % (slot, label, contract))
        overrides = slot <= 38 or slot in WORKSPACE_SLOTS
        decl.append('  %s%s%s;' % ('' if overrides else 'virtual ', signature,
                                    ' override' if overrides else ''))
        if default == 'body':
            continue
        head, params = unnamed(signature)
        ret, name = head.rsplit(' ', 1)
        if default.startswith('calls:') or default.startswith('code:'):
            used = default.split(':', 1)[1]
            named = []
            for param in [q.strip() for q in signature.split('(', 1)[1][:-1].split(',') if q.strip()]:
                m = re.match(r'(.*?)(\w+)$', param)
                if re.search(r'\b%s\b' % m.group(2), used):
                    named.append(param)
                else:
                    named.append(m.group(1).rstrip() + ' /*' + m.group(2) + '*/')
            named = ', '.join(named)
            if default.startswith('calls:'):
                expr = default[len('calls:'):]
                text = ' %s%s; ' % ('' if ret == 'void' else 'return ', expr)
            else:
                lines = default[len('code:'):].split('\\n')
                text = '\n' + ''.join('  %s\n' % l for l in lines)
            body.append('%s CountryProcessor::%s(%s) {%s}' % (ret, name, named, text))
            continue
        result = {
            'false': 'return false;', 'true': 'return true;', 'nothing': '', 'zero': 'return 0;',
            'stand-in': '', 'stand-in-0': 'return 0;', 'stand-in-false': 'return false;',
            'stand-in-true': 'return true;',
        }.get(default)
        if default == 'stand-in-score':
            head2 = head
            params = signature.split('(', 1)[1].rstrip(')')
            result = 'return NeutralTextScore(a, b);'
        if default.startswith('stand-in'):
            body.append('// Stand-in: neutral until %s brings it.' % replacer(slot))
        body.append('%s CountryProcessor::%s(%s) {%s}' % (
            ret, name, params, (' ' + result + ' ') if result else ''))
    header = open('processors/base/CountryProcessorSlots.h').read()
    start = header.index('  // <slots>\n') + len('  // <slots>\n')
    end = header.index('  // </slots>\n')
    old = header[start:end].splitlines()
    generated = {}
    for i in range(0, len(decl), 2):
        generated[int(decl[i].split()[1])] = decl[i:i + 2]
    out = []
    k = 0
    while k < len(old):
        m = re.match(r'  // (\d+) \[', old[k])
        if m and int(m.group(1)) in generated:
            out.extend(generated.pop(int(m.group(1))))
            k += 1
            while not old[k].rstrip().endswith(';'):
                k += 1
            k += 1
            continue
        out.append(old[k])
        k += 1
    for slot in sorted(generated):
        out.extend(generated[slot])
    header = header[:start] + '\n'.join(out) + '\n' + header[end:]
    open('processors/base/CountryProcessorSlots.h', 'w').write(header)
    scorer = ''
    if any('NeutralTextScore' in line for line in body):
        scorer = ('#include <string_view>\n\n'
                  'namespace QV {\nnamespace {\n\n'
                  '// 1,000,000 for texts equal once normalised for comparison, else 0.\n'
                  'std::int32_t NeutralTextScore(const UniString& a, const UniString& b) {\n'
                  '  UniString x(a), y(b);\n'
                  '  x.NormalizeForCompare(false);\n'
                  '  y.NormalizeForCompare(false);\n'
                  '  const std::u16string_view u(x.GetUnits(), x.GetUnitLength());\n'
                  '  return !u.empty() && u == std::u16string_view(y.GetUnits(), y.GetUnitLength()) ? 1000000 : 0;\n'
                  '}\n\n'
                  '}  // namespace\n\n')
    else:
        scorer = 'namespace QV {\n\n'
    cpp = ('// The slots of CountryProcessor whose base answer is empty (false, true,\n'
           '// 0 or nothing), the slots whose base forwards to a body of its own name,\n'
           '// and the neutral answers of the slots whose base behaviour belongs to\n'
           '// the processor steps still to come. Generated by\n'
           '// tools/processors/generate_slots.py from its slot table.\n\n'
           '#include "processors/base/CountryProcessor.h"\n\n' + scorer +
           '\n'.join(body) + '\n\n}  // namespace QV\n')
    open('processors/base/CountryProcessorSlots.cpp', 'w').write(cpp)
    write_recorder()


def write_recorder():
    lines = []
    for slot, signature, default, contract in rows():
        head, params = signature.split('(', 1)
        params = params[:-1]
        ret, name = head.rsplit(' ', 1)
        names = [re.match(r'(.*?)(\w+)$', q.strip()).group(2)
                 for q in params.split(',') if q.strip()]
        call = 'CountryProcessor::%s(%s)' % (name, ', '.join(names))
        body = ('return ' if ret != 'void' else '') + call + ';'
        lines.append('  %s override {\n    Reach(%d);\n    %s\n  }' % (signature, slot, body))
    text = (
        '// A country processor that records which of its slots a run reaches and\n'
        '// answers each one as the base does, for the tests that show where the\n'
        '// base steps call the slots. Generated by tools/processors/generate_slots.py\n'
        '// from its slot table; do not edit.\n'
        '//\n'
        '//     SlotRecordingProcessor p(arguments);\n'
        '//     p.Run();\n'
        '//     if (p.Reached(75)) ...\n'
        '//\n'
        '// Not thread-safe: one processor per run, as for its base.\n\n'
        '#ifndef QV_TESTS_PROCESSORS_BASE_SLOTRECORDINGPROCESSOR_H\n'
        '#define QV_TESTS_PROCESSORS_BASE_SLOTRECORDINGPROCESSOR_H\n\n'
        '#include <bitset>\n#include <cstddef>\n#include <cstdint>\n\n'
        '#include "processors/base/CountryProcessor.h"\n\n'
        'namespace QV::ProcessorTesting {\n\n'
        'class SlotRecordingProcessor : public CountryProcessor {\n'
        ' public:\n'
        '  static constexpr std::size_t kSlots = 165;\n'
        '  using CountryProcessor::CountryProcessor;\n\n'
        '  // True once slot `slot` was called (2 to 164; the destructors 0 and 1\n'
        '  // are not recorded).\n'
        '  bool Reached(std::size_t slot) const { return slot < kSlots && m_reached.test(slot); }\n'
        '  const std::bitset<kSlots>& ReachedSlots() const { return m_reached; }\n\n'
        + '\n'.join(lines) + '\n\n'
        ' private:\n'
        '  void Reach(std::size_t slot) { m_reached.set(slot); }\n\n'
        '  std::bitset<kSlots> m_reached;\n'
        '};\n\n'
        '}  // namespace QV::ProcessorTesting\n\n'
        '#endif  // QV_TESTS_PROCESSORS_BASE_SLOTRECORDINGPROCESSOR_H\n')
    open('tests/processors/base/SlotRecordingProcessor.h', 'w').write(text)


main()
