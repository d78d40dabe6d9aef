#!/bin/sh
# Writes tools/demo/usa_zip_codes.tsv, tools/demo/can_fsa.tsv and their
# licence from the npm package zipcodes 8.0.0 (BSD licence): one row per US
# ZIP code with its city and state (columns zip, city, state), and one row
# per Canadian forward sortation area with its province and region name
# (columns fsa, province, region), both sorted by code. Run once by hand; the
# build reads the committed files and needs no npm.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent zipcodes@8.0.0 >/dev/null && tar xzf zipcodes-8.0.0.tgz)
node - "$work/package/lib" "$here" <<'JS'
const fs = require("fs");
const [lib, out] = process.argv.slice(2);
function write(file, header, rows) {
  for (const row of rows)
    for (const v of row)
      if (/[\t\n\r]/.test(v)) throw new Error("a value holds a tab or a line break: " + row);
  rows.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
  fs.writeFileSync(file, [header, ...rows].map((r) => r.join("\t") + "\n").join(""));
  console.log(file + ": " + rows.length + " rows");
}
const us = require(lib + "/codes.js").codes;
write(out + "/usa_zip_codes.tsv", ["zip", "city", "state"],
      Object.values(us).map((r) => [String(r.zip), String(r.city), String(r.state)]));
const ca = require(lib + "/codesCanada.js").codes;
write(out + "/can_fsa.tsv", ["fsa", "province", "region"],
      Object.values(ca).map((r) => [String(r.zip), String(r.state), String(r.city)]));
JS
cp "$work/package/LICENSE" "$here/usa_zip_codes.LICENSE"
