// Writes the generated labelled PARSE set: addresses of many countries made
// from the street names, localities, states and companies of the
// @faker-js/faker locales (version pinned in package.json), with a fixed
// seed, each written in the forms people use: its lines, one line with and
// without commas, lower case, units and floors, a name before the street,
// ZIP+4 and states as codes and as names. The labels are known by
// construction, in the parser's standard forms (a state's name comes out as
// its code). The format is that of tests/quality/parse/addresses.tsv (see
// tools/parse_quality.cpp).
//
//   npm ci && node generate.mjs ../../tests/quality/parse/generated.tsv
import { readFileSync, writeFileSync } from 'node:fs';
import * as F from '@faker-js/faker';

const SEED = 112;
const PER_COUNTRY = 30;  // base addresses per country; each in several forms

// Postal codes are made in the country's shape ('#' a digit, '?' a letter),
// the faker values of some locales being of another shape.
const COUNTRIES = [
  { iso3: 'USA', locale: 'EN_US', kind: 'us', postal: '#####' },
  { iso3: 'CAN', locale: 'EN_CA', kind: 'us', postal: 'faker' },
  { iso3: 'AUS', locale: 'EN_AU', kind: 'us', postal: '####' },
  { iso3: 'GBR', locale: 'EN_GB', kind: 'gb', postal: 'gb' },
  { iso3: 'DEU', locale: 'DE', kind: 'post', postal: '#####' },
  { iso3: 'AUT', locale: 'DE_AT', kind: 'post', postal: '####', first: '1-9' },
  { iso3: 'CHE', locale: 'DE_CH', kind: 'post', postal: '####', first: '1-9' },
  { iso3: 'FRA', locale: 'FR', kind: 'fr', postal: '#####' },
  { iso3: 'ESP', locale: 'ES', kind: 'es', postal: '#####' },
  { iso3: 'ITA', locale: 'IT', kind: 'post', postal: '#####' },
  { iso3: 'PRT', locale: 'PT_PT', kind: 'post', postal: '####-###', first: '1-9' },
  { iso3: 'BRA', locale: 'PT_BR', kind: 'br', postal: '#####-###' },
  { iso3: 'NLD', locale: 'NL', kind: 'post', postal: '#### ??', first: '1-9' },
  { iso3: 'NOR', locale: 'NB_NO', kind: 'post', postal: '####' },
  { iso3: 'POL', locale: 'PL', kind: 'post', postal: '##-###' },
  { iso3: 'CZE', locale: 'CS_CZ', kind: 'post', postal: '### ##', first: '1-7' },
  { iso3: 'SVK', locale: 'SK', kind: 'post', postal: '### ##', first: '8-9' },
  { iso3: 'DNK', locale: 'DA', kind: 'post', postal: '####', first: '1-9' },
  { iso3: 'SWE', locale: 'SV', kind: 'post', postal: '### ##', first: '1-9' },
  { iso3: 'ROU', locale: 'RO', kind: 'post', postal: '######' },
  { iso3: 'FIN', locale: 'FI', kind: 'post', postal: '#####' },
];

// Street types that make a Spanish street a street (some faker names are of
// apartments or farms).
const SPANISH_TYPES = /^(Calle|Avenida|Plaza|Paseo|Camino|Carretera|Ronda|Travesía|Glorieta|Alameda|Rambla|Callejón|Pasaje)\b/;

// Units as each country writes them after the street (the parser keeps the
// designator as written).
const UNITS = {
  USA: ['Apt', 'Suite', 'Ste', 'Unit', '#', 'Fl', 'Rm', 'Room', 'Dept', 'Bldg', 'Condo', 'Floor'],
  CAN: ['Suite', 'Apt', 'Unit'],
  AUS: ['Unit', 'Suite', 'Apt'],
};

// Legal forms that make a name before the street an organisation's.
const LEGAL_FORMS = {
  USA: ['Inc', 'LLC', 'Corp'], CAN: ['Inc', 'Ltd'], AUS: ['Pty Ltd'], GBR: ['Ltd', 'PLC'],
  DEU: ['GmbH', 'AG'], AUT: ['GmbH'], CHE: ['AG', 'GmbH'], FRA: ['SARL', 'SAS'],
  ESP: ['S.L.', 'S.A.'], ITA: ['S.p.A.', 'S.r.l.'], PRT: ['Lda'], BRA: ['Ltda'],
  NLD: ['B.V.'], NOR: ['AS'], POL: ['Sp. z o.o.'], CZE: ['s.r.o.'], SVK: ['s.r.o.'],
  DNK: ['ApS', 'A/S'], SWE: ['AB'], ROU: ['SRL'], FIN: ['Oy'],
};

function postalCode(f, c) {
  if (c.postal === 'faker') return f.location.zipCode();
  if (c.postal === 'gb') {
    const outward = f.helpers.arrayElement(['?#', '?##', '??#', '??##']);
    return f.helpers.replaceSymbols(outward + ' #??').replace(/[CIKMOV](?=[A-Z]?$)/g, 'A');
  }
  let code = f.helpers.replaceSymbols(c.postal);
  if (c.first) {
    const [lo, hi] = c.first.split('-').map(Number);
    code = String(f.number.int({ min: lo, max: hi })) + code.slice(1);
  }
  return code;
}

function houseNumber(f) {
  return String(f.number.int({ min: 1, max: f.datatype.boolean() ? 99 : 2999 }));
}

function street(f, c) {
  for (let i = 0; i < 50; ++i) {
    const s = f.location.street().trim();
    if (/\d/.test(s) || /[()]/.test(s)) continue;
    // Some English Canadian names end in the French type ("Emard Rue").
    if (c.iso3 === 'CAN' && /\sRue$/.test(s)) continue;
    if (c.kind === 'es' && !SPANISH_TYPES.test(s)) continue;
    return s;
  }
  return f.location.street().trim();
}

// The Slovak list holds, besides towns, the administrative districts of
// Bratislava and Kosice ("Bratislava II", "Kosice-okolie"): no postal
// localities, which people write as the post does ("Bratislava", "Bratislava 4").
const NO_POSTAL_LOCALITY = { SVK: /\s[IV]+$|-okolie$/ };

function city(f, c) {
  for (let i = 0; i < 50; ++i) {
    const s = f.location.city().trim();
    // Italian names made with a region's adjective after them ("Agnese
    // veneto") are no real localities.
    if (/\d/.test(s) || /[()]/.test(s) || /\s\p{Ll}+$/u.test(s)) continue;
    if (NO_POSTAL_LOCALITY[c.iso3]?.test(s)) continue;
    return s;
  }
  return f.location.city().trim();
}

// The en_GB locale invents its towns ("Long Schowalter Hill"), and where a
// British parse depends on knowing the post town (one ending in "Hill" or
// "Bridge", a street word) an invented one is no fair case: British
// addresses take a real post town of tools/demo/gbr_places.tsv (GeoNames
// places), written as people write it ("Ashton under Hill").
const GB_TOWNS = readFileSync(new URL('../demo/gbr_places.tsv', import.meta.url), 'utf8')
  .split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t')[0]);
const SMALL_WORDS = new Set(['on', 'the', 'under', 'upon', 'in', 'by', 'le', 'de', 'and', 'of']);

function titleCase(name) {
  return name.toLowerCase().replace(/[\p{L}']+/gu, (w, at) =>
    at > 0 && SMALL_WORDS.has(w) ? w : w[0].toUpperCase() + w.slice(1));
}

function gbTown(f) {
  return titleCase(f.helpers.arrayElement(GB_TOWNS));
}

function company(f, c) {
  const name = f.person.lastName().replace(/[^\p{L}' -]/gu, '').trim() || 'Acme';
  return `${name} ${f.helpers.arrayElement(LEGAL_FORMS[c.iso3])}`;
}

// One record: `kind` L or C (with its delimiter), the lines, the labels.
function record(iso3, lines, labels, oneText) {
  const head = oneText ? [`C@${iso3}`, 'COMMA', lines.join(', ')] : [`L@${iso3}`, ...lines];
  const expected = [`Country=${iso3}`];
  for (const [name, value] of Object.entries(labels)) if (value) expected.push(`${name}=${value}`);
  return [...head, '=>', ...expected].join('\t');
}

function lower(lines) {
  return lines.map((l) => l.toLowerCase());
}

function usAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = city(f, c);
  const states = f.rawDefinitions.location;
  const k = f.number.int({ min: 0, max: states.state_abbr.length - 1 });
  const code = states.state_abbr[k];
  const name = states.state[k];
  // A US ZIP code of the state's ranges, as real addresses have.
  const zip = c.iso3 === 'USA' ? f.location.zipCode({ state: code }) : postalCode(f, c);
  // The US parser writes a locality's hyphens as blanks ("Winston Salem").
  const labels = {
    Province: code, Locality: c.iso3 === 'USA' ? loc.replace(/-/g, ' ') : loc,
    PostalCode: zip, Street: st, Number: num,
  };
  const deliv = `${num} ${st}`;
  out.push(record(c.iso3, [deliv, `${loc} ${code} ${zip}`], labels));
  out.push(record(c.iso3, [deliv, `${loc} ${code} ${zip}`], labels, true));
  out.push(record(c.iso3, [`${deliv} ${loc} ${code} ${zip}`], labels));
  // The state's name: the US parser writes its code, the others the name.
  const named = c.iso3 === 'USA' ? labels : { ...labels, Province: name };
  out.push(record(c.iso3, [`${deliv}, ${loc}, ${name} ${zip}`], named));
  out.push(record(c.iso3, lower([`${deliv}, ${loc} ${code} ${zip}`]), labels));
  // The comma after the locality only: "street city, state zip".
  out.push(record(c.iso3, [`${deliv} ${loc}, ${code} ${zip}`], labels));
  // A unit after the street, on its line or on a line of its own.
  const unitWord = f.helpers.arrayElement(UNITS[c.iso3]);
  const floor = f.number.int({ min: 2, max: 40 });
  const ordinal = `${floor}${[11, 12, 13].includes(floor % 100) ? 'th'
                             : ['th', 'st', 'nd', 'rd'][floor % 10] ?? 'th'}`;
  const unit = unitWord === '#' ? `# ${f.number.int({ min: 1, max: 999 })}`
               : unitWord === 'Floor' ? `${ordinal} Floor`
               : `${unitWord} ${f.number.int({ min: 1, max: 999 })}`;
  const withUnit = { ...labels, SubBuilding: unit };
  out.push(record(c.iso3, [`${deliv} ${unit}`, `${loc} ${code} ${zip}`], withUnit));
  out.push(record(c.iso3, [`${unit}`, deliv, `${loc} ${code} ${zip}`], withUnit));
  // A name before the street, on its own line or on the street's.
  const org = company(f, c);
  out.push(record(c.iso3, [org, deliv, `${loc} ${code} ${zip}`], { ...labels, Organization: org }));
  out.push(record(c.iso3, [`${org} ${deliv}, ${loc}, ${code} ${zip}`],
                  { ...labels, Organization: org }));
  if (c.iso3 === 'USA') {
    const zip4 = `${zip}-${f.string.numeric(4)}`;
    out.push(record(c.iso3, [deliv, `${loc} ${code} ${zip4}`], { ...labels, PostalCode: zip4 }));
  }
  // The locality line alone.
  out.push(record(c.iso3, [loc, `${code} ${zip}`],
                  { Province: code, Locality: labels.Locality, PostalCode: zip }));
}

function gbAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = gbTown(f);
  const pc = postalCode(f, c);
  const labels = { Locality: loc, PostalCode: pc, Street: st, Number: num };
  const deliv = `${num} ${st}`;
  out.push(record(c.iso3, [deliv, loc, pc], labels));
  out.push(record(c.iso3, [deliv, loc, pc], labels, true));
  out.push(record(c.iso3, [deliv, `${loc} ${pc}`], labels));
  out.push(record(c.iso3, [`${deliv} ${loc} ${pc}`], labels));
  out.push(record(c.iso3, lower([`${deliv}, ${loc}, ${pc}`]), labels));
  const flat = `Flat ${f.number.int({ min: 1, max: 99 })}`;
  out.push(record(c.iso3, [flat, deliv, loc, pc], { ...labels, SubBuilding: flat }));
  const org = company(f, c);
  out.push(record(c.iso3, [org, deliv, loc, pc], { ...labels, Organization: org }));
  out.push(record(c.iso3, [`${org}, ${deliv}, ${loc}, ${pc}`], { ...labels, Organization: org }));
}

function postAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = city(f, c);
  const pc = postalCode(f, c);
  const labels = { Locality: loc, PostalCode: pc, Street: st, Number: num };
  let deliv = `${st} ${num}`;
  if (c.kind === 'fr') deliv = `${num} ${st}`;
  if (c.kind === 'es') deliv = `${st}, ${num}`;
  const last = `${pc} ${loc}`;
  out.push(record(c.iso3, [deliv, last], labels));
  out.push(record(c.iso3, [deliv, last], labels, true));
  out.push(record(c.iso3, [`${deliv}, ${last}`], labels));
  if (c.kind !== 'es') out.push(record(c.iso3, [`${deliv} ${last}`], labels));
  out.push(record(c.iso3, lower([deliv, last]), labels));
  // The street line alone.
  out.push(record(c.iso3, [deliv], { Street: st, Number: num }));
  const org = company(f, c);
  out.push(record(c.iso3, [org, deliv, last], { ...labels, Organization: org }));
  out.push(record(c.iso3, [`${org}, ${deliv}, ${last}`], { ...labels, Organization: org }));
}

function brAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = city(f, c);
  const uf = f.helpers.arrayElement(f.rawDefinitions.location.state_abbr);
  const pc = postalCode(f, c);
  const labels = { Province: uf, Locality: loc, PostalCode: pc, Street: st, Number: num };
  out.push(record(c.iso3, [`${st} ${num}`, `${loc} - ${uf}`, pc], labels));
  out.push(record(c.iso3, [`${st}, ${num}`, `${loc} - ${uf}`, pc], labels, true));
  out.push(record(c.iso3, lower([`${st} ${num}`, `${loc} - ${uf}`, pc]), labels));
}

// House numbers written as words, names before the number on the street's
// own line and unit numbers alone after the street: addresses of their own,
// made after the ones above from a second seed, so that the rows above stay
// as they were. Each block is headed by a comment naming its kind.
const KIND_SEED = SEED * 100 + 1;
const KIND_ADDRESSES = 10;  // base addresses per country and kind
const NUMBER_WORDS = ['One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine',
                      'Ten', 'Eleven', 'Twelve', 'Thirteen', 'Fourteen', 'Fifteen', 'Sixteen',
                      'Seventeen', 'Eighteen', 'Nineteen', 'Twenty'];
// Where a house number is written as a word, and where a unit's number
// stands alone after the street ("1000 Market St 1400").
const NUMBER_WORD_COUNTRIES = new Set(['USA', 'CAN', 'AUS', 'GBR']);
const BARE_UNIT_COUNTRIES = new Set(['USA', 'CAN']);
// Trades that open or close a shop's or a practice's name ("Boulangerie
// Dupont", "Praxis Dr. Müller", "Keller Bakery").
const TRADES = {
  en: { after: ['Bakery', 'Dental', 'Coffee', 'Books', 'Hardware', 'Florist', 'Pharmacy'] },
  fr: { before: ['Boulangerie', 'Pharmacie', 'Cabinet', 'Garage', 'Librairie', 'Fleurs'] },
  de: { before: ['Praxis Dr.', 'Bäckerei', 'Apotheke', 'Kanzlei', 'Friseur', 'Blumen'] },
};
const LANGUAGE = { FRA: 'fr', DEU: 'de', AUT: 'de', CHE: 'de' };
const JOINERS = { en: 'and', fr: 'et', de: 'und' };
const LEGAL_FORM_WORDS = /\b(Inc|LLC|Corp|Ltd|PLC|Pty|GmbH|AG|KG|OHG|UG|SEM|SA|SARL|SAS|EURL|SNC|Co)\b/;
// Where the street has no type word a name before it cannot be told from
// the street's own words ("Tächl-Verzi Hirsdorf 59"): such streets are not
// taken for names before the street.
const GERMAN_STREET_WORD = /(stra(ß|ss)e|str\.|gasse|weg|platz|allee|ring|damm|ufer)$/i;

// A name without a legal form: a faker company name of two people or a
// group ("Gutmann Group", "Fernandez et Colin", "Rath-Breu"), or a trade
// and a family name.
function shopName(f, c) {
  const lang = LANGUAGE[c.iso3] ?? 'en';
  for (let i = 0; i < 50; ++i) {
    if (f.datatype.boolean()) {
      const family = f.person.lastName().replace(/[^\p{L}' -]/gu, '').trim();
      const t = TRADES[lang];
      if (!family) continue;
      return t.before ? `${f.helpers.arrayElement(t.before)} ${family}`
                      : `${family} ${f.helpers.arrayElement(t.after)}`;
    }
    let name = f.company.name().replace(/\s+-\s+/g, ` ${JOINERS[lang]} `);
    if (/[,&.()\d]/.test(name) || LEGAL_FORM_WORDS.test(name)) continue;
    // English names of one word could be a street's own.
    if (lang === 'en' && name.split(' ').length < 2) continue;
    return name;
  }
  return lang === 'en' ? 'Acme Bakery' : 'Praxis Acme';
}

// New Zealand's streets and towns from the demonstration list.
const NZ_STREETS = readFileSync(new URL('../demo/nzl_streets.tsv', import.meta.url), 'utf8')
  .split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'))
  .map(([pc, town, st]) => ({ pc, town: titleCase(town), st: titleCase(st) }));

// A country's address of the kind blocks: its labels and its lines.
function kindAddress(f, c) {
  if (c.iso3 === 'NZL') {
    const a = f.helpers.arrayElement(NZ_STREETS);
    const num = houseNumber(f);
    return { num, st: a.st, labels: { Locality: a.town, PostalCode: a.pc, Street: a.st, Number: num },
             last: [`${a.town} ${a.pc}`] };
  }
  const num = houseNumber(f);
  let st = street(f, c);
  for (let i = 0; i < 50 && LANGUAGE[c.iso3] === 'de' && !GERMAN_STREET_WORD.test(st); ++i)
    st = street(f, c);
  if (c.kind === 'us') {
    const states = f.rawDefinitions.location;
    const k = f.number.int({ min: 0, max: states.state_abbr.length - 1 });
    const code = states.state_abbr[k];
    const zip = c.iso3 === 'USA' ? f.location.zipCode({ state: code }) : postalCode(f, c);
    const loc = city(f, c);
    return { num, st, labels: { Province: code, Locality: c.iso3 === 'USA' ? loc.replace(/-/g, ' ') : loc,
                                PostalCode: zip, Street: st, Number: num },
             last: [`${loc} ${code} ${zip}`] };
  }
  const loc = c.kind === 'gb' ? gbTown(f) : city(f, c);
  const pc = postalCode(f, c);
  const labels = { Locality: loc, PostalCode: pc, Street: st, Number: num };
  return { num, st, labels, last: c.kind === 'gb' ? [loc, pc] : [`${pc} ${loc}`] };
}

function numberWordRows(f, c, out) {
  for (let i = 0; i < KIND_ADDRESSES; ++i) {
    const a = kindAddress(f, c);
    const word = f.helpers.arrayElement(NUMBER_WORDS);
    const labels = { ...a.labels, Number: word };
    const deliv = `${word} ${a.st}`;
    out.push(record(c.iso3, [deliv, ...a.last], labels));
    out.push(record(c.iso3, [[deliv, ...a.last].join(', ')], labels));
  }
}

function nameBeforeNumberRows(f, c, out) {
  for (let i = 0; i < KIND_ADDRESSES; ++i) {
    const a = kindAddress(f, c);
    const org = shopName(f, c);
    const labels = { ...a.labels, Organization: org };
    const numberFirst = c.kind !== 'post';
    const deliv = numberFirst ? `${org} ${a.num} ${a.st}` : `${org} ${a.st} ${a.num}`;
    out.push(record(c.iso3, [deliv, ...a.last], labels));
    out.push(record(c.iso3, [[deliv, ...a.last].join(numberFirst ? ', ' : ' ')], labels));
  }
}

function bareUnitRows(f, c, out) {
  for (let i = 0; i < KIND_ADDRESSES; ++i) {
    const a = kindAddress(f, c);
    const unit = String(f.helpers.arrayElement([f.number.int({ min: 2, max: 40 }) * 100,
                                                f.number.int({ min: 1, max: 999 })]));
    const labels = { ...a.labels, SubBuilding: unit };
    const deliv = `${a.num} ${a.st} ${unit}`;
    out.push(record(c.iso3, [deliv, ...a.last], labels));
    out.push(record(c.iso3, [`${deliv} ${a.last.join(' ')}`], labels));
  }
}

function kindRows(f, c, out) {
  f.seed(KIND_SEED);
  if (NUMBER_WORD_COUNTRIES.has(c.iso3) || c.iso3 === 'NZL') {
    out.push(`# ${c.iso3}: house numbers written as words`);
    numberWordRows(f, c, out);
  }
  if (['us', 'gb', 'fr'].includes(c.kind) || ['DEU', 'AUT', 'CHE', 'NZL'].includes(c.iso3)) {
    out.push(`# ${c.iso3}: names before the number on the street's line`);
    nameBeforeNumberRows(f, c, out);
  }
  if (BARE_UNIT_COUNTRIES.has(c.iso3)) {
    out.push(`# ${c.iso3}: unit numbers alone after the street`);
    bareUnitRows(f, c, out);
  }
}

// Names before the street: a house's, a building's or an estate's name,
// written on the street's line without commas (the British, Australian and
// New Zealand habit) or as a piece of its own before the street. The names
// are made of the locale's surnames and the words each country names its
// buildings with; each country draws them from a stream of its own seed,
// so the rows above stay as they were.
const BUILDING_SEED = SEED + 45;
const HOUSE_NAMES = ['Rose', 'Ivy', 'Holly', 'Willow', 'Beech', 'Laurel', 'Hawthorn', 'Primrose',
                     'Bramble', 'Honeysuckle'];
const OLD_BUILDINGS = ['Mill', 'Rectory', 'Forge', 'Vicarage', 'Bakery', 'Granary', 'Chapel',
                       'Smithy', 'Dairy', 'School House'];
const BUILDING_WORDS = {
  GBR: ['House', 'Lodge', 'Hall'], AUS: ['House', 'Centre', 'Pavilion', 'Chambers', 'Tower'],
  NZL: ['House', 'Centre', 'Chambers', 'Tower'], USA: ['Building', 'Tower'],
  CAN: ['Building', 'Tower'],
};
const ESTATES = ['Industrial Estate', 'Trading Estate', 'Business Park'];
const FRENCH_RESIDENCES = ['Les Tilleuls', 'Les Acacias', 'Les Glycines', 'Les Pins', 'Le Parc'];

function surname(f) {
  for (let i = 0; i < 50; ++i) {
    const s = f.person.lastName().trim();
    if (/^\p{Lu}[\p{Ll}']+$/u.test(s)) return s;
  }
  return 'Kingsley';
}

function buildingName(f, iso3) {
  return `${surname(f)} ${f.helpers.arrayElement(BUILDING_WORDS[iso3])}`;
}

// A British house: a cottage, an old building or a house named after someone.
function britishHouse(f) {
  const k = f.number.int({ min: 0, max: 2 });
  if (k === 0) return `${f.helpers.arrayElement(HOUSE_NAMES)} Cottage`;
  if (k === 1) return `The Old ${f.helpers.arrayElement(OLD_BUILDINGS)}`;
  return buildingName(f, 'GBR');
}

// The New Zealand streets and towns of the demonstration list (no faker
// locale) as its rows: postcode, town, street, house numbers.
const NZ_STREET_ROWS = readFileSync(new URL('../demo/nzl_streets.tsv', import.meta.url), 'utf8')
  .split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'));

function gbNamedAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = gbTown(f);
  const pc = postalCode(f, c);
  const base = { Locality: loc, PostalCode: pc };
  const house = britishHouse(f);
  const named = { ...base, Building: house, Street: st };
  out.push(record(c.iso3, [`${house} ${st} ${loc} ${pc}`], named));
  out.push(record(c.iso3, [`${house} ${num} ${st} ${loc} ${pc}`], { ...named, Number: num }));
  out.push(record(c.iso3, [`${house}, ${num} ${st}, ${loc} ${pc}`], { ...named, Number: num }));
  out.push(record(c.iso3, [`${house}, ${st}, ${loc}, ${pc}`], named));
  out.push(record(c.iso3, [house, `${num} ${st}`, loc, pc], { ...named, Number: num }));
  const unit = `Unit ${f.number.int({ min: 1, max: 40 })}`;
  const estate = `${surname(f)} ${f.helpers.arrayElement(ESTATES)}`;
  out.push(record(c.iso3, [`${unit} ${estate} ${loc} ${pc}`],
                  { ...base, SubBuilding: unit, Building: estate }));
  out.push(record(c.iso3, [`${unit}, ${estate}, ${st}, ${loc} ${pc}`],
                  { ...base, SubBuilding: unit, Building: estate, Street: st }));
}

// Australia and New Zealand: a building's name before the street, with or
// without the house number.
function ausNamedAddress(f, c, out) {
  let num = houseNumber(f);
  let st, loc, state = '', pc;
  if (c.iso3 === 'NZL') {
    const row = f.helpers.arrayElement(NZ_STREET_ROWS);
    [pc, loc, st] = [row[0], titleCase(row[1]), titleCase(row[2])];
    const [lo, hi] = row[3].split('-').map(Number);
    num = String(f.number.int({ min: lo, max: Math.min(hi, 99) }));
  } else {
    st = street(f, c);
    loc = city(f, c);
    state = f.helpers.arrayElement(f.rawDefinitions.location.state_abbr);
    pc = postalCode(f, c);
  }
  const last = state ? `${loc} ${state} ${pc}` : `${loc} ${pc}`;
  const bld = buildingName(f, c.iso3);
  const named = { Province: state, Locality: loc, PostalCode: pc, Building: bld, Street: st };
  out.push(record(c.iso3, [`${bld} ${st} ${last}`], named));
  out.push(record(c.iso3, [`${bld} ${num} ${st} ${last}`], { ...named, Number: num }));
  out.push(record(c.iso3, [`${bld}, ${num} ${st}, ${last}`], { ...named, Number: num }));
}

// North America: a building's name on a piece of its own before the street.
function usNamedAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = city(f, c);
  const states = f.rawDefinitions.location;
  const code = f.helpers.arrayElement(states.state_abbr);
  const zip = c.iso3 === 'USA' ? f.location.zipCode({ state: code }) : postalCode(f, c);
  const bld = buildingName(f, c.iso3);
  const labels = {
    Province: code, Locality: c.iso3 === 'USA' ? loc.replace(/-/g, ' ') : loc,
    PostalCode: zip, Street: st, Number: num, Building: bld,
  };
  out.push(record(c.iso3, [`${bld}, ${num} ${st}, ${loc}, ${code} ${zip}`], labels));
  out.push(record(c.iso3, [`${bld}, ${num} ${st}, ${loc} ${code} ${zip}`], labels));
  out.push(record(c.iso3, [bld, `${num} ${st}`, `${loc} ${code} ${zip}`], labels));
}

// France and Germany: a residence's or a house's name on a piece of its own
// before the street.
function postNamedAddress(f, c, out) {
  const num = houseNumber(f);
  const st = street(f, c);
  const loc = city(f, c);
  const pc = postalCode(f, c);
  const french = c.kind === 'fr';
  const bld = french
    ? `${f.helpers.arrayElement(['Résidence', 'Immeuble'])} ${
      f.datatype.boolean() ? f.helpers.arrayElement(FRENCH_RESIDENCES) : surname(f)}`
    : `Haus ${surname(f)}`;
  const deliv = french ? `${num} ${st}` : `${st} ${num}`;
  const labels = { Locality: loc, PostalCode: pc, Street: st, Number: num, Building: bld };
  out.push(record(c.iso3, [`${bld}, ${deliv}, ${pc} ${loc}`], labels));
  out.push(record(c.iso3, [bld, deliv, `${pc} ${loc}`], labels));
}

const NAMED = [
  { iso3: 'GBR', write: gbNamedAddress }, { iso3: 'AUS', write: ausNamedAddress },
  { iso3: 'NZL', write: ausNamedAddress }, { iso3: 'USA', write: usNamedAddress },
  { iso3: 'CAN', write: usNamedAddress }, { iso3: 'FRA', write: postNamedAddress },
  { iso3: 'DEU', write: postNamedAddress },
];
const NAMED_PER_COUNTRY = 20;

const lines = [
  '# The generated parse quality set: written by tools/parse_corpus/generate.mjs from the',
  '# locales of @faker-js/faker with a fixed seed; labels known by construction. The format',
  '# is in tools/parse_quality.cpp; shares right are recorded in generated_shares.tsv.',
];
for (const c of COUNTRIES) {
  const f = F['faker' + c.locale];
  f.seed(SEED);
  lines.push(`# ${c.iso3} (${c.locale.toLowerCase()})`);
  const out = [];
  for (let i = 0; i < PER_COUNTRY; ++i) {
    if (c.kind === 'us') usAddress(f, c, out);
    else if (c.kind === 'gb') gbAddress(f, c, out);
    else if (c.kind === 'br') brAddress(f, c, out);
    else postAddress(f, c, out);
  }
  kindRows(f, c, out);
  lines.push(...out);
}
// New Zealand has no faker locale: its blocks of these kinds only.
{
  const f = F.fakerEN_AU;
  const nz = { iso3: 'NZL', kind: 'nz' };
  lines.push('# NZL (tools/demo/nzl_streets.tsv)');
  const out = [];
  kindRows(f, nz, out);
  lines.push(...out);
}
for (const n of NAMED) {
  const c = COUNTRIES.find((x) => x.iso3 === n.iso3) ?? { iso3: n.iso3, locale: 'EN_AU', kind: 'nz' };
  const f = F['faker' + c.locale];
  f.seed(BUILDING_SEED);
  lines.push(`# ${c.iso3}: names before the street`);
  const out = [];
  for (let i = 0; i < NAMED_PER_COUNTRY; ++i) n.write(f, c, out);
  lines.push(...out);
}
// Numbered roads of Canada and the United States: rural roads named by a
// class and a number ("Range Road 232", "Farm to Market Road 1960"), the
// number being the road's name, with and without a unit after them. Each
// class is written spelt out and abbreviated, its number of one to four
// digits; every address in its lines, on one line with commas and on one
// line without. Drawn from a stream of its own seed, after every row above.
const ROAD_SEED = SEED * 100 + 7;
const NUMBERED_ROADS = {
  CAN: [['Range Road', 'Rge Rd'], ['Township Road', 'Twp Rd'], ['County Road', 'County Rd'],
        ['Regional Road', 'Regional Rd'], ['Concession Road', 'Conc Rd'],
        ['Provincial Road', 'Prov Rd'], ['Secondary Road', 'Secondary Rd']],
  USA: [['County Road', 'Co Rd'], ['Township Road', 'Twp Rd'], ['Ranch Road', 'Ranch Rd'],
        ['Farm to Market Road', 'FM'], ['State Road', 'State Rd']],
};
const ROAD_UNITS = { CAN: ['Unit', 'Suite'], USA: ['Apt', 'Unit', 'Ste'] };

function roadNumber(f) {
  const digits = f.number.int({ min: 1, max: 4 });
  return String(f.number.int({ min: digits === 1 ? 1 : 10 ** (digits - 1), max: 10 ** digits - 1 }));
}

function numberedRoadRows(f, c, out) {
  for (const pair of NUMBERED_ROADS[c.iso3]) {
    for (const road of pair) {
      for (const withUnit of [false, true]) {
        const a = kindAddress(f, c);
        const st = `${road} ${roadNumber(f)}`;
        const unit = withUnit
          ? `${f.helpers.arrayElement(ROAD_UNITS[c.iso3])} ${f.number.int({ min: 1, max: 99 })}` : '';
        const labels = { ...a.labels, Street: st, SubBuilding: unit };
        const deliv = unit ? `${a.num} ${st} ${unit}` : `${a.num} ${st}`;
        out.push(record(c.iso3, [deliv, ...a.last], labels));
        out.push(record(c.iso3, [[deliv, ...a.last].join(', ')], labels));
        out.push(record(c.iso3, [`${deliv} ${a.last.join(' ')}`], labels));
      }
    }
  }
}

for (const iso3 of ['CAN', 'USA']) {
  const c = COUNTRIES.find((x) => x.iso3 === iso3);
  const f = F['faker' + c.locale];
  f.seed(ROAD_SEED);
  lines.push(`# ${iso3}: numbered roads`);
  const out = [];
  numberedRoadRows(f, c, out);
  lines.push(...out);
}

const target = process.argv[2] ?? '../../tests/quality/parse/generated.tsv';
writeFileSync(target, lines.join('\n') + '\n');
console.log(`${lines.filter((l) => !l.startsWith('#')).length} addresses written to ${target}`);
