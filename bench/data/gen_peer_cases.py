#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Arguments and true results for the benchmarks that time peer libraries.

The benchmarks read their arguments from these tables, so every timed call
has a reference value here, and a library that answers wrongly is caught on
the very arguments it is timed on. Each number is a ten-digit decimal as the
calculator holds it, written "[-]MMMMMMMMMMeK" (ten mantissa digits, value
M x 10^K); each true result is computed with mpmath at 40 significant digits
and written with 25.

arithmetic_cases.txt, one operand pair a line:
    x y | x+y x-y x*y x/y compare(x,y)
function_cases.txt, 1024 lines per function:
    function x y | f(x)          (y is "-" except for pow, where f is y^x)
The factorial row holds x and x!; a peer's gamma function is called on x+1.

Run with /usr/bin/python3 (python3-mpmath) from this folder; the output is
committed beside this script.
"""

import random

import mpmath as mp

mp.mp.dps = 40
COUNT = 1024
rng = random.Random(20270105)


def draw(low, high, signed):
    """A ten-digit number whose first digit sits at 10^e, e in [low, high]."""
    mantissa = rng.randint(10**9, 10**10 - 1)
    exponent = rng.randint(low, high) - 9
    negative = signed and rng.random() < 0.5
    return ("-" if negative else "") + f"{mantissa}e{exponent}"


def value(text):
    return mp.mpf(text)


def out(v):
    return mp.nstr(v, 25, min_fixed=1, max_fixed=0)


def in_range(v):
    """Inside the calculator's range, so that no case is an overflow."""
    return v == 0 or mp.mpf("1e-99") <= abs(v) < mp.mpf("9.999999999e99")


def arithmetic():
    lines = ["# x y | x+y x-y x*y x/y compare(x,y), from gen_peer_cases.py"]
    for _ in range(COUNT):
        x, y = draw(-20, 20, True), draw(-20, 20, True)
        a, b = value(x), value(y)
        compare = (a > b) - (a < b)
        lines.append(f"{x} {y} | {out(a + b)} {out(a - b)} {out(a * b)} {out(a / b)} {compare}")
    return lines


# Domains as exponent ranges of the leading digit, and the function itself.
FUNCTIONS = [
    ("sqrt", (-20, 20, False), mp.sqrt),
    ("exp", (-3, 1, True), mp.exp),
    ("ln", (-20, 20, False), mp.log),
    ("log10", (-20, 20, False), mp.log10),
    ("sin", (-3, 1, True), mp.sin),
    ("cos", (-3, 1, True), mp.cos),
    ("tan", (-3, 1, True), mp.tan),
    ("atan", (-5, 5, True), mp.atan),
    ("asin", (-5, -1, True), mp.asin),
    ("factorial", (-2, 1, False), lambda x: mp.gamma(x + 1)),
]


def functions():
    lines = ["# function x y | f(x) (pow: y^x), from gen_peer_cases.py"]
    for name, (low, high, signed), f in FUNCTIONS:
        kept = 0
        while kept < COUNT:
            x = draw(low, high, signed)
            r = f(value(x))
            if not in_range(r):
                continue
            lines.append(f"{name} {x} - | {out(r)}")
            kept += 1
    kept = 0
    while kept < COUNT:
        x, y = draw(-2, 1, True), draw(-3, 3, False)
        r = mp.power(value(y), value(x))
        if not in_range(r):
            continue
        lines.append(f"pow {x} {y} | {out(r)}")
        kept += 1
    return lines


def main():
    with open("arithmetic_cases.txt", "w") as f:
        f.write("\n".join(arithmetic()) + "\n")
    with open("function_cases.txt", "w") as f:
        f.write("\n".join(functions()) + "\n")


if __name__ == "__main__":
    main()
