#!/usr/bin/env python3
"""Heap blocks and bytes written per address, by allocation site.

Runs of the sample host under DHAT differ only in how many times they give
one address: the difference of two runs divided by the difference of their
address counts is what one address costs, without the engine's start-up.
DHAT counts the bytes written into heap blocks (the processing context's
region, the address object's region and pool element, the parser's block
and every other block), not the stack.

    args() { for i in $(seq $1); do printf '%s\0' "UNTER DEN LINDEN 77, 10117 BERLIN"; done; }
    for n in 1 21; do
      args $n | xargs -0 valgrind --tool=dhat --dhat-out-file=/tmp/dhat_$n.json \
        build/release/qv_sample --database build/release/demo --mode BATCH --default-country DEU
    done
    bench/dhat_per_address.py /tmp/dhat_1.json /tmp/dhat_21.json 20
"""
import json
import re
import sys

# Frames of the allocators and containers; a site is named by the first
# frame below them.
ALLOCATOR_FRAME = re.compile(
    r"Allocate|allocate|_M_|operator new|malloc|Emplace|AppendNew|reserve|emplace|push_back|"
    r"Reserve|Grow|CreateNode|ConstructFromParent|vector \(|_Vector_base")


def sites(path):
    data = json.load(open(path))
    frames = data["ftbl"]
    out = {}
    for point in data["pps"]:
        name = "?"
        for index in point["fs"][1:]:
            frame = frames[index]
            if ALLOCATOR_FRAME.search(frame):
                continue
            name = re.sub(r"0x[0-9A-F]+: ", "", frame)
            break
        entry = out.setdefault(name, [0, 0])
        entry[0] += point.get("wb", 0)
        entry[1] += point.get("tbk", 0)
    return out


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: dhat_per_address.py FEWER.json MORE.json ADDRESSES_BETWEEN")
    fewer, more, count = sites(sys.argv[1]), sites(sys.argv[2]), float(sys.argv[3])
    rows = []
    for name, (written, blocks) in more.items():
        base = fewer.get(name, [0, 0])
        rows.append(((written - base[0]) / count, (blocks - base[1]) / count, name))
    print("per address: %.0f KiB written, %.1f heap blocks" %
          (sum(r[0] for r in rows) / 1024, sum(r[1] for r in rows)))
    for written, blocks, name in sorted(rows, reverse=True)[:8]:
        print("  %8.1f KiB  %6.1f blocks  %s" % (written / 1024, blocks, name[:100]))
    print("by heap blocks:")
    for written, blocks, name in sorted(rows, key=lambda r: r[1], reverse=True)[:16]:
        print("  %8.1f KiB  %6.1f blocks  %s" % (written / 1024, blocks, name[:100]))


if __name__ == "__main__":
    main()
