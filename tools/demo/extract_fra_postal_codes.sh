#!/bin/sh
# Writes tools/demo/fra_postal_codes.tsv and its licence from the npm package
# codes-postaux 4.1.2 (MIT, Base Adresse Nationale): one row per postal code
# and commune, in the package's order, with the columns codePostal,
# codeCommune, nomCommune, libelleAcheminement. Run once by hand; the build
# reads the committed file and needs no npm.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent codes-postaux@4.1.2 >/dev/null && tar xzf codes-postaux-4.1.2.tgz)
python3 - "$work/package/codes-postaux.json" "$here/fra_postal_codes.tsv" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
columns = ("codePostal", "codeCommune", "nomCommune", "libelleAcheminement")
with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
    out.write("\t".join(columns) + "\n")
    for row in rows:
        values = [str(row[c]) for c in columns]
        if any("\t" in v or "\n" in v for v in values):
            raise SystemExit("a value holds a tab or a line break: %r" % (values,))
        out.write("\t".join(values) + "\n")
print("%d rows" % len(rows))
PY
cp "$work/package/LICENSE" "$here/fra_postal_codes.LICENSE"
